/*
 * Keeps the pixels in a 32-bit DIB section that stays selected into a memory device context, so
 * that GDI and direct pixel access work on the same memory. Each Resize builds a new pair, and
 * storage_ is null while the bitmap is empty.
 */
#include <windows.h>

#include "platform/imaging/KitSysBitmap.h"

struct KitSysBitmap::Storage {
  HDC context = CreateCompatibleDC(nullptr);
  HBITMAP section = nullptr;

  // A bitmap cannot be deleted while it is selected, so the context goes first.
  ~Storage() {
    if (context) DeleteDC(context);
    if (section) DeleteObject(section);
  }
};

KitSysBitmap::KitSysBitmap(int width, int height) { Resize(width, height); }

KitSysBitmap::~KitSysBitmap() = default;

void KitSysBitmap::Resize(int width, int height) {
  // Detached first, so that the bitmap never points at pixels that reset() has freed. Every early
  // return below then leaves an empty bitmap.
  SetMemory(nullptr, 0, 0, 0);
  storage_.reset();
  if (!IsValidSize(width, height)) return;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // Top row first.
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;

  auto storage = std::make_unique<Storage>();
  void* pixels = nullptr;
  storage->section = CreateDIBSection(storage->context, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (!storage->section || !SelectObject(storage->context, storage->section)) return;
  storage_ = std::move(storage);
  SetMemory(static_cast<uint32_t*>(pixels), width, height, width);
}

void* KitSysBitmap::GetDeviceContext() const { return storage_ ? storage_->context : nullptr; }
