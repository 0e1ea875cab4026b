#pragma once

#include "framework/graphics/EDirection.h"
#include "framework/graphics/IBitmapRef.h"
#include "framework/graphics/IControl.h"

/// A handle that slides along a track. The value 1 is at the top, or at the right.
class IFaderControl : public IControl {
 public:
  /// `length` is the track's, in pixels, with the handle included.
  IFaderControl(DrovaBase* plug, int x, int y, int length, int paramIndex, const IBitmapRef& handle,
                EDirection direction = EDirection::Vertical, bool handleOnlyHit = false);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  void HandleMouseDrag(int x, int y, int dx, int dy, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;
  bool ContainsPoint(int x, int y) const override;
  /// Centres the handle on the point, as far as the track allows.
  virtual void MoveHandleTo(int x, int y);

  /// A negative value stands for the current one.
  IBox HandleBox(double value = -1.0) const;

 private:
  int Travel() const { return length_ - handleSize_; }

  int length_;
  int handleSize_;
  IBitmapRef handle_;
  EDirection direction_;
  bool handleOnlyHit_;
};
