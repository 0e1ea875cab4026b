#pragma once

#include <ctime>
#include <span>

#include "framework/ITextBuf.h"
#include "framework/Text.h"

/// The trace hook, called at the start of state, preset and host operations. It does nothing: it
/// is the one place to add logging or a breakpoint.
ZINTRA_PRINTF(3, 4) void TraceCall(const char* function, int line, const char* format, ...);

/// Sends one line to the debugger.
ZINTRA_PRINTF(1, 2) void DebugPrintf(const char* format, ...);

/// Lets something happen at most once in an interval.
class IntervalTimer {
 public:
  void Restart() { start_ = std::clock(); }
  /// Restarts when it answers true.
  bool HasElapsed(double seconds);

 private:
  std::clock_t start_ = std::clock();
};

/// One moment, given as local time and as UTC, as in "20141007 12:05 +0100".
void FormatTimeStamp(std::span<char> out, const std::tm& local, const std::tm& utc);

/// The present moment. The text is shared: for one caller at a time.
const char* FormatLocalTimeStamp();

/// The texts of __DATE__ and __TIME__, as in "[Oct17 00:30]".
void FormatBuildStamp(const char* dateText, const char* timeText, ITextBuf& out);

/// `prefix`, a blank and the build stamp. The text is shared: for one caller at a time.
const char* GetBuildStamp(const char* dateText, const char* timeText, const char* prefix);

/// Frees the text of GetBuildStamp, as unloading the module also does.
void ReleaseBuildStampText();
