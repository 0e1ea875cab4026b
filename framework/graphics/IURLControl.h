#pragma once

#include "framework/graphics/IControl.h"

/// An invisible link. A click opens the address or, when that fails, the backup address.
class IURLControl : public IControl {
 public:
  /// Texts may be null, and are cut to fit.
  IURLControl(DrovaBase* plug, IBox box, const char* address, const char* backupAddress = nullptr,
              const char* messageTitle = nullptr);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& /*graphics*/) override { return true; }

 private:
  bool Open(const char* address) const;

  char address_[256] = "";
  char backupAddress_[256] = "";
  char messageTitle_[1024] = "";
};
