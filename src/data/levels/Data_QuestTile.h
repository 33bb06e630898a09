/*
 * Pairs a tile kind with the amount to collect, filled from values or from a JSON record.
 */
#pragma once

#include "core/enums/BoardEnums.h"
#include "data/JsonFwd.h"
#include "engine/base/Ref.h"

#include <cstdint>

namespace game {

/// The goal of collecting tiles of one kind.
class Data_QuestTile : public engine::Ref {
public:
    static Data_QuestTile* createWithValues(E_GAME_TILE tile, std::int16_t amount);

    bool initWithValues(E_GAME_TILE tile, std::int16_t amount);
    bool initWithJSONValue(const JsonValue& value);
    JsonValue getJSONValue(JsonAllocator& allocator) const;

    E_GAME_TILE getTile() const { return _tile; }
    void setTile(E_GAME_TILE tile) { _tile = tile; }
    // Signed so that it can hold Data_Quest::kNoFixedCount, which is -1, for a goal without a
    // fixed number.
    std::int16_t getAmount() const { return _amount; }
    void setAmount(std::int16_t amount) { _amount = amount; }

private:
    // Stays eNil on a newly constructed goal until an init method or setTile runs.
    E_GAME_TILE _tile = E_GAME_TILE::eNil;
    std::int16_t _amount = 0;
};

} // namespace game
