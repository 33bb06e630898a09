/*
 * Reads one background decoration from its map: name and position have to be there, the anchor may
 * be left out.
 */
#include "data/worlds/Data_WorldBackgroundItems.h"

#include "data/ContentValues.h"

namespace game {

using namespace content;
using namespace engine;

Data_WorldBackgroundItems* Data_WorldBackgroundItems::createWithValueMap(const ValueMap& map)
{
    return makeWith<Data_WorldBackgroundItems>(&Data_WorldBackgroundItems::initWithValueMap, map);
}

bool Data_WorldBackgroundItems::initWithValueMap(const ValueMap& map)
{
    if (!hasKeys(map, {"PosX", "PosY", "SpriteFrameName"}))
        return false;

    _spriteFrameName = map.at("SpriteFrameName").asString();
    _posX = map.at("PosX").asFloat();
    _posY = map.at("PosY").asFloat();
    // The fallback is the field's own 0.5, so a decoration without anchor keys is centred on its
    // position.
    _anchorX = valueOr(map, "AnchorX", _anchorX).asFloat();
    _anchorY = valueOr(map, "AnchorY", _anchorY).asFloat();
    return true;
}

} // namespace game
