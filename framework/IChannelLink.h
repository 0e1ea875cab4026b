#pragma once

#include "framework/IGrowBuf.h"
#include "framework/ITextBuf.h"

/// One audio channel's connection to the host.
struct IChannelLink {
  bool connected = false;
  /// This channel's entry in the pointer array that block processing gets.
  double** slot = nullptr;
  /// The host's buffer for the current block: at most one of the two.
  float* hostFloats = nullptr;
  double* hostDoubles = nullptr;
  /// Block-size doubles that stand in for a float buffer or a missing one.
  IGrowBuf scratch;
  ITextBuf label;
};

/// A sample for a float buffer of the host's. One too small for a normal float becomes 0: a
/// decaying tail is normal in double precision long after it would be denormal in single, where it
/// would slow the host's own processing.
float ToHostFloat(double sample);

void CopyFloatsToDoubles(double* destination, const float* source, int count);
void CopyDoublesToFloats(float* destination, const double* source, int count);
