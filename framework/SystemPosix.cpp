/*
 * Backs IMutex and the services of System.h with the standard library and POSIX.
 */
#include <unistd.h>

#include <mutex>

#include "framework/IMutex.h"
#include "framework/System.h"

// Recursive, so a thread that holds the lock may enter again.
struct IMutex::Native {
  std::recursive_mutex mutex;
};

IMutex::IMutex() : native_(std::make_unique<Native>()) {}

IMutex::~IMutex() = default;

void IMutex::Enter() { native_->mutex.lock(); }

void IMutex::Leave() { native_->mutex.unlock(); }

// fflush must come first: fsync does not see what is still in the stream's buffer.
bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool MoveOverFile(const char* from, const char* to) { return std::rename(from, to) == 0; }

void SendToDebugger(const char* text) { std::fputs(text, stderr); }
