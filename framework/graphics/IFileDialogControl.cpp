/*
 * Runs a file dialog from a mouse press and reports its end as a parameter change. The press
 * handler moves the state from open to finished around the dialog call, Render draws the bitmap
 * only while it is open, and NeedsRedraw turns the finished state into one more redraw.
 */
#include "framework/graphics/IFileDialogControl.h"

#include "framework/graphics/IGraphics.h"

IFileDialogControl::IFileDialogControl(DrovaBase* plug, IBox box, int paramIndex,
                                       const IBitmapRef& bitmap, EFileAction action,
                                       const char* folder, const char* extensions)
    : IControl(plug, box, paramIndex),
      bitmap_(bitmap),
      folder_(folder),
      extensions_(extensions),
      action_(action) {}

void IFileDialogControl::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  IGraphics* const graphics = GetGraphics();
  if (!graphics) return;

  state_ = EState::DialogOpen;
  MarkDirty(false);
  graphics->AskForFileName(file_, action_, folder_, extensions_.Get());
  state_ = EState::DialogFinished;
  // Flips the value: 0 becomes 1, while 1 becomes 2, which is over the limit and wraps to 0.
  const double next = GetValue() + 1;
  CommitValue(next > 1 ? 0.0 : next);
}

bool IFileDialogControl::Render(IGraphics& graphics) {
  if (state_ == EState::DialogOpen) graphics.BlitBitmap(bitmap_, GetDrawBox(), 0, 0);
  return true;
}

bool IFileDialogControl::NeedsRedraw() {
  if (IControl::NeedsRedraw()) return true;
  if (state_ != EState::DialogFinished) return false;
  // Asking uses up the finished state, so this extra redraw, which takes the bitmap away, is
  // reported once.
  state_ = EState::Idle;
  return true;
}
