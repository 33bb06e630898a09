/*
 * Turns a position along a scrolling axis into a cell's place on its strip, either flat or as on a
 * wheel. Vertical positions grow downwards while node y grows upwards, hence the sign change in
 * fingerToAxis() and the subtraction from the height in placeFlat().
 */
#include "gui/scrolling/ScrollMotion.h"

#include "engine/scene/Node.h"

namespace game::scrolling {

using namespace engine;

namespace {

/// The share of the view, at either end, in which cells are pulled inwards.
constexpr float kWheelRim = 0.2f;
constexpr float kWheelFarRim = 0.8f;
constexpr float kSmallestWheelScale = 0.2f;

// Gives 1 at the start of the view, 0 between the rims and -1 at the end: progress 0.1 gives 0.5,
// and 0.9 gives -0.5.
float pullInwards(float progress)
{
    if (progress <= kWheelRim)
        return (kWheelRim - progress) / kWheelRim;
    return progress >= kWheelFarRim ? (kWheelFarRim - progress) / kWheelRim : 0.0f;
}

} // namespace

float along(E_SCROLL_DIRECTION direction, Vec2 vector)
{
    switch (direction) {
    case E_SCROLL_DIRECTION::eHorizontal: return vector.x;
    case E_SCROLL_DIRECTION::eVertical: return vector.y;
    default: return 0.0f;
    }
}

float along(E_SCROLL_DIRECTION direction, Size size)
{
    return along(direction, size.toVec2());
}

float fingerToAxis(E_SCROLL_DIRECTION direction, float movement)
{
    return direction == E_SCROLL_DIRECTION::eHorizontal ? movement : -movement;
}

void placeFlat(Node& cell, const Node& strip, E_SCROLL_DIRECTION direction, float center)
{
    const Size size = strip.getContentSize();
    cell.setPosition(direction == E_SCROLL_DIRECTION::eHorizontal ? Vec2(center, size.height / 2)
                                                                  : Vec2(size.width / 2, size.height - center));
    cell.setScale(1.0f);
}

void placeOnWheel(Node& cell, const Node& strip, E_SCROLL_DIRECTION direction, const WheelPlace& place)
{
    // 1 in the middle and 0 at either end: progress 0.25 gives 0.5. With 7 cells in sight, that
    // cell gets z-order 1 and the middle one 3.
    const float nearness = 1.0f - 2.0f * std::abs(0.5f - place.progress);
    placeFlat(cell, strip, direction, place.center + pullInwards(place.progress) * place.viewLength / 2);
    // Must follow placeFlat(), which sets the scale to 1. Cells within a tenth of the view from an
    // end vanish.
    cell.setScale(nearness < kSmallestWheelScale ? 0.0f : nearness);
    cell.setLocalZOrder(static_cast<int>(nearness * static_cast<float>(place.cellsInSight) / 2));
}

} // namespace game::scrolling
