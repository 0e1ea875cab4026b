#pragma once

#include <windows.h>

#include "framework/ITextBuf.h"
#include "framework/graphics/IArgb.h"
#include "framework/graphics/IHostHooks.h"
#include "framework/graphics/IMouseKeys.h"

// Small translations between the terms of Windows and those of the editor.

/// `keyState` comes with a mouse message. It lacks Alt, which is read where the hooks say.
IMouseKeys DecodeMouseKeys(WPARAM keyState, const IHostHooks& hooks);
COLORREF ToColourWord(const IArgb& colour);

/// In screen coordinates. These two answer zeros for no window.
RECT WindowRectangle(HWND window);
SIZE MeasureWindow(HWND window);
/// Whether the window is a fixed part of its parent, unlike a top-level or a document window.
bool IsEmbeddedChild(HWND window);
/// At most 127 characters of the name.
void ReadWindowClass(HWND window, ITextBuf& name);

/// A path up to and including its last backslash; empty when it has none.
void FolderOfPath(const char* path, ITextBuf& folder);
/// The folder of a module's file; for null, that of the host's program.
void ModuleFolderText(HMODULE module, ITextBuf& folder);
