#include "framework/vst3/EditorThreadTimer.h"

// The native build runs only under tests, which have no message loop. They play the ticks
// themselves, through what the timer would call.

void EditorThreadTimer::Start() {}

void EditorThreadTimer::Stop() {}
