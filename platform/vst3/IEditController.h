/*
 * Declares how a host lists a plug-in's parameters, converts and sets their values, saves state
 * and opens the editor. The host reads a ParameterInfo by index, below getParameterCount, and
 * takes from it the id that the value calls expect.
 */
#pragma once

#include <cstddef>

#include "platform/vst3/IBStream.h"
#include "platform/vst3/IComponentHandler.h"
#include "platform/vst3/IPluginBase.h"
#include "platform/vst3/Strings.h"

namespace vst3 {

struct ParameterInfo {
  // These constants are single bits of `flags` and combine: an automatable list has 1 | 8 = 9.
  static constexpr int32_t kCanAutomate = 1;
  static constexpr int32_t kIsList = 8;
  static constexpr int32_t kIsProgramChange = 0x8000;
  static constexpr int32_t kIsBypass = 0x10000;

  ParamId id = 0;
  String128 title{};
  String128 shortTitle{};
  String128 units{};
  /// One less than the number of values; 0 for a continuous parameter.
  int32_t stepCount = 0;
  double defaultNormalizedValue = 0;
  int32_t unitId = 0;
  int32_t flags = 0;
};
// The id takes 4 bytes and each text 256, so `units` starts at 4 + 2 * 256 = 516 and `stepCount`
// at 772. The double then falls on 776, a multiple of 8, and needs no padding.
static_assert(sizeof(ParameterInfo) == 792 && offsetof(ParameterInfo, units) == 516 &&
              offsetof(ParameterInfo, stepCount) == 772 &&
              offsetof(ParameterInfo, defaultNormalizedValue) == 776 &&
              offsetof(ParameterInfo, flags) == 788);

/// A plug-in's parameters, its state and its editor.
struct IEditController : Extends<IPluginBase> {
  static constexpr Id kId = ParseId("E3BBD7DC42778D44A874AACC979C759E");

  virtual Result setComponentState(IBStream* stream) = 0;
  virtual Result setState(IBStream* stream) = 0;
  virtual Result getState(IBStream* stream) = 0;
  virtual int32_t getParameterCount() = 0;
  virtual Result getParameterInfo(int32_t index, ParameterInfo* info) = 0;
  // No length comes with `text`, so an implementation must know beforehand how much the buffer
  // holds.
  virtual Result getParamStringByValue(ParamId id, double normalized, char16_t* text) = 0;
  virtual Result getParamValueByString(ParamId id, const char16_t* text, double* normalized) = 0;
  // This call and the next two answer a bare double, so an implementation can report an unknown id
  // only through the value itself.
  virtual double normalizedParamToPlain(ParamId id, double normalized) = 0;
  virtual double plainParamToNormalized(ParamId id, double plain) = 0;
  virtual double getParamNormalized(ParamId id) = 0;
  virtual Result setParamNormalized(ParamId id, double normalized) = 0;
  virtual Result setComponentHandler(IComponentHandler* handler) = 0;
  /// The caller releases the view.
  virtual IPlugView* createView(const char* name) = 0;
};

// Extends FUnknown and not IEditController, so a class must name both in its Implements list for
// queryInterface to find each.
struct IEditController2 : Extends<FUnknown> {
  static constexpr Id kId = ParseId("59FE4E7F20F36749AC27A3AEAFB63038");

  virtual Result setKnobMode(int32_t mode) = 0;
  virtual Result openHelp(uint8_t onlyCheck) = 0;
  virtual Result openAboutBox(uint8_t onlyCheck) = 0;
};

}  // namespace vst3
