/*
 * Exercises the byte buffer, the text buffer, the owning pointer list and the recursive lock
 * through their public calls. Each test drives one object through a chain of steps, so a later
 * expectation rests on the state that the earlier steps left. Growth, aliasing and refused
 * arguments get the most attention, since callers depend on a bad index or size leaving the
 * contents as they were.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/IMutex.h"
#include "framework/IPtrList.h"
#include "framework/ITextBuf.h"

namespace {

using testing::ElementsAre;

// With granularity 128 the spare room is 128 bytes or half the size: 10 + 128 = 138, 1000 + 500 =
// 1500. With 4096 the results lie 96 bytes below a multiple of 4096, as 8096 = 2 * 4096 - 96, and
// 20 MiB gains just 4 MiB.
TEST(IGrowBuf, AllocatesAheadOfItsSize) {
  const struct {
    int granularity, size, allocated;
  } cases[] = {{128, 10, 138},     {128, 1000, 1500},      {4096, 1, 4000},
               {4096, 4001, 8096}, {4096, 100000, 147360}, {4096, 20 << 20, (24 << 20) - 96}};
  for (const auto& c : cases) {
    IGrowBuf buffer(c.granularity);
    buffer.Resize(c.size);
    EXPECT_EQ(buffer.GetAllocatedSize(), c.allocated) << c.size;
  }
}

TEST(IGrowBuf, KeepsItsBytesAndGivesMemoryBackOnlyWhenAllowed) {
  IGrowBuf buffer;
  std::memcpy(buffer.Resize(4), "abc", 4);
  EXPECT_STREQ(static_cast<char*>(buffer.Resize(100000)), "abc");
  const int large = buffer.GetAllocatedSize();

  // The first call may shrink but asks for little less, the second asks for far less but may not
  // shrink; neither gives memory back.
  buffer.Resize(90000, true);
  buffer.Resize(5000, false);
  EXPECT_EQ(buffer.GetAllocatedSize(), large);
  EXPECT_STREQ(static_cast<char*>(buffer.Resize(4, true)), "abc");
  EXPECT_LT(buffer.GetAllocatedSize(), large);

  // 2^29 doubles need 2^32 bytes, more than an int can count, so the request is refused and the
  // size stays 4.
  EXPECT_FALSE(buffer.ResizeFor<double>(1 << 29));
  EXPECT_EQ(buffer.GetSize(), 4);
  EXPECT_EQ(buffer.Resize(-1, true), nullptr);
  EXPECT_EQ(buffer.GetAllocatedSize(), 0);
}

TEST(ITextBuf, AssignsAppendsAndInsertsUpToTheGivenLength) {
  ITextBuf text;
  EXPECT_STREQ(text.Get(), "");
  text.Assign("abcdefgh", 5);
  text.Append("xy", 5);
  // The last argument is the length of the tail behind the insertion point: "abcdexy" has 7 - 2 =
  // 5 characters there.
  text.InsertText(2, "123", 2, 5);
  EXPECT_STREQ(text.Get(), "ab12cdexy");
  EXPECT_EQ(text.GetLength(), 9);

  text.InsertText(-1, "z", 1, 0);
  text.InsertText(3, "z", 0, 0);
  text.InsertText(8, "z", 1, 50);
  EXPECT_STREQ(text.Get(), "ab12cdexy");
  text.Assign(nullptr);
  EXPECT_EQ(text.GetLength(), 0);
}

TEST(ITextBuf, TakesAPartOfItselfAlsoWhenItMustGrow) {
  const std::string half(300, 'b');
  ITextBuf text(("a" + half).c_str());
  text.Append(text.Get());
  // The source lies inside the text's own memory. Index 300 of the doubled text is the last 'b' of
  // the first half, so "ba" and 300 more remain.
  text.Assign(text.Get() + 300);
  EXPECT_EQ(text.Get(), "ba" + half);
  text.InsertText(0, text.Get() + 1, 2, text.GetLength());
  EXPECT_EQ(text.Get(), "abba" + half);
}

TEST(ITextBuf, PrintfKeepsAtMostTheGivenLength) {
  ITextBuf text;
  for (const auto& [maxLength, expected] : {std::pair{3, "123"}, {5, "12345"}, {10, "12345"}}) {
    text.Printf(maxLength, "%d", 12345);
    EXPECT_STREQ(text.Get(), expected);
    EXPECT_EQ(text.GetLength(), static_cast<int>(std::strlen(expected)));
  }
}

TEST(IPtrList, ClampsInsertionsIgnoresBadIndicesAndDeletesLastFirst) {
  // Static, so that the lambda can reach it without a capture; it outlives a repeated run and is
  // therefore cleared first.
  static std::vector<int> deleted;
  deleted.clear();
  const auto deleter = [](int* element) { deleted.push_back(*std::unique_ptr<int>(element)); };

  IPtrList<int> list;
  list.Add(std::make_unique<int>(2));
  list.InsertAt(-5, std::make_unique<int>(1));
  list.InsertAt(99, std::make_unique<int>(4));
  list.InsertAt(2, std::make_unique<int>(3));
  EXPECT_EQ(list.Get(-1), nullptr);
  EXPECT_EQ(list.Get(4), nullptr);

  list.DeleteAt(4, true, deleter);
  list.DeleteAt(1, true, deleter);
  // Ownership passes to this pointer before the entry is removed without deletion; otherwise the
  // element would leak.
  const std::unique_ptr<int> takenOver(list.Get(0));
  list.DeleteAt(0, false);
  list.DeleteAll(true, deleter);
  EXPECT_THAT(deleted, ElementsAre(2, 4, 3));
  EXPECT_EQ(list.GetSize(), 0);
}

TEST(IMutex, IsReentrantExclusiveAndReleasedByAnException) {
  IMutex mutex;
  const auto failWhileLocked = [&] {
    const IMutexGuard guard(mutex), none(nullptr);
    throw std::runtime_error("");
  };
  EXPECT_THROW(failWhileLocked(), std::runtime_error);

  int count = 0;
  const auto countUp = [&] {
    for (int i = 0; i < 1000; ++i) {
      const IMutexGuard outer(mutex);
      const int seen = count;
      { const IMutexGuard inner(mutex); }
      // Yielding between the read and the write invites the other thread in. If the inner guard's
      // release had opened the lock, updates would be lost and the count would fall below 2000.
      if (i % 100 == 0) std::this_thread::yield();
      count = seen + 1;
    }
  };
  std::thread other(countUp);
  countUp();
  other.join();
  EXPECT_EQ(count, 2000);
}

}  // namespace
