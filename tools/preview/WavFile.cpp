/*
 * Converts between WAV bytes and recordings of float samples. Decoding finds the format and data
 * chunks in whatever order they come, works out the encoding and sample width, and turns each
 * sample into a float. Encoding writes 32-bit floating point, so levels above full scale survive.
 * Numbers go through two little-endian helpers whatever the machine's own byte order.
 */
#include "tools/preview/WavFile.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace {

using Bytes = std::span<const uint8_t>;

constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatSize = 16;
/// With the size of its extension, which is none: the form that readers expect of floating point.
constexpr size_t kFloatFormatSize = 18;
constexpr size_t kFactSize = 4;
constexpr size_t kSubFormatOffset = 24;
constexpr uint64_t kInteger = 1;
constexpr uint64_t kFloatingPoint = 3;
constexpr uint64_t kExtensible = 0xFFFE;

// The lowest byte comes first: 44 AC in hexadecimal gives 0xAC44, or 44100. At most eight bytes
// fit.
uint64_t ReadNumber(Bytes bytes) {
  uint64_t number = 0;
  for (size_t i = 0; i < bytes.size(); ++i) number |= uint64_t{bytes[i]} << (8 * i);
  return number;
}

void AppendNumber(std::vector<uint8_t>& file, uint64_t number, size_t size) {
  for (size_t i = 0; i < size; ++i) file.push_back(static_cast<uint8_t>(number >> (8 * i)));
}

void AppendTag(std::vector<uint8_t>& file, std::string_view tag) {
  for (const char letter : tag) file.push_back(letter);
}

// Reads as many bytes as the tag has, so the caller must check the length first.
bool StartsWith(Bytes bytes, std::string_view tag) {
  return std::equal(tag.begin(), tag.end(), bytes.begin());
}

/// A chunk that claims more than the file holds ends with the file, as those of streamed files do.
Bytes FindChunk(Bytes chunks, std::string_view tag) {
  while (chunks.size() >= kChunkHeaderSize) {
    const Bytes rest = chunks.subspan(kChunkHeaderSize);
    const size_t size = std::min<size_t>(ReadNumber(chunks.subspan(4, 4)), rest.size());
    if (StartsWith(chunks, tag)) return rest.first(size);
    // Chunks are padded to even length, so one of 5 bytes takes up 6. The limit covers a last
    // chunk without its padding byte.
    chunks = rest.subspan(std::min(size + size % 2, rest.size()));
  }
  return {};
}

float DecodeSample(Bytes bytes, uint64_t encoding) {
  const uint64_t bits = ReadNumber(bytes);
  if (encoding == kFloatingPoint) {
    return bytes.size() == sizeof(float) ? std::bit_cast<float>(static_cast<uint32_t>(bits))
                                         : static_cast<float>(std::bit_cast<double>(bits));
  }
  // 8-bit samples alone are unsigned.
  if (bytes.size() == 1) return static_cast<float>(bits) / 128 - 1;
  // Moves the sample's top bit to bit 63, so that the cast gives the sign for every width. The
  // 16-bit value 0x4000 becomes 2 to the power 62, and scaling makes it 0.5.
  return static_cast<float>(static_cast<int64_t>(bits << (64 - 8 * bytes.size()))) * 0x1p-63f;
}

}  // namespace

std::optional<Recording> DecodeWav(Bytes file) {
  if (file.size() < kFileHeaderSize || !StartsWith(file, "RIFF") ||
      !StartsWith(file.subspan(8), "WAVE")) {
    return std::nullopt;
  }
  const Bytes format = FindChunk(file.subspan(kFileHeaderSize), "fmt ");
  const Bytes data = FindChunk(file.subspan(kFileHeaderSize), "data");
  // A missing chunk comes back empty, so this refuses it too.
  if (format.size() < kFormatSize) return std::nullopt;

  uint64_t encoding = ReadNumber(format.first(2));
  // The extensible form keeps the real encoding in the first two bytes of its sub-format.
  if (encoding == kExtensible && format.size() >= kSubFormatOffset + 2) {
    encoding = ReadNumber(format.subspan(kSubFormatOffset, 2));
  }
  const size_t channels = ReadNumber(format.subspan(2, 2));
  // Bits are rounded up to whole bytes: 12 bits take 2 and 24 take 3.
  const size_t width = (ReadNumber(format.subspan(14, 2)) + 7) / 8;
  const bool known = (encoding == kInteger && width >= 1 && width <= 4) ||
                     (encoding == kFloatingPoint && (width == 4 || width == 8));
  const size_t frameSize = channels * width;
  // Without channels the frame size would be 0 and the loop below would never end. Asking for one
  // whole frame also means that a decoded recording is never empty, and Performance relies on that
  // when it loops the input.
  if (!known || frameSize == 0 || data.size() < frameSize) return std::nullopt;

  Recording recording;
  recording.sampleRate = static_cast<uint32_t>(ReadNumber(format.subspan(4, 4)));
  // A partial frame at the end is left out.
  for (Bytes rest = data; rest.size() >= frameSize; rest = rest.subspan(frameSize)) {
    for (size_t channel = 0; channel < recording.channels.size(); ++channel) {
      // A file with too few channels repeats its last one, so mono fills every channel. Channels
      // beyond those of the recording are skipped.
      const Bytes sample = rest.subspan(std::min(channel, channels - 1) * width, width);
      recording.channels[channel].push_back(DecodeSample(sample, encoding));
    }
  }
  return recording;
}

std::vector<uint8_t> EncodeWav(const Recording& recording) {
  constexpr size_t kWidth = sizeof(float);
  const size_t frameSize = recording.channels.size() * kWidth;
  const size_t dataSize = recording.Frames() * frameSize;

  std::vector<uint8_t> file;
  AppendTag(file, "RIFF");
  // Counts all that follows this field: 4 bytes for "WAVE", 24 for three chunk headers, 18 and 4
  // for the format and fact chunks, then the samples. That is 50 plus dataSize.
  AppendNumber(file, 4 + 3 * kChunkHeaderSize + kFloatFormatSize + kFactSize + dataSize, 4);
  AppendTag(file, "WAVEfmt ");
  AppendNumber(file, kFloatFormatSize, 4);
  AppendNumber(file, kFloatingPoint, 2);
  AppendNumber(file, recording.channels.size(), 2);
  AppendNumber(file, recording.sampleRate, 4);
  AppendNumber(file, recording.sampleRate * frameSize, 4);
  AppendNumber(file, frameSize, 2);
  AppendNumber(file, 8 * kWidth, 2);
  AppendNumber(file, 0, 2);
  // Every file whose samples are not integers has one: it gives the length in frames.
  AppendTag(file, "fact");
  AppendNumber(file, kFactSize, 4);
  AppendNumber(file, recording.Frames(), 4);
  AppendTag(file, "data");
  AppendNumber(file, dataSize, 4);
  // Samples are interleaved frame by frame, so every channel must hold as many as Frames() says.
  for (size_t frame = 0; frame < recording.Frames(); ++frame) {
    for (const std::vector<float>& channel : recording.channels) {
      AppendNumber(file, std::bit_cast<uint32_t>(channel[frame]), kWidth);
    }
  }
  return file;
}
