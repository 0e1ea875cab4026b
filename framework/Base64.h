#pragma once

#include <cstdint>
#include <span>
#include <string>

/// The standard alphabet of RFC 4648, filled up with "=".
std::string EncodeBase64Text(std::span<const uint8_t> bytes);

/// Stops at the first character outside the alphabet or when `out` is full, and answers the number
/// of bytes written.
int DecodeBase64Text(const char* text, std::span<uint8_t> out);
