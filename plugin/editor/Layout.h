#pragma once

#include "plugin/editor/ZSDisplays.h"

class IGraphics;
class ZSEngine;

inline constexpr int kEditorWidth = 500;
inline constexpr int kEditorHeight = 520;

/// Gives an empty editor object its background and all its controls.
ZSDisplays LayOutEditor(IGraphics& graphics, const ZSEngine& engine);
