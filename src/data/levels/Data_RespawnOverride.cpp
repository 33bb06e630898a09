/*
 * Fills one tile's refill override from plain values or a JSON entry, and writes it back under the
 * same keys. Both ways in end in initWithTypeAndProbability, which replaces the tile and the list
 * together.
 */
#include "data/levels/Data_RespawnOverride.h"

#include "data/ContentJson.h"

namespace game {

using namespace content;

Data_RespawnOverride* Data_RespawnOverride::create(E_GAME_TILE tile, std::vector<float> probabilities)
{
    return engine::makeWith<Data_RespawnOverride>(&Data_RespawnOverride::initWithTypeAndProbability, tile,
                                                  std::move(probabilities));
}

bool Data_RespawnOverride::initWithTypeAndProbability(E_GAME_TILE tile, std::vector<float> probabilities)
{
    _tile = tile;
    _probability = std::move(probabilities);
    return true;
}

bool Data_RespawnOverride::initWithJSONValue(const JsonValue& value)
{
    // An entry whose P is no list is refused before either field changes, so the object keeps what
    // it held.
    const JsonValue& list = getMember(value, "P");
    if (!list.IsArray())
        return false;

    std::vector<float> probabilities;
    // The order matters: a probability's position stands for the number of such tiles so far.
    appendEach(probabilities, list, [](const JsonValue& number) { return engine::json::asFloat(number); });
    return initWithTypeAndProbability(getEnum<E_GAME_TILE>(value, "T"), std::move(probabilities));
}

JsonValue Data_RespawnOverride::getJSONValue(JsonAllocator& allocator) const
{
    JsonValue list = writeEach(_probability, allocator, [](float probability) { return JsonValue(probability); });
    return ObjectWriter(allocator).add("T", _tile).add("P", std::move(list)).finish();
}

} // namespace game
