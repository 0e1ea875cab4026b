#pragma once

#include <memory>

#include "platform/imaging/KitBitmap.h"

/// A bitmap that the window system can copy to the screen: on Windows a DIB section with a device
/// context, elsewhere plain memory. It is 0 x 0 when the system refuses it.
class KitSysBitmap final : public KitBitmap {
 public:
  KitSysBitmap(int width, int height);
  ~KitSysBitmap() override;

  void Resize(int width, int height) override;
  void* GetDeviceContext() const override;

 private:
  struct Storage;
  std::unique_ptr<Storage> storage_;
};
