#pragma once

#include "core/enums/BoardEnums.h"
#include "data/JsonFwd.h"
#include "engine/base/Ref.h"

namespace game {

/// One cell of a level's starting board.
class Data_LevelTile : public engine::Ref {
public:
    /// A cell with a random tile and no object.
    static Data_LevelTile* createEmpty();

    bool initWithJSONValue(const JsonValue& value);
    JsonValue getJSONValue(JsonAllocator& allocator) const;

    // The setters keep the two consistent: an object that fills the cell and a tile displace each other.
    E_GAME_OBJECT_TYPE getProperty() const { return _property; }
    void setProperty(E_GAME_OBJECT_TYPE property);
    E_GAME_TILE getTile() const { return _tile; }
    void setTile(E_GAME_TILE tile);
    /// Whether the object leaves no room for a tile.
    bool getIsProgblematicProperty() const;

    int getBombTurnCount() const { return _bombTurnCount; }
    void setBombTurnCount(int bombTurnCount) { _bombTurnCount = bombTurnCount; }

private:
    E_GAME_OBJECT_TYPE _property = E_GAME_OBJECT_TYPE::eNoCell;
    E_GAME_TILE _tile = E_GAME_TILE::eNil;
    int _bombTurnCount = 0;
};

} // namespace game
