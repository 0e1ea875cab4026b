#pragma once

#include "framework/IGrowBuf.h"

/// Delays the bypassed signal by the declared latency, which the host goes on compensating.
class ILatencyDelay {
 public:
  ILatencyDelay(int inputCount, int outputCount)
      : inputCount_(inputCount), outputCount_(outputCount) {}

  /// Empties the line. Allocates.
  void SetDelay(int samples);
  int GetDelay() const { return delay_; }

  /// Needs a delay above 0. An output may be its input's buffer; one without an input is not
  /// written.
  void RunBlock(double** inputs, double** outputs, int frames);

 private:
  /// One ring for each input, one after the other.
  IGrowBuf rings_;
  int writeIndex_ = 0;
  int inputCount_;
  int outputCount_;
  int delay_ = 0;
};
