/*
 * Finds a control's help text by searching a fixed table from the top for its parameter. The
 * layout asks while it builds the controls and hands them the pointer, so a text has to outlast
 * its control; string literals do, as they have static storage. A text of several lines is stored
 * as a single string without line breaks, and where a line ends follows from the character count
 * alone.
 */
#include "plugin/editor/HelpTexts.h"

#include "plugin/ParameterId.h"

namespace {

// One entry of the table. Adjacent literals are joined into one string, so each piece but the last
// has to be exactly 68 characters long for the next to start a new line. The first piece of the
// range's text has 63 characters and then five blanks, which puts "affects" at the start of the
// second line. A piece whose words fill all 68, like the first one for the number of partials,
// takes no blanks at the end.
struct HelpText {
  // Matched by value, so the order of the table is free and need not follow the numbering of the
  // parameters.
  int parameter;
  const char* text;
};

// The help panel breaks a text after every 68 characters, as the texts are broken here. Runs of
// blanks move a word to the next line.
constexpr HelpText kHelpTexts[] = {
    {kCentre, "Centre - The pitch centroid in semitones"},
    {kRange,
     "Range - The range of the lowest to highest pitch in semitones -     "
     "affects the spacing of the partials, and therefore whether the tone "
     "is harmonic or inharmonic"},
    {kRate,
     "Rate - The rate of the pitch change, where 0% means no movement and "
     "100% means it takes 2 seconds for a partial to ramp from the lowest "
     "pitch to the highest"},
    {kDirection, "Direction - Determines if the pitch ascends or descends"},
    {kShape, "Shape - The shape of the amplitude profile"},
    {kNumPartials,
     "Number of Partials - How many partials are generated (tone generator"
     "/ am sine FX modes) - affects the spacing of the partials, and      "
     "therefore whether the tone is harmonic or inharmonic"},
    {kScaleQuantise,
     "Scale Quantise - Quantise the ascent/descent to a scale or to       "
     "chromatic, for classic shepard tones (stepped / midi stepped control"
     " modes)"},
    {kScaleRoot,
     "Scale Root - Root note of scale quantiser (stepped / midi stepped   "
     "control modes)"},
    {kA440,
     "A440 - Tuning reference for scale quantiser in (stepped / midi      "
     "stepped control modes)"},
    {kEfxMode,
     "FX Mode - Choose between tone generator, ring modulator, flanger,   "
     "filter and phaser effect modes"},
    {kControlMode,
     "Control Mode - Choose between automatic glissando (risset tone),    "
     "automatic stepped (shepard tone), and 'manual' midi stepped"},
    {kStereoMode, "Stereo Mode - Choose if the there are single or dual signal chains"},
    {kPanMode,
     "Step Pan Mode - Spread: partials move from left to right the higher "
     "the pitch - alternate: panned left/right on each midi trigger (midi "
     " stepped control mode)"},
    {kSpread,
     "Spread - Sets the stereo width in mono spread stereo mode. Sets the "
     "phase offset between left and right channels in separate stereo mode"},
    {kStereoDetune,
     "Detune - Detunes the right channel partials by up to 12 semitones   "
     "(separate stereo mode)"},
    {kEnvEnable,
     "Envelope Enable - Enables an amplitude envelope in  midi stepped    "
     "control mode"},
    {kEnvAttack, "Envelope Attack - Time in ms (midi stepped control mode)"},
    {kEnvRelease, "Envelope Release - Time in ms (midi stepped control mode)"},
    {kAMFreqL,
     "AM Freq Left - The frequency in Hz of the left channel sinewave     "
     "carrier signal in am sine FX mode"},
    {kAMFreqR,
     "AM Freq Right - The frequency in Hz of the right channel sinewave   "
     "carrier signal in am sine FX mode"},
    {kAMDepth, "AM Depth - The level of the sinewave carrier signal in am sine mode"},
    {kFlangerPolarity, "Flanger Polarity - Changes the timbre of the flanger effect"},
    {kPhaserStages, "Phaser Stages - Number of allpass filters used in phaser FX mode"},
    {kFeedback, "Feedback - Intensity of phaser, flanger and filter FX modes"},
    {kHEnable,
     "Enable Harmonics - Allows extra harmonics for partials in tone      "
     "generator/am Sine FX modes"},
    {kHarmonic1, "H 1 - Amplitude of harmonic 1 (f0 * 2)"},
    {kHarmonic2, "H 2 - Amplitude of harmonic 2 (f0 * 3)"},
    {kHarmonic3, "H 3 - Amplitude of harmonic 3 (f0 * 4)"},
    {kHarmonic4, "H 4 - Amplitude of harmonic 4 (f0 * 5)"},
    {kHarmonic5, "H 5 - Amplitude of harmonic 5 (f0 * 6)"},
    {kNoiseModDepth,
     "Noise Mod Depth - Depth of random pitch modulation in semitones     "
     "(tone generator / am sine FX modes)"},
    {kNoiseModRate,
     "Noise Mod Rate - Rate of random pitch modulation where 0% = 1Hz and "
     "100% = 3kHz (tone generator / am sine FX modes)"},
    {kDryLevel, "Dry Level - The level of the dry signal in dB"},
    {kWetLevel, "Wet Level - The level of the wet signal in dB"},
    {kSoftClipEnable, "Enable Soft Clipping - Distorts the wet signal"},
};

}  // namespace

// Takes the first entry that matches, so a second entry for the same parameter would never show.
const char* HelpTextFor(int parameter) {
  for (const HelpText& help : kHelpTexts) {
    if (help.parameter == parameter) return help.text;
  }
  // An empty text rather than null, so the layout can pass the result on without a test.
  return "";
}
