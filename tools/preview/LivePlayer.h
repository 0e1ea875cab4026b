#pragma once

#include <thread>

#include "tools/preview/Performance.h"

/// Runs a performance in real time, on a thread of its own, for as long as this object lives.
/// Without a sound device it runs unheard, so that the editor still moves.
class LivePlayer {
 public:
  explicit LivePlayer(Performance& performance);

 private:
  std::jthread thread_;
};
