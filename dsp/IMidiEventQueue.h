#pragma once

#include "dsp/SortedEventQueue.h"
#include "framework/IMidiEvent.h"

/// The notes that wait for the engine. Offsets are not shifted between blocks: an event beyond the
/// end of its block waits for a block that is long enough.
using IMidiEventQueue = tkDSP::SortedEventQueue<IMidiEvent, 512>;
