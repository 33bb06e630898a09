/*
 * Keeps the block of cells, the type and the turn of a hidden object, and fits its picture to that
 * block once the grid supplies the tile size and centre.
 */
#include "level/board/GameHiddenObject.h"

#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"

namespace game {

using namespace engine;

namespace {

constexpr float kShareOfTile = 0.8f;
constexpr float kTurnedAngle = 90.0f;

} // namespace

GameHiddenObject* GameHiddenObject::create(const RectI& cells, E_GAME_OBJECT_TYPE type, bool turned)
{
    return makeWith<GameHiddenObject>(&GameHiddenObject::initWithCells, cells, type, turned);
}

bool GameHiddenObject::initWithCells(const RectI& cells, E_GAME_OBJECT_TYPE type, bool turned)
{
    _cells = cells;
    _type = type;
    _turned = turned;
    // A type without a picture still gives a valid object, only with no frame set.
    if (const std::string frame = EnumTranslators::E_GAME_OBJECT_TYPE_Sprite(type).file; !frame.empty())
        setSpriteFrame(frame);
    return true;
}

void GameHiddenObject::setSizeAndPos(float tileSize, Vec2 centre)
{
    Size size(static_cast<float>(_cells.width) * tileSize * kShareOfTile,
              static_cast<float>(_cells.height) * tileSize * kShareOfTile);
    if (_turned) {
        setRotation(kTurnedAngle);
        // The size applies before the turn. A block of 1 x 2 with tiles of 100 needs 80 x 160, so
        // the unturned picture is fitted to 160 x 80.
        std::swap(size.width, size.height);
    }
    GlobalMethods::sizeToFit(this, size);
    setPosition(centre);
}

} // namespace game
