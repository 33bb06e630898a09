#pragma once

#include "core/enums/EnumValue.h"

namespace game {

/// A place inside a rectangle.
enum class E_CORNER : int {
    eNil = 0,
    eBottomRight = 1,
    eBottomLeft = 2,
    eTopRight = 3,
    eTopLeft = 4,
    eMiddleLeft = 5,
    eMiddleTop = 6,
    eMiddleRight = 7,
    eMiddleBottom = 8,
};

/// A side of a node.
enum class E_SIDE : int {
    eNil = 0,
    eLeft = 1,
    eRight = 2,
    eCenter = 3, ///< On the node itself.
    eAbove = 4,
    eBelow = 5,
};

/// The axis along which a list scrolls or a board line slides.
enum class E_SCROLL_DIRECTION : int {
    eNil = 0,
    eHorizontal = 1,
    eVertical = 2,
    eBoth = 3,
};

} // namespace game
