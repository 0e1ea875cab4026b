#pragma once

#include <cstdio>

// The few services that the core needs of the operating system. SystemWindows.cpp has them, and
// IMutex, for the modules; SystemPosix.cpp for the native build.

/// Returns once the file's bytes are on the disk.
bool FlushToDisk(std::FILE* file);

/// Gives the file `from` the name `to` in one step, in place of any file of that name.
bool MoveOverFile(const char* from, const char* to);

void SendToDebugger(const char* text);
