/*
 * Holds the object and the tile of one cell and keeps them compatible. Both setters rely on
 * getIsProgblematicProperty, so whichever of the two was set last wins. Loading from JSON writes
 * the fields directly, without that adjustment.
 */
#include "data/levels/Data_LevelTile.h"

#include "data/ContentJson.h"

#include <algorithm>

namespace game {

using namespace content;

Data_LevelTile* Data_LevelTile::createEmpty()
{
    auto* cell = engine::makeAutoreleased<Data_LevelTile>();
    cell->_property = E_GAME_OBJECT_TYPE::eNil;
    cell->_tile = E_GAME_TILE::eRandom;
    return cell;
}

bool Data_LevelTile::initWithJSONValue(const JsonValue& value)
{
    if (value.IsNull())
        return false;

    _tile = getEnum<E_GAME_TILE>(value, "T");
    // Level files hold the object as an integer or as a real.
    _property = static_cast<E_GAME_OBJECT_TYPE>(std::max(engine::json::getInt(value, "P"), 0));
    return true;
}

JsonValue Data_LevelTile::getJSONValue(JsonAllocator& allocator) const
{
    return ObjectWriter(allocator).add("P", _property).add("T", _tile).finish();
}

void Data_LevelTile::setProperty(E_GAME_OBJECT_TYPE property)
{
    // The setter never stores eNoCell; it becomes eNil, a cell without an object.
    _property = property == E_GAME_OBJECT_TYPE::eNoCell ? E_GAME_OBJECT_TYPE::eNil : property;
    // Setting eNoTile clears the tile to eNil. Setting eNil afterwards gives the cell a random
    // tile, while a tile that was already chosen stays.
    if (getIsProgblematicProperty())
        _tile = E_GAME_TILE::eNil;
    else if (_tile == E_GAME_TILE::eNil)
        _tile = E_GAME_TILE::eRandom;
}

void Data_LevelTile::setTile(E_GAME_TILE tile)
{
    _tile = tile;
    // Clearing the tile leaves the object alone, since nothing then competes for the cell.
    if (tile != E_GAME_TILE::eNil && getIsProgblematicProperty())
        _property = E_GAME_OBJECT_TYPE::eNil;
}

bool Data_LevelTile::getIsProgblematicProperty() const
{
    return _property == E_GAME_OBJECT_TYPE::eNoTile || _property == E_GAME_OBJECT_TYPE::eDeliveryPlace ||
           isDestroyableTeleport(_property);
}

} // namespace game
