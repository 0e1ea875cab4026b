#pragma once

#include <cstdint>

/// The host's transport. Musical positions count quarter notes.
struct ITransportInfo {
  /// Beats per minute.
  double tempo = 0;
  double samplePosition = 0;
  double quarterNotePosition = 0;
  double lastBarStart = 0;
  double cycleStart = 0;
  double cycleEnd = 0;
  int32_t numerator = 0;
  int32_t denominator = 0;
  bool running = false;
  bool looping = false;
};
