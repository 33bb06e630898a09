/*
 * Chooses a beam picture for a tile and builds a trail from it that is 40 wide and fades in 0.2 s.
 * The tile is read at once, so it must not be null.
 */
#include "level/effects/ThrowTrail.h"

#include "core/translators/EnumTranslators.h"
#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"
#include "level/board/GameObject_Tile.h"
#include "level/effects/MotionStreakWithHeadAndTail.h"

#include <string>

namespace game {

using namespace engine;

namespace {

constexpr float kTrailFadeSeconds = 0.2f;
constexpr float kTrailMinSegment = 1.0f;
constexpr float kTrailStroke = 40.0f;
constexpr Color3B kTileTrailColour{128, 128, 128};

} // namespace

MotionStreakWithHeadAndTail* createThrowTrail(const GameObject_Tile* tile, bool tileFlies)
{
    std::string picture = EnumTranslators::E_GAME_OBJECT_TYPE_BeamEffect(tile->getObjectType());
    // White leaves the picture's colours as they are; only the tile's own beam is darkened to
    // grey.
    Color3B colour = kWhite;
    if (picture.empty() && tileFlies) {
        picture = EnumTranslators::E_GAME_TILE_QuestBeamEffect(tile->getTileType());
        colour = kTileTrailColour;
    }
    if (picture.empty())
        return nullptr;
    MotionStreakWithHeadAndTail* trail = MotionStreakWithHeadAndTail::createWithSpriteFrameName(
        kTrailFadeSeconds, kTrailMinSegment, kTrailStroke, colour, picture);
    // Naming a picture is not enough: if the frame cache lacks it, the trail is null and is
    // returned as such.
    if (trail)
        trail->setBlendFunc(kBlendPremultiplied);
    return trail;
}

} // namespace game
