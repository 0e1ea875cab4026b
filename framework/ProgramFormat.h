#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "framework/Text.h"

// The records of program ("fxp") and bank ("fxb") files, byte for byte.

/// A 32-bit number with its most significant byte first.
template <typename T>
class BigEndian {
 public:
  BigEndian(T value = {}) {
    const auto word = std::bit_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_[i] = static_cast<uint8_t>(word >> (24 - 8 * i));
  }

  operator T() const {
    uint32_t word = 0;
    for (const uint8_t byte : bytes_) word = word << 8 | byte;
    return std::bit_cast<T>(word);
  }

 private:
  std::array<uint8_t, 4> bytes_;
};

/// What both kinds of file begin with.
struct IFileHeader {
  static constexpr int32_t kMagic = FourCharCode("CcnK");

  BigEndian<int32_t> chunkMagic = kMagic;
  /// The file's length when it holds an opaque chunk, else 0.
  BigEndian<int32_t> byteSize;
  BigEndian<int32_t> fxMagic;
  BigEndian<int32_t> version;
  BigEndian<int32_t> fxID;
  BigEndian<int32_t> fxVersion;
};

/// Followed by one normalised float for each parameter, or by a size and an opaque chunk.
struct IProgramHeader {
  static constexpr int32_t kValuesMagic = FourCharCode("FxCk");
  static constexpr int32_t kOpaqueMagic = FourCharCode("FPCh");
  static constexpr int32_t kVersion = 1;

  IFileHeader file;
  BigEndian<int32_t> numParams;
  /// Written with a terminator; read also without one.
  char prgName[28] = "";
};

/// Followed by the programs, or by a size and an opaque chunk.
struct IBankHeader {
  static constexpr int32_t kValuesMagic = FourCharCode("FxBk");
  static constexpr int32_t kOpaqueMagic = FourCharCode("FBCh");
  static constexpr int32_t kVersion = 2;

  IFileHeader file;
  BigEndian<int32_t> numPrograms;
  BigEndian<int32_t> currentProgram;
  uint8_t future[124] = {};
};

static_assert(sizeof(BigEndian<float>) == 4);
static_assert(sizeof(IProgramHeader) == 56);
static_assert(sizeof(IBankHeader) == 156);
