#pragma once

#include <cstdint>

/// The buttons and modifier keys held during a mouse event. The middle button sets neither `left`
/// nor `right`.
struct IMouseKeys {
  bool left = false;
  bool right = false;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

/// The keys that controls are offered. Digits and letters run on from Digit0 and LetterA.
enum class EKeyCode : int32_t {
  Space,
  Up,
  Down,
  Left,
  Right,
  Digit0,
  Digit9 = Digit0 + 9,
  LetterA,
  LetterZ = LetterA + 25,
};
