/*
 * Moves whole buffers through the host's stream, calling it again for the rest whenever it takes
 * or gives only a part.
 */
#include "platform/vst3/IBStream.h"

namespace vst3 {

size_t ReadFully(IBStream& stream, std::span<uint8_t> out) {
  std::span<uint8_t> rest = out;
  while (!rest.empty()) {
    const auto wanted = static_cast<int32_t>(rest.size());
    int32_t count = 0;
    // The result code is not consulted: `count` starts at 0, so a read that sets nothing ends the
    // loop.
    stream.read(rest.data(), wanted, &count);
    if (count <= 0 || count > wanted) break;
    rest = rest.subspan(count);
  }
  return out.size() - rest.size();
}

bool WriteFully(IBStream& stream, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const auto offered = static_cast<int32_t>(bytes.size());
    int32_t count = 0;
    if (stream.write(bytes.data(), offered, &count) != kResultOk) return false;
    // A count of 0 would loop for ever, and one above `offered` would take subspan past the end.
    if (count <= 0 || count > offered) return false;
    bytes = bytes.subspan(count);
  }
  return true;
}

}  // namespace vst3
