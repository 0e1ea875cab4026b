/*
 * Converts between bytes and Base64 text by shifting bits through a 32-bit store: the encoder adds
 * eight and takes six at a time, the decoder the reverse. Used bits are not cleared; the mask or
 * the cast to a byte cuts them away.
 */
#include "framework/Base64.h"

#include <string_view>

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerByte = 8;
constexpr int kBitsPerDigit = 6;
constexpr uint32_t kDigitMask = 0x3F;
constexpr size_t kDigitsPerGroup = 4;

}  // namespace

std::string EncodeBase64Text(std::span<const uint8_t> bytes) {
  std::string text;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const uint8_t byte : bytes) {
    bits = bits << kBitsPerByte | byte;
    for (bitCount += kBitsPerByte; bitCount >= kBitsPerDigit; bitCount -= kBitsPerDigit) {
      text += kAlphabet[bits >> (bitCount - kBitsPerDigit) & kDigitMask];
    }
  }
  // A single byte 0xFF leaves the two bits 11. Zeros fill them up to 110000, the digit 'w', and
  // two '=' complete the group.
  if (bitCount > 0) text += kAlphabet[bits << (kBitsPerDigit - bitCount) & kDigitMask];
  while (text.size() % kDigitsPerGroup != 0) text += '=';
  return text;
}

int DecodeBase64Text(const char* text, std::span<uint8_t> out) {
  size_t written = 0;
  uint32_t bits = 0;
  int bitCount = 0;
  for (; written < out.size(); ++text) {
    const size_t digit = kAlphabet.find(*text);
    // Decoding ends at '=', the terminating zero or another character outside the alphabet.
    // Leftover bits that make no whole byte are dropped.
    if (digit == std::string_view::npos) break;
    bits = bits << kBitsPerDigit | static_cast<uint32_t>(digit);
    bitCount += kBitsPerDigit;
    if (bitCount >= kBitsPerByte) {
      bitCount -= kBitsPerByte;
      out[written++] = static_cast<uint8_t>(bits >> bitCount);
    }
  }
  return static_cast<int>(written);
}
