/*
 * Drives an engine from two input functions and measures what comes out. Render asks the functions
 * for one value per frame, cuts the frames into blocks and hands them to the engine, while the
 * frame counter runs on from call to call so that signals continue without a seam. Notes go into
 * the engine's queue and wait for the next Render. The measuring functions work on plain samples
 * and know nothing of the engine.
 */
#include "tests/dsp/EngineRig.h"

#include <algorithm>
#include <cmath>
#include <complex>

EngineRig::EngineRig() : leftInput(Constant(0.0)), rightInput(Constant(0.0)) {
  engine.SetRate(0.0);
  engine.SetSoftClip(false);
}

StereoSamples EngineRig::Render(int frameCount, int blockSize) {
  StereoSamples in;
  for (int i = 0; i < frameCount; ++i, ++frame) {
    in.left.push_back(leftInput(frame));
    in.right.push_back(rightInput(frame));
  }
  // The filler of 99 betrays a sample that the engine fails to write.
  StereoSamples out{Samples(frameCount, 99.0), Samples(frameCount, 99.0)};
  for (int start = 0; start < frameCount; start += blockSize) {
    const double* inputs[] = {&in.left[start], &in.right[start]};
    double* outputs[] = {&out.left[start], &out.right[start]};
    // The last block is shorter if the count is no multiple of the block size.
    engine.Render(inputs, outputs, std::min(blockSize, frameCount - start));
  }
  return out;
}

void EngineRig::Solo(double pitch) {
  // Of two partials, the first rests at the silent end of the profile.
  engine.SetNumPartials(2);
  // The second partial lies halfway through the range, which is its centre, so the centre sets its
  // pitch.
  engine.SetCentre(pitch);
}

void EngineRig::NoteOn(int note, int velocity, int offset) {
  IMidiEvent event;
  event.MakeNoteOn(note, velocity, offset);
  engine.GetMidiQueue().Add(event);
}

void EngineRig::NoteOff(int note) {
  IMidiEvent event;
  event.MakeNoteOff(note, 0);
  engine.GetMidiQueue().Add(event);
}

Signal Constant(double value) {
  return [value](int) { return value; };
}

Signal Sine(double hertz) {
  return [hertz](int frame) { return std::sin(tkDSP::kTwoPi * hertz * frame / EngineRig::kRate); };
}

double Noise(int frame) {
  // Hashes the frame number plus 1, since 0 would stay 0 through each multiplication.
  uint64_t bits = (static_cast<uint64_t>(frame) + 1) * 0x9E3779B97F4A7C15U;
  for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 31U)) * 0xD1342543DE82EF95U;
  // Scales 64 bits to 0..2, then shifts them to -1..1.
  return std::ldexp(static_cast<double>(bits), -63) - 1.0;
}

double AmplitudeAt(std::span<const double> samples, double hertz, double rate) {
  std::complex<double> sum;
  double frame = 0.0;
  for (const double sample : samples) {
    sum += sample * std::polar(1.0, tkDSP::kTwoPi * hertz * frame++ / rate);
  }
  // A sine of amplitude A sums to a magnitude of A/2 per sample, hence the 2. By now the frame
  // variable holds the sample count.
  return 2.0 * std::abs(sum) / frame;
}

double Peak(std::span<const double> samples) {
  return LargestDifference(samples, Samples(samples.size()));
}

double LargestDifference(std::span<const double> a, std::span<const double> b) {
  double largest = 0.0;
  for (size_t i = 0; i < a.size(); ++i) {
    const double difference = std::abs(a[i] - b[i]);
    // std::max would drop a NaN, as it compares false with everything.
    if (std::isnan(difference)) return difference;
    largest = std::max(largest, difference);
  }
  return largest;
}
