#pragma once

#include <cstdint>

/// The way that a control is dragged, or that its parts are lined up.
enum class EDirection : int32_t { Vertical, Horizontal };
