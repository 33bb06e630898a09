/*
 * Reads and writes the settings of one throw as JSON, and handles what changes in play: a bomb's
 * colour and the turn counters. The counters are neither stored in the JSON nor compared. Loading
 * leaves them alone too, so a new spawn's next turn stays 0 until restart or the setter changes
 * it.
 */
#include "data/levels/Data_Spawn.h"

#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "data/ContentJson.h"

namespace game {

using namespace content;

Data_Spawn* Data_Spawn::create(E_GAME_TILE tile, E_GAME_OBJECT_TYPE property)
{
    auto* spawn = engine::makeAutoreleased<Data_Spawn>();
    spawn->_tile = tile;
    spawn->_property = property;
    return spawn;
}

bool Data_Spawn::initWithJSONValue(const JsonValue& value)
{
    if (value.IsNull())
        return false;

    _property = getEnum(value, "P", E_GAME_OBJECT_TYPE::eNoCell);
    _tile = getEnum<E_GAME_TILE>(value, "T");
    _threshold = getUnsigned(value, "TH");
    _amount = getUnsigned(value, "A");
    _bombTurnCount = getInt(value, "CD");

    // The range is an object of its own, so its T is the upper bound, while T one level up is the
    // tile.
    const JsonValue& range = getMember(value, "TR");
    _rangeFrom = getInt(range, "F");
    _rangeTo = getInt(range, "T");
    return true;
}

JsonValue Data_Spawn::getJSONValue(JsonAllocator& allocator) const
{
    ObjectWriter spawn(allocator);
    spawn.add("P", _property).add("T", _tile).add("TH", _threshold).add("A", _amount).add("CD", _bombTurnCount);
    spawn.add("TR", ObjectWriter(allocator).add("F", _rangeFrom).add("T", _rangeTo).finish());
    return spawn.finish();
}

bool Data_Spawn::isSameThrow(const Data_Spawn& other) const
{
    return _property == other._property && _tile == other._tile && _amount == other._amount &&
           _threshold == other._threshold && _rangeFrom == other._rangeFrom && _rangeTo == other._rangeTo &&
           _bombTurnCount == other._bombTurnCount;
}

void Data_Spawn::randomizeBomb()
{
    if (isBomb(_tile))
        _tile = EnumTranslators::E_GAME_TILE_RandomBombTile();
}

void Data_Spawn::restart()
{
    _lastProcessed = 0;
    // Both bounds must be 0 or more here, since the cast would turn -1 into a huge unsigned
    // number.
    _nextToProcess = MathUtils::getRandomUint(static_cast<unsigned>(_rangeFrom), static_cast<unsigned>(_rangeTo));
}

} // namespace game
