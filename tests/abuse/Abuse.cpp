/*
 * Plays a user at the editor, runs host work on other threads and counts heap allocations. The two
 * thread runners rely on std::jthread, which joins in its destructor, so leaving their scope is
 * what waits for the work to end. Counting rests on a process-wide allocator hook that raises a
 * per-thread counter.
 */
#include "tests/abuse/Abuse.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/DrovaBase.h"
#include "tests/support/WindowlessEditor.h"

// Every sanitizer's allocator reports to these hooks, for malloc and for new alike.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));

namespace {

// The hook runs on the allocating thread, so a counter per thread keeps other threads' allocations
// out of the result.
thread_local int allocations = 0;

}  // namespace

void UseEditor(DrovaBase& plug, Random& random) {
  WindowlessEditor& editor = WindowlessEditor::Of(plug);
  const int x = Below(editor.GetWidth(), random);
  const int y = Below(editor.GetHeight(), random);
  editor.menuChoice = Below(2, random);
  editor.DispatchMouseOver(x, y, {});
  editor.Drag(x, y, 5, -20);
  editor.EnterText("12");
  plug.ModifyCurrentPreset("renamed");
  editor.Redraw();
}

void RunBesideTheUser(const std::vector<HostAction>& hostActions, int userTurns,
                      const std::function<void(Random&)>& user) {
  std::atomic<bool> done = false;
  std::vector<std::jthread> hostThreads;
  for (size_t i = 0; i < hostActions.size(); ++i) {
    hostThreads.emplace_back([&, i] {
      // Seeds start at 1 because minstd_rand turns seed 0 into 1, which would give two threads the
      // same sequence.
      Random random(static_cast<Random::result_type>(i + 1));
      // Testing `done` last makes each action run at least once, even if the user finishes first.
      do {
        hostActions[i](random);
        // Gives the others a turn at the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      } while (!done);
    });
  }
  Random random(hostActions.size() + 1);
  for (int turn = 0; turn < userTurns; ++turn) user(random);
  // This must come before the vector is destroyed: its joins would otherwise wait for loops that
  // never end.
  done = true;
}

void RunSideBySide(int count, const std::function<void(int)>& instanceLife) {
  std::vector<std::jthread> threads;
  for (int number = 1; number <= count; ++number) {
    threads.emplace_back([&, number] { instanceLife(number); });
  }
}

int CountAllocations(const std::function<void()>& action) {
  static const int installed = __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, size_t) { ++allocations; }, [](const volatile void*) {});
  // A count that cannot be had is no count of none.
  if (!installed) return -1;
  const int before = allocations;
  action();
  return allocations - before;
}
