#pragma once

#include <cstdint>
#include <optional>
#include <vector>

enum class EFxCrossingKind : int32_t { Rising, Falling };

/// A threshold crossing, stamped with its sample index in the current block.
struct FxCrossingEvent {
  int32_t index = 0;
  EFxCrossingKind kind = EFxCrossingKind::Rising;
  double value = 0.0;

  bool operator==(const FxCrossingEvent&) const = default;
};

/// A queue of events in sample order. Events at one index keep their order of arrival.
class FxEventList {
 public:
  /// A full list first reuses the room of consumed events, then grows to the next multiple of
  /// `granularity`. With a granularity of 0 it never allocates again.
  explicit FxEventList(int32_t capacity = 64, int32_t granularity = 64);

  /// Drops the event when no room can be made for it.
  void InsertSorted(const FxCrossingEvent& event);
  /// Consumes the earliest event.
  std::optional<FxCrossingEvent> Take();
  void Clear();

  int32_t GetCapacity() const { return static_cast<int32_t>(items_.size()); }

 private:
  bool MakeRoom();

  std::vector<FxCrossingEvent> items_;
  int32_t granularity_;
  int32_t readPosition_ = 0;
  int32_t count_ = 0;
};
