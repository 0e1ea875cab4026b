#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/imaging/KitBitmap.h"

namespace imaging {

/// Takes every kind of PNG image. Null when the bytes are none, or a damaged or an absurdly large
/// one. [any thread]
std::unique_ptr<KitBitmap> DecodePng(std::span<const uint8_t> bytes);

/// Decodes a module's resource of type "PNG"; null when there is none. Windows only. [any thread]
std::unique_ptr<KitBitmap> LoadPngResource(void* module, int resourceId);

}  // namespace imaging
