#pragma once

/// The two channels that a stereo block reads. They may be the arrays that it writes.
struct FxStereoInput {
  const double* left;
  const double* right;
};

/// The two channels that a stereo block writes.
struct FxStereoOutput {
  double* left;
  double* right;
};
