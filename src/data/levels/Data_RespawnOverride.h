#pragma once

#include "core/enums/BoardEnums.h"
#include "data/JsonFwd.h"
#include "engine/base/Ref.h"

#include <utility>
#include <vector>

namespace game {

/// A tile's refill probabilities, one for each number of such tiles so far.
class Data_RespawnOverride : public engine::Ref {
public:
    static Data_RespawnOverride* create(E_GAME_TILE tile, std::vector<float> probabilities);

    bool initWithTypeAndProbability(E_GAME_TILE tile, std::vector<float> probabilities);
    /// Fails for an entry without a list of probabilities.
    bool initWithJSONValue(const JsonValue& value);
    JsonValue getJSONValue(JsonAllocator& allocator) const;

    std::vector<float> getProbability() const { return _probability; }
    void setProbability(std::vector<float> probability) { _probability = std::move(probability); }
    E_GAME_TILE getTile() const { return _tile; }
    void setTile(E_GAME_TILE tile) { _tile = tile; }

private:
    std::vector<float> _probability;
    E_GAME_TILE _tile = E_GAME_TILE::eNil;
};

} // namespace game
