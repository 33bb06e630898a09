/*
 * Pairs a tile kind with its refill probability, plus a flag that the init methods derive from the
 * kind.
 */
#pragma once

#include "core/enums/BoardEnums.h"
#include "data/JsonFwd.h"
#include "engine/base/Ref.h"

namespace game {

/// A kind of tile that refills the board, and how often.
class Data_Respawn : public engine::Ref {
public:
    static Data_Respawn* create(E_GAME_TILE tile, float probability);

    bool initWithTypeAndProbability(E_GAME_TILE tile, float probability);
    bool initWithJSONValue(const JsonValue& value);
    JsonValue getJSONValue(JsonAllocator& allocator) const;

    float getProbability() const { return _probability; }
    void setProbability(float probability) { _probability = probability; }
    E_GAME_TILE getTile() const { return _tile; }
    // Changes the tile alone; the static flag keeps its value, because only the init methods
    // derive it.
    void setTile(E_GAME_TILE tile) { _tile = tile; }
    /// Set for the currency tiles.
    bool getStaticProbability() const { return _staticProbability; }
    // Data_LevelDetail::getRespawnsDeepCopy calls this after create, so that the copy's flag
    // matches its source.
    void setStaticProbability(bool staticProbability) { _staticProbability = staticProbability; }

private:
    float _probability = 0.0f;
    E_GAME_TILE _tile = E_GAME_TILE::eNil;
    bool _staticProbability = false;
};

} // namespace game
