#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/IPlugView.h"

namespace vst3 {

/// A view of fixed size that takes no keys from its host. It keeps what the host has told it: its
/// parent window, its frame and its rectangle. [editor thread]
class CPluginView : public Implements<FObject, IPlugView> {
 public:
  Result attached(void* parent, const char*) override {
    parent_ = parent;
    return kResultOk;
  }
  Result removed() override {
    parent_ = nullptr;
    return kResultOk;
  }
  Result onSize(ViewRect* newSize) override {
    if (newSize) rect_ = *newSize;
    return kResultOk;
  }
  Result setFrame(IPlugFrame* frame) override {
    frame_ = frame;
    return kResultOk;
  }

  Result onWheel(float) override { return kResultFalse; }
  Result onKeyDown(char16_t, int16_t, int16_t) override { return kResultFalse; }
  Result onKeyUp(char16_t, int16_t, int16_t) override { return kResultFalse; }
  Result onFocus(uint8_t) override { return kResultFalse; }
  Result canResize() override { return kResultFalse; }
  Result checkSizeConstraint(ViewRect*) override { return kResultFalse; }

  bool IsAttached() const { return parent_ != nullptr; }
  IPlugFrame* Frame() const { return frame_; }
  const ViewRect& Rect() const { return rect_; }

 private:
  void* parent_ = nullptr;
  // No reference: the frame holds the view, and outlives its use.
  IPlugFrame* frame_ = nullptr;
  ViewRect rect_;
};

}  // namespace vst3
