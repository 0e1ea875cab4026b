#pragma once

// What the tests of this folder share: a fixed-seed random source, a user at the editor, threads
// that play the host meanwhile, a check of the sound and a count of heap allocations.

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <span>
#include <vector>

class DrovaBase;

using Random = std::minstd_rand;

inline int Below(int limit, Random& random) { return static_cast<int>(random() % limit); }

/// A normalised value in steps of a hundredth, ends included.
inline double AnyNormalized(Random& random) { return Below(101, random) / 100.0; }

inline bool AllFinite(std::span<const float> samples) {
  return std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); });
}

/// Points somewhere in the plug-in's editor, drags, types into what opened, renames the preset and
/// lets the redraw timer tick once. Menus get the first or the second item. [editor thread]
void UseEditor(DrovaBase& plug, Random& random);

using HostAction = std::function<void(Random&)>;

/// Runs each host action over and over on a thread of its own, each with its own seed, while this
/// thread runs `user` the given number of times. Returns once every thread has stopped.
void RunBesideTheUser(const std::vector<HostAction>& hostActions, int userTurns,
                      const std::function<void(Random&)>& user);

/// Runs `instanceLife` on `count` threads at once, each with its own number from 1.
void RunSideBySide(int count, const std::function<void(int)>& instanceLife);

/// The heap allocations that this thread makes in `action`, by malloc or by new; -1 when they
/// cannot be counted.
int CountAllocations(const std::function<void()>& action);
