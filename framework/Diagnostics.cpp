/*
 * Builds diagnostic texts: lines for the debugger, time stamps with their distance from UTC, and a
 * stamp of the build time. FormatTimeStamp and FormatBuildStamp work purely on their arguments;
 * FormatLocalTimeStamp and GetBuildStamp wrap them with the clock and with static storage. The
 * next call overwrites that storage, so a caller has to copy a text that it wants to keep.
 */
#include "framework/Diagnostics.h"

#include <array>
#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include "framework/System.h"

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

// The two dates differ by one day at most, so comparing them tells which way to correct. Local
// 00:30 against 23:30 UTC of the day before gives -1380 minutes, and adding 1440 makes 60. The
// year is compared first, since the day of the year starts again at New Year.
int MinutesAheadOfUtc(const std::tm& local, const std::tm& utc) {
  const int minutes = (local.tm_hour - utc.tm_hour) * kMinutesPerHour + local.tm_min - utc.tm_min;
  const auto localDay = std::tie(local.tm_year, local.tm_yday);
  const auto utcDay = std::tie(utc.tm_year, utc.tm_yday);
  if (localDay == utcDay) return minutes;
  return localDay > utcDay ? minutes + kMinutesPerDay : minutes - kMinutesPerDay;
}

ITextBuf& BuildStampText() {
  static ITextBuf text;
  return text;
}

}  // namespace

void TraceCall(const char* /*function*/, int /*line*/, const char* /*format*/, ...) {}

void DebugPrintf(const char* format, ...) {
  constexpr size_t kMaxLength = 4093;
  constexpr char kLineEnd[] = "\r\n";
  // 4093 characters, two for the line end and the terminator: 4096 in all, so even a cut-off text
  // gets its line end.
  std::array<char, kMaxLength + sizeof kLineEnd> line{};

  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line.data(), kMaxLength + 1, format, arguments);
  va_end(arguments);

  // Blanks and line ends that the caller supplied go first, so that the line ends exactly once.
  size_t length = std::strlen(line.data());
  while (length > 0 && std::isspace(static_cast<unsigned char>(line[length - 1]))) --length;
  CopyText(std::span(line).subspan(length), kLineEnd);
  SendToDebugger(line.data());
}

bool IntervalTimer::HasElapsed(double seconds) {
  if (static_cast<double>(std::clock() - start_) <= seconds * CLOCKS_PER_SEC) return false;
  Restart();
  return true;
}

void FormatTimeStamp(std::span<char> out, const std::tm& local, const std::tm& utc) {
  char dateAndTime[32] = "";
  std::strftime(dateAndTime, sizeof dateAndTime, "%Y%m%d %H:%M ", &local);
  const int offset = MinutesAheadOfUtc(local, utc);
  // The sign is printed apart from the hours, which are 0 for an offset such as -30 minutes: that
  // gives "-0030".
  FormatText(out, "%s%c%02d%02d", dateAndTime, offset < 0 ? '-' : '+',
             std::abs(offset) / kMinutesPerHour, std::abs(offset) % kMinutesPerHour);
}

const char* FormatLocalTimeStamp() {
  static char text[32];
  const std::time_t now = std::time(nullptr);
  // Both functions answer the same record, and null for a clock outside their range.
  const auto copy = [](const std::tm* time) { return time ? *time : std::tm{}; };
  const std::tm local = copy(std::localtime(&now));
  FormatTimeStamp(text, local, copy(std::gmtime(&now)));
  return text;
}

void FormatBuildStamp(const char* dateText, const char* timeText, ITextBuf& out) {
  constexpr int kMaxLength = 13;
  constexpr size_t kDayColumn = 4;
  // In "Oct 17 2014" the day starts at column 4. A shorter text leaves `day` at its terminator,
  // and so empty.
  const char* const day = dateText + strnlen(dateText, kDayColumn);
  out.Printf(kMaxLength, "[%.3s%.2s %.5s]", dateText, day, timeText);
}

const char* GetBuildStamp(const char* dateText, const char* timeText, const char* prefix) {
  ITextBuf stamp;
  FormatBuildStamp(dateText, timeText, stamp);
  ITextBuf& text = BuildStampText();
  text.Assign(prefix);
  text.Append(" ");
  text.Append(stamp.Get());
  return text.Get();
}

void ReleaseBuildStampText() { BuildStampText() = ITextBuf(); }
