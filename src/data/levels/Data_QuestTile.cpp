/*
 * Builds a tile goal from given values or from a JSON record. Both ways end in initWithValues, so
 * the fields are set in one place.
 */
#include "data/levels/Data_QuestTile.h"

#include "data/ContentJson.h"

namespace game {

using namespace content;

Data_QuestTile* Data_QuestTile::createWithValues(E_GAME_TILE tile, std::int16_t amount)
{
    return engine::makeWith<Data_QuestTile>(&Data_QuestTile::initWithValues, tile, amount);
}

bool Data_QuestTile::initWithValues(E_GAME_TILE tile, std::int16_t amount)
{
    _tile = tile;
    _amount = amount;
    return true;
}

bool Data_QuestTile::initWithJSONValue(const JsonValue& value)
{
    // The null test short-circuits, so a null record fails before its members are looked up or the
    // fields change.
    return !value.IsNull() &&
           initWithValues(getEnum<E_GAME_TILE>(value, "T"), static_cast<std::int16_t>(getInt(value, "A")));
}

JsonValue Data_QuestTile::getJSONValue(JsonAllocator& allocator) const
{
    return ObjectWriter(allocator).add("T", _tile).add("A", _amount).finish();
}

} // namespace game
