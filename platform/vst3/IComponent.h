#pragma once

#include <cstddef>

#include "platform/vst3/IBStream.h"
#include "platform/vst3/IPluginBase.h"
#include "platform/vst3/Strings.h"

namespace vst3 {

enum class EMediaType : int32_t { Audio, Event };
enum class EBusDirection : int32_t { Input, Output };
enum class EBusType : int32_t { Main };

struct BusInfo {
  static constexpr uint32_t kDefaultActive = 1;

  EMediaType mediaType{};
  EBusDirection direction{};
  int32_t channelCount = 0;
  String128 name{};
  EBusType busType{};
  uint32_t flags = 0;
};
static_assert(sizeof(BusInfo) == 276 && offsetof(BusInfo, name) == 12 &&
              offsetof(BusInfo, busType) == 268);

struct RoutingInfo;

/// A plug-in's buses and its activation.
struct IComponent : Extends<IPluginBase> {
  static constexpr Id kId = ParseId("31FF31E8D5F20143928EBBEE25697802");

  virtual Result getControllerClassId(char* classId) = 0;
  virtual Result setIoMode(int32_t mode) = 0;
  virtual int32_t getBusCount(EMediaType type, EBusDirection direction) = 0;
  virtual Result getBusInfo(EMediaType type, EBusDirection direction, int32_t index,
                            BusInfo* info) = 0;
  virtual Result getRoutingInfo(RoutingInfo* input, RoutingInfo* output) = 0;
  virtual Result activateBus(EMediaType type, EBusDirection direction, int32_t index,
                             uint8_t state) = 0;
  virtual Result setActive(uint8_t state) = 0;
  // The format calls these two setState and getState, as it does the edit controller's. Under one
  // name, one override would fill the slots of both interfaces.
  virtual Result setProcessorState(IBStream* stream) = 0;
  virtual Result getProcessorState(IBStream* stream) = 0;
};

}  // namespace vst3
