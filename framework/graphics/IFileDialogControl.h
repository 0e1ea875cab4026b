#pragma once

#include <cstdint>

#include "framework/IEditorLink.h"
#include "framework/ITextBuf.h"
#include "framework/graphics/IBitmapRef.h"
#include "framework/graphics/IControl.h"

/// A button that asks for a file. Its value flips after every dialog, so that the plug-in hears of
/// it as a parameter change and can fetch the file.
class IFileDialogControl : public IControl {
 public:
  /// The bitmap shows while the dialog is open. `extensions` are separated by blanks.
  IFileDialogControl(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& bitmap,
                     EFileAction action, const char* folder = "", const char* extensions = "");

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;
  bool NeedsRedraw() override;

  /// "" when the user cancelled.
  void ReadChosenFile(ITextBuf& file) const { file.Assign(file_.Get()); }
  /// What the next dialog proposes.
  void SetFile(const char* file) { file_.Assign(file); }

 private:
  enum class EState : int32_t { Idle, DialogOpen, DialogFinished };

  IBitmapRef bitmap_;
  ITextBuf folder_;
  ITextBuf file_;
  ITextBuf extensions_;
  EFileAction action_;
  EState state_ = EState::Idle;
};
