/*
 * Maps a clicked point to a choice's value.
 */
#include "framework/graphics/IChoiceBoxes.h"

std::optional<double> ChoiceValueAt(const IChoiceBoxes& boxes, int x, int y) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i].Contains(x, y)) continue;
    // Index 2 of 5 boxes gives 2 / 4 = 0.5. A lone box would divide by zero.
    return i == 0 ? 0.0 : static_cast<double>(i) / static_cast<double>(boxes.size() - 1);
  }
  return std::nullopt;
}
