#pragma once

/// The frequency in hertz of a fractional MIDI note, which is limited to 0..127. Note 69 is 440 Hz.
double NoteToFrequency(double note);
