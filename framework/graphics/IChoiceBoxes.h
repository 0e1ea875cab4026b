#pragma once

#include <optional>
#include <vector>

#include "framework/graphics/IBox.h"

/// The places where a control's choices are clicked. They share the range 0..1 in equal steps.
using IChoiceBoxes = std::vector<IBox>;

/// The normalised value of the first choice that holds the point.
std::optional<double> ChoiceValueAt(const IChoiceBoxes& boxes, int x, int y);
