#pragma once

#include <cstdint>

class ITextBuf;

enum class EFileAction : int32_t { Open, Save };

/// The little that DrovaBase needs of its editor object, IGraphics. It keeps the core free of the
/// graphics layer.
class IEditorLink {
 public:
  virtual ~IEditorLink() = default;

  /// Shows a parameter's value in its controls, which do not push it back. [any thread]
  virtual void PushParameterToControls(int paramIndex, double value, bool isNormalized) = 0;
  virtual void CreateBackBuffer() = 0;
  /// `name` goes in as a proposal and comes back as the chosen path, empty when the user cancels.
  /// `folder` is where the dialog starts, and becomes the choice's folder. [editor thread]
  virtual void AskForFileName(ITextBuf& name, EFileAction action, ITextBuf& folder,
                              const char* extensions) = 0;
  /// Tells the user, in a message dialog, what went wrong. [editor thread]
  virtual void ShowError(const char* text) = 0;
};
