/*
 * Gives the yeti hand its random choice of animation and a box that ignores the pose.
 */
#include "animations/map/MapCreatures.h"

#include "engine/base/Random.h"

namespace game {

using namespace engine;

S_SPINE_ANIM Spine_MapCreatures_YetiHand::getMapAnimation() const
{
    using enum E_SPINE_ANIM_MAP_CREATURES_YETI_HAND;
    // Both ends can be drawn, so the two values must stay neighbours.
    return getAnimationNoEnum(Random::intBetween(toInt(eMain), toInt(eSecond)));
}

Rect Spine_MapCreatures_YetiHand::measureBoundingBox() const
{
    // Centred on the node: at (300, 200) the box starts at (250, 150).
    constexpr Size kSquare(100.0f, 100.0f);
    return {getPosition() - kSquare.center(), kSquare};
}

} // namespace game
