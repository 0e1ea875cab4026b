/*
 * Finds a "PNG" resource in a module and hands its bytes to DecodePng where they lie, without a
 * copy; a missing resource gives null.
 */
#include <windows.h>

#include "platform/imaging/Png.h"

namespace imaging {

std::unique_ptr<KitBitmap> LoadPngResource(void* module, int resourceId) {
  const auto instance = static_cast<HMODULE>(module);
  const HRSRC resource = FindResourceA(instance, MAKEINTRESOURCEA(resourceId), "PNG");
  if (!resource) return nullptr;
  const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(instance, resource)));
  return bytes ? DecodePng({bytes, SizeofResource(instance, resource)}) : nullptr;
}

}  // namespace imaging
