#pragma once

#include "core/enums/BoardEnums.h"
#include "core/utils/RectI.h"
#include "engine/nodes/Sprite.h"

namespace game {

/// The picture of an object that lies hidden under a block of stones.
class GameHiddenObject : public engine::Sprite {
public:
    static GameHiddenObject* create(const RectI& cells, E_GAME_OBJECT_TYPE type, bool turned);
    bool initWithCells(const RectI& cells, E_GAME_OBJECT_TYPE type, bool turned);

    void setSizeAndPos(float tileSize, engine::Vec2 centre);

    const RectI& getCells() const { return _cells; }
    E_GAME_OBJECT_TYPE getObjectType() const { return _type; }
    bool isTurned() const { return _turned; }

private:
    RectI _cells;
    E_GAME_OBJECT_TYPE _type = E_GAME_OBJECT_TYPE::eNoCell;
    bool _turned = false;
};

} // namespace game
