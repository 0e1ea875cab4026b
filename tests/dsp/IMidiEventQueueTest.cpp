/*
 * Checks the order, the reuse of room and the sizing of the MIDI event queue. Events are added in
 * any order, read with Peek and consumed with Remove, and the tests mix these calls to see that
 * consumed entries neither disturb the order nor waste room.
 */
#include <gmock/gmock.h>

#include <vector>

#include "dsp/IMidiEventQueue.h"

namespace {

using testing::ElementsAre;

void AddEvents(IMidiEventQueue& queue, int count) {
  for (int i = 0; i < count; ++i) queue.Add({.offset = i});
}

TEST(MidiEventQueue, OrdersByOffsetThenByArrivalAndNeverAmongConsumedEvents) {
  IMidiEventQueue queue;
  queue.Add({.offset = 400});
  queue.Remove();
  uint8_t arrival = 0;
  // The numbers in data1 tell the two events at offset 3 apart: 1 came before 2.
  for (const int offset : {5, 3, 3, 9}) queue.Add({.offset = offset, .data1 = arrival++});

  std::vector<int> order;
  for (; !queue.IsEmpty(); queue.Remove()) order.push_back(queue.Peek().data1);
  EXPECT_THAT(order, ElementsAre(1, 2, 0, 3));
}

TEST(MidiEventQueue, ReusesConsumedEntriesBeforeItGrows) {
  IMidiEventQueue queue;
  AddEvents(queue, 512);
  for (int i = 0; i < 100; ++i) queue.Remove();
  // The 100 events fit in the room of the 100 removed, and the next one doubles the capacity.
  for (int i = 0; i < 100; ++i) queue.Add({.offset = 600});
  EXPECT_EQ(queue.GetCapacity(), 512);
  queue.Add({.offset = 600});
  EXPECT_EQ(queue.GetCapacity(), 1024);
  EXPECT_EQ(queue.Peek().offset, 100);
}

TEST(MidiEventQueue, ResizesForTheBlockButKeepsWaitingEvents) {
  IMidiEventQueue queue;
  EXPECT_EQ(queue.Resize(513), 1024);
  EXPECT_EQ(queue.Resize(100), 512);
  AddEvents(queue, 1100);
  for (int i = 0; i < 500; ++i) queue.Remove();
  // A block of 100 alone would get 512, but 600 events are still waiting.
  EXPECT_EQ(queue.Resize(100), 1024);
  for (int offset = 500; offset < 1100; ++offset, queue.Remove()) {
    ASSERT_EQ(queue.Peek().offset, offset);
  }
  EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
