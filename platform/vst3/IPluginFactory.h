/*
 * Describes a module and its classes to the host, and declares the factory that creates their
 * instances. The host counts the classes, reads a description of each by index, and passes the cid
 * it finds there to createInstance. The three factory interfaces form a chain in which each adds
 * its slots after those of its parent, so one object can serve a host that asks for any of them.
 */
#pragma once

#include <array>
#include <cstddef>

#include "platform/vst3/FUnknown.h"

namespace vst3 {

inline constexpr int32_t kManyInstances = 0x7FFFFFFF;
inline constexpr const char* kAudioModuleCategory = "Audio Module Class";
/// A class flag.
inline constexpr uint32_t kSimpleModeSupported = 2;

struct PFactoryInfo {
  static constexpr int32_t kUnicode = 16;

  // The arrays start zeroed, so a text that leaves at least one element unused is terminated.
  std::array<char, 64> vendor{};
  std::array<char, 256> url{};
  std::array<char, 128> email{};
  int32_t flags = 0;
};
// The texts take 64 + 256 + 128 = 448 bytes, which is where `flags` starts.
static_assert(sizeof(PFactoryInfo) == 452 && offsetof(PFactoryInfo, url) == 64 &&
              offsetof(PFactoryInfo, email) == 320 && offsetof(PFactoryInfo, flags) == 448);

struct PClassInfo {
  Id cid{};
  int32_t cardinality = 0;
  std::array<char, 32> category{};
  std::array<char, 64> name{};
};
// The name starts at 16 + 4 + 32 = 52 and ends at 116. PClassInfo2 begins with the same fields at
// the same offsets.
static_assert(sizeof(PClassInfo) == 116 && offsetof(PClassInfo, name) == 52);

/// The full description of a class, which hosts read with 8-bit or with 16-bit texts.
template <class Unit>
struct ExtendedClassInfo {
  Id cid{};
  int32_t cardinality = 0;
  // This and `subCategories` stay 8-bit in both forms; only the arrays of Unit widen.
  std::array<char, 32> category{};
  std::array<Unit, 64> name{};
  uint32_t classFlags = 0;
  std::array<char, 128> subCategories{};
  std::array<Unit, 64> vendor{};
  std::array<Unit, 64> version{};
  std::array<Unit, 64> sdkVersion{};
};
using PClassInfo2 = ExtendedClassInfo<char>;
using PClassInfoW = ExtendedClassInfo<char16_t>;
// With 8-bit units the name ends at 116; the flags and 128 bytes of subcategories bring `vendor`
// to 248.
static_assert(sizeof(PClassInfo2) == 440 && offsetof(PClassInfo2, classFlags) == 116 &&
              offsetof(PClassInfo2, vendor) == 248 && offsetof(PClassInfo2, sdkVersion) == 376);
// With 16-bit units the name takes 128 bytes, so `classFlags` moves to 52 + 128 = 180, and each
// later Unit array takes 128 bytes as well.
static_assert(sizeof(PClassInfoW) == 696 && offsetof(PClassInfoW, classFlags) == 180 &&
              offsetof(PClassInfoW, vendor) == 312 && offsetof(PClassInfoW, sdkVersion) == 568);

/// What a module hands its host first: a list of classes, and a way to instantiate them.
struct IPluginFactory : Extends<FUnknown> {
  static constexpr Id kId = ParseId("1C814D7A11521F4AAED9D2EE0B43BF9F");

  virtual Result getFactoryInfo(PFactoryInfo* info) = 0;
  virtual int32_t countClasses() = 0;
  virtual Result getClassInfo(int32_t index, PClassInfo* info) = 0;
  // Both ids point to 16 raw bytes, which may include zeros, so they must not be handled as C
  // strings.
  virtual Result createInstance(const char* classId, const char* interfaceId, void** object) = 0;
};

struct IPluginFactory2 : Extends<IPluginFactory> {
  static constexpr Id kId = ParseId("50B607004BF20B4CA464EDB9F00B2ABB");

  virtual Result getClassInfo2(int32_t index, PClassInfo2* info) = 0;
};

// Offer climbs the Parent chain, so a class that lists only this interface also answers to the ids
// of the two it extends.
struct IPluginFactory3 : Extends<IPluginFactory2> {
  static constexpr Id kId = ParseId("ABA2554523C1574E9B12291036878931");

  virtual Result getClassInfoUnicode(int32_t index, PClassInfoW* info) = 0;
  virtual Result setHostContext(FUnknown* context) = 0;
};

}  // namespace vst3
