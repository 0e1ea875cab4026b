#pragma once

#include "platform/vst3/FUnknown.h"

namespace vst3 {

inline constexpr const char* kEditorViewName = "editor";
inline constexpr const char* kPlatformTypeHwnd = "HWND";

struct ViewRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool operator==(const ViewRect&) const = default;
};
static_assert(sizeof(ViewRect) == 16);

struct IPlugFrame;

/// A plug-in's editor, as the host that embeds it sees it. [editor thread]
struct IPlugView : Extends<FUnknown> {
  static constexpr Id kId = ParseId("0725C35B60D0EA49A6151B522B755B29");

  virtual Result isPlatformTypeSupported(const char* type) = 0;
  virtual Result attached(void* parent, const char* type) = 0;
  virtual Result removed() = 0;
  virtual Result onWheel(float distance) = 0;
  virtual Result onKeyDown(char16_t key, int16_t keyCode, int16_t modifiers) = 0;
  virtual Result onKeyUp(char16_t key, int16_t keyCode, int16_t modifiers) = 0;
  virtual Result getSize(ViewRect* size) = 0;
  virtual Result onSize(ViewRect* newSize) = 0;
  virtual Result onFocus(uint8_t state) = 0;
  virtual Result setFrame(IPlugFrame* frame) = 0;
  virtual Result canResize() = 0;
  virtual Result checkSizeConstraint(ViewRect* rect) = 0;
};

/// The host's window around a view. It grants a new size by calling the view's `onSize`.
struct IPlugFrame : Extends<FUnknown> {
  static constexpr Id kId = ParseId("01AF7F36A9AF93468D4DA2A0ED0882A3");

  virtual Result resizeView(IPlugView* view, ViewRect* newSize) = 0;
};

}  // namespace vst3
