// What notes do: they step or reset the phase, play the envelope and light the indicators.

#include <algorithm>
#include <cmath>

#include "dsp/ZSEngine.h"

namespace {

constexpr double kIndicatorDecayPerSample = 0.00008;
constexpr double kVelocityCurve = 1.9;
// In partial spacings. Just under a twelfth, which decides where the truncated pitches fall.
constexpr double kMidiStep = 0.08333333333;

}  // namespace

void ZSEngine::ProcessMidiEvents(int frame, double& phase) {
  // Handles what is due at or before this frame. Afterwards the front event lies later, so the run
  // that Render cuts next has at least one frame. Remove comes last, because the handlers read the
  // event by reference.
  for (; !midiQueue_.IsEmpty() && midiQueue_.Peek().offset <= frame; midiQueue_.Remove()) {
    const IMidiEvent& event = midiQueue_.Peek();
    const EMidiStatusKind kind = event.GetStatusKind();
    if (kind == EMidiStatusKind::NoteOn && event.GetVelocity() > 0) {
      HandleNoteOn(event, phase);
    } else if (kind == EMidiStatusKind::NoteOn || kind == EMidiStatusKind::NoteOff) {
      // The release ignores the note number, so letting go of one key ends the envelope even while
      // others are held. A note-on with velocity 0 counts as a note-off.
      if (IsEnvelopeActive()) envelope_.Release();
    }
  }
}

void ZSEngine::HandleNoteOn(const IMidiEvent& event, double& phase) {
  const bool isC = event.GetNoteNumber() % kNotesPerOctave == 0;
  if (isC) {
    phase = 0.0;
    resetIndicator_ = 1.0;
  }
  if (active_.control != EControlMode::MidiStep) return;

  // With 10 partials a step is 0.1 * 0.0833 = 0.00833 of a cycle. After a C it is taken from phase
  // 0.
  const double step = 1.0 / active_.partialCount * kMidiStep;
  phase += down_ ? -step : step;
  if (!isC) trigIndicator_ = 1.0;
  alternateRight_ = !alternateRight_;
  if (IsEnvelopeActive()) {
    const double velocity = static_cast<double>(event.GetVelocity()) / IMidiEvent::kMaxDataValue;
    envelope_.Trigger(std::pow(velocity, kVelocityCurve));
  }
}

bool ZSEngine::IsEnvelopeActive() const {
  return active_.control == EControlMode::MidiStep && active_.envelope;
}

void ZSEngine::DimIndicators(size_t frameCount) {
  // A full indicator goes dark after 1 / 0.00008 = 12500 samples, however the runs are cut.
  const double decay = kIndicatorDecayPerSample * static_cast<double>(frameCount);
  trigIndicator_ = std::max(trigIndicator_ - decay, 0.0);
  resetIndicator_ = std::max(resetIndicator_ - decay, 0.0);
}
