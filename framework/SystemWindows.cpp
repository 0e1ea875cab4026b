/*
 * Backs IMutex with a critical section, and the services of System.h with the C runtime and Win32.
 */
#include <windows.h>

#include <io.h>

#include "framework/IMutex.h"
#include "framework/System.h"

// Its owner may enter again, and must leave as often as it entered.
struct IMutex::Native {
  CRITICAL_SECTION section;
};

IMutex::IMutex() : native_(std::make_unique<Native>()) {
  InitializeCriticalSection(&native_->section);
}

IMutex::~IMutex() { DeleteCriticalSection(&native_->section); }

void IMutex::Enter() { EnterCriticalSection(&native_->section); }

void IMutex::Leave() { LeaveCriticalSection(&native_->section); }

bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && _commit(_fileno(file)) == 0; }

// The write-through flag holds the return until the move is on the disk.
bool MoveOverFile(const char* from, const char* to) {
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

void SendToDebugger(const char* text) { OutputDebugStringA(text); }
