/*
 * Moves a monster's tile multiplier between JSON and memory, and orders such entries.
 */
#include "data/levels/Data_Weakness.h"

#include "data/ContentJson.h"

namespace game {

using namespace content;

bool Data_Weakness::initWithJSONValue(const JsonValue& value)
{
    if (value.IsNull())
        return false;

    _tile = getEnum<E_GAME_TILE>(value, "T");
    _multiplier = getFloat(value, "M");
    return true;
}

JsonValue Data_Weakness::getJSONValue(JsonAllocator& allocator) const
{
    return ObjectWriter(allocator).add("T", _tile).add("M", _multiplier).finish();
}

bool weaknesCompare(const Data_Weakness* a, const Data_Weakness* b)
{
    // The strict comparison gives false both ways for equal multipliers, as the standard sorts
    // demand; 2.0 comes before 1.5.
    return a->getMultiplier() > b->getMultiplier();
}

} // namespace game
