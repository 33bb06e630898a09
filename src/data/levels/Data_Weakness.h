#pragma once

#include "core/enums/BoardEnums.h"
#include "data/JsonFwd.h"
#include "engine/base/Ref.h"

namespace game {

/// How much a tile colour hurts a monster: a multiplier above 1 is a weakness, one below 1 a resistance.
class Data_Weakness : public engine::Ref {
public:
    bool initWithJSONValue(const JsonValue& value);
    JsonValue getJSONValue(JsonAllocator& allocator) const;

    E_GAME_TILE getTile() const { return _tile; }
    float getMultiplier() const { return _multiplier; }

private:
    E_GAME_TILE _tile = E_GAME_TILE::eNil;
    float _multiplier = 0.0f;
};

/// The order of a monster's weaknesses: the largest multiplier first.
bool weaknesCompare(const Data_Weakness* a, const Data_Weakness* b);

} // namespace game
