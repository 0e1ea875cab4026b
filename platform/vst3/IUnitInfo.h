/*
 * Declares the binary interface through which a host reads a plug-in's unit tree and program
 * lists. It asks for a count, fetches one record per index, and uses the ids in those records for
 * the calls that take a list or unit id. The order of the virtual methods fixes their vtable
 * slots, and the order of the fields fixes the records' layout, so neither may change.
 */
#pragma once

#include <cstddef>

#include "platform/vst3/IComponent.h"
#include "platform/vst3/Strings.h"

namespace vst3 {

inline constexpr int32_t kRootUnitId = 0;
inline constexpr int32_t kNoParentUnitId = -1;
inline constexpr int32_t kNoProgramListId = -1;

struct UnitInfo {
  int32_t id = 0;
  int32_t parentUnitId = 0;
  String128 name{};
  int32_t programListId = 0;
};
// Two ids of 4 bytes, a name of 128 * 2 = 256 and a list id of 4 make 268 without padding, with
// the last field at 264.
static_assert(sizeof(UnitInfo) == 268 && offsetof(UnitInfo, programListId) == 264);

struct ProgramListInfo {
  int32_t id = 0;
  String128 name{};
  int32_t programCount = 0;
};
static_assert(sizeof(ProgramListInfo) == 264 && offsetof(ProgramListInfo, programCount) == 260);

/// The tree of units into which parameters are grouped, and the lists of programs.
struct IUnitInfo : Extends<FUnknown> {
  static constexpr Id kId = ParseId("B5D64B3D3A91D24FA886E768A5EB92C1");

  virtual int32_t getUnitCount() = 0;
  virtual Result getUnitInfo(int32_t index, UnitInfo* info) = 0;
  virtual int32_t getProgramListCount() = 0;
  virtual Result getProgramListInfo(int32_t index, ProgramListInfo* info) = 0;
  virtual Result getProgramName(int32_t listId, int32_t programIndex, char16_t* name) = 0;
  virtual Result getProgramInfo(int32_t listId, int32_t programIndex, const char* attributeId,
                                char16_t* attributeValue) = 0;
  virtual Result hasProgramPitchNames(int32_t listId, int32_t programIndex) = 0;
  virtual Result getProgramPitchName(int32_t listId, int32_t programIndex, int16_t midiPitch,
                                     char16_t* name) = 0;
  virtual int32_t getSelectedUnit() = 0;
  virtual Result selectUnit(int32_t unitId) = 0;
  virtual Result getUnitByBus(EMediaType type, EBusDirection direction, int32_t busIndex,
                              int32_t channel, int32_t* unitId) = 0;
  virtual Result setUnitProgramData(int32_t listOrUnitId, int32_t programIndex, IBStream* data) = 0;
};

}  // namespace vst3
