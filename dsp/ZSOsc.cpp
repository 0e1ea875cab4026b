#include "dsp/ZSOsc.h"

namespace {

// The nth Chebyshev polynomial turns a full-scale sine into its nth harmonic.
double AddHarmonics(double x, const ZSHarmonicLevels& levels) {
  const double y = 2.0 * x;
  const double t2 = y * x - 1.0;
  const double t3 = y * t2 - x;
  const double t4 = y * t3 - t2;
  const double t5 = y * t4 - t3;
  const double t6 = y * t5 - t4;
  return x + levels[0] * t2 + levels[1] * t3 + levels[2] * t4 + levels[3] * t5 + levels[4] * t6;
}

}  // namespace

void ZSOsc::Process(double& out) { gain_.Add(ReadWave(), out); }

void ZSOsc::ProcessStereo(double& left, double& right) { gain_.AddStereo(ReadWave(), left, right); }

void ZSOsc::ProcessHarmonics(double& out, const ZSHarmonicLevels& levels) {
  gain_.Add(AddHarmonics(ReadWave(), levels), out);
}

void ZSOsc::ProcessStereoHarmonics(double& left, double& right, const ZSHarmonicLevels& levels) {
  gain_.AddStereo(AddHarmonics(ReadWave(), levels), left, right);
}
