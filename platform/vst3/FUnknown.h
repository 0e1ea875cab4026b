#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

/// The VST3 binary interface, and the base classes on which a single-component effect is built.
///
/// Hosts call the interfaces through their function tables, so in each of them the order of the
/// virtual functions is fixed, and none may gain a virtual destructor. The slots keep the format's
/// lower-case names; what is ours alone is named like the rest of the project.
namespace vst3 {

using Result = int32_t;
inline constexpr Result kResultOk = 0;
inline constexpr Result kResultTrue = kResultOk;
inline constexpr Result kResultFalse = 1;
inline constexpr Result kNotImplemented = static_cast<Result>(0x80004001);
inline constexpr Result kNoInterface = static_cast<Result>(0x80004002);
inline constexpr Result kInvalidArgument = static_cast<Result>(0x80070057);
inline constexpr Result kOutOfMemory = static_cast<Result>(0x8007000E);
inline constexpr Result kInternalError = static_cast<Result>(0x80004005);

constexpr Result ToResult(bool success) { return success ? kResultTrue : kResultFalse; }

/// Identifies an interface or a class. It crosses the boundary as a pointer to its bytes.
using Id = std::array<char, 16>;

/// `hex` holds the bytes in memory order, in upper case.
consteval Id ParseId(std::string_view hex) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  Id id{};
  for (size_t i = 0; i < id.size(); ++i) {
    id[i] = static_cast<char>(kDigits.find(hex[2 * i]) << 4 | kDigits.find(hex[2 * i + 1]));
  }
  return id;
}

inline bool IsId(const char* bytes, const Id& id) {
  return bytes && std::memcmp(bytes, id.data(), id.size()) == 0;
}

/// The root of every interface: finding an object's other interfaces, and counting its users.
struct FUnknown {
  static constexpr Id kId = ParseId("0000000000000000C000000000000046");

  /// On success the caller owns one more reference; otherwise `*object` is null. [any thread]
  virtual Result queryInterface(const char* interfaceId, void** object) = 0;
  /// [any thread]
  virtual uint32_t addRef() = 0;
  /// [any thread]
  virtual uint32_t release() = 0;
};

/// Derives an interface from `ParentInterface` and lets `Implements` find that parent again.
template <class ParentInterface>
struct Extends : ParentInterface {
  using Parent = ParentInterface;
};

}  // namespace vst3
