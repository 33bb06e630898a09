/*
 * Builds refill entries from values or JSON, both through initWithTypeAndProbability, so currency
 * tiles get their flag either way.
 */
#include "data/levels/Data_Respawn.h"

#include "data/ContentJson.h"

namespace game {

using namespace content;

Data_Respawn* Data_Respawn::create(E_GAME_TILE tile, float probability)
{
    return engine::makeWith<Data_Respawn>(&Data_Respawn::initWithTypeAndProbability, tile, probability);
}

bool Data_Respawn::initWithTypeAndProbability(E_GAME_TILE tile, float probability)
{
    _tile = tile;
    _probability = probability;
    // Only raises the flag; for other tiles it is left as it was.
    if (isCurrencyTile(tile))
        _staticProbability = true;
    return true;
}

bool Data_Respawn::initWithJSONValue(const JsonValue& value)
{
    return !value.IsNull() && initWithTypeAndProbability(getEnum<E_GAME_TILE>(value, "T"), getFloat(value, "P"));
}

JsonValue Data_Respawn::getJSONValue(JsonAllocator& allocator) const
{
    // The static flag is not written, as reading derives it from the tile.
    return ObjectWriter(allocator).add("T", _tile).add("P", _probability).finish();
}

} // namespace game
