/*
 * Reads each run of the wave into a buffer of its own, then adds it to the output through the
 * smoothed gain.
 */
#include "dsp/ZSOsc.h"

using tkDSP::Output;
using tkDSP::RunBuffer;

void ZSOsc::Process(Output out) {
  RunBuffer wave(out.size());
  ReadWave(wave);
  gain_.Add(wave, out);
}

void ZSOsc::ProcessStereo(Output left, Output right) {
  RunBuffer wave(left.size());
  ReadWave(wave);
  gain_.AddStereo(wave, left, right);
}

void ZSOsc::ProcessHarmonics(Output out, const ZSHarmonics& harmonics) {
  RunBuffer wave(out.size());
  ReadWave(wave);
  // Ahead of the gain, because the polynomials give clean harmonics only from a full-scale sine.
  harmonics.Apply(wave);
  gain_.Add(wave, out);
}

void ZSOsc::ProcessStereoHarmonics(Output left, Output right, const ZSHarmonics& harmonics) {
  RunBuffer wave(left.size());
  ReadWave(wave);
  harmonics.Apply(wave);
  gain_.AddStereo(wave, left, right);
}
