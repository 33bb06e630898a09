#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/LayoutEnums.h"
#include "engine/nodes/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class ActionInterval;
}

namespace game {

/// How far and how wildly a piece of a broken tile flies.
enum class E_INTENSITY : int {
    eGentle = 0,
    eModerate = 1,
    eStrong = 2,
    eWild = 3,
};

/// A short sprite effect over a destroyed tile, which removes itself when it is over.
class TileEffect : public engine::Sprite {
public:
    static constexpr float kDefaultSeconds = 0.6f;

    // The effects of a tile type; null where it has none.
    static TileEffect* getTileEffectFotPowerTile(E_GAME_TILE type);
    /// Starts hidden.
    static TileEffect* getTileEffectFotCore(E_GAME_TILE type);
    /// The pieces that a plain colour breaks into.
    static TileEffect* getTileEffectFotBasicTile(E_GAME_TILE type);

    virtual void animate() {}

    float getDuration() const { return _duration; }
    E_GAME_TILE getTileType() const { return _tileType; }
    const std::vector<engine::RefPtr<engine::Sprite>>& getPieces() const { return _pieces; }

protected:
    virtual void initGUI() {}
    /// Adds the pieces "<name>Piece_01.png" and on.
    void initGUI(const std::string& name, int count);

    // Random motions, eased in, over the duration unless said.
    engine::ActionInterval* getRandomExplosionMove(E_INTENSITY intensity, E_CORNER corner, engine::Vec2 from,
                                                   float durationFactor) const;
    engine::ActionInterval* getRandomDropMove(int spread, int depth) const;
    engine::ActionInterval* getRandomRiseMove(int spread, int height) const;
    engine::ActionInterval* getRandomRotation(E_INTENSITY intensity) const;
    engine::ActionInterval* getRandomRotationLeft(int wild) const;
    engine::ActionInterval* getRandomRotationRight(int wild) const;
    engine::ActionInterval* getRandomEndScale() const;
    engine::ActionInterval* getFadeOut() const;

    std::vector<engine::RefPtr<engine::Sprite>> _pieces;
    float _duration = kDefaultSeconds;
    E_GAME_TILE _tileType = E_GAME_TILE::eNil;
};

/// The flash of a destroyed power tile: the frame animation of its colour.
class TileEffect_Power : public TileEffect {
public:
    static TileEffect_Power* createWithType(E_GAME_TILE type);
    bool initWithType(E_GAME_TILE type);
    void animate() override;
};

/// The puff of smoke under a broken tile.
class TileEffect_Core : public TileEffect {
public:
    static TileEffect_Core* createWithType(E_GAME_TILE type);
    bool initWithType(E_GAME_TILE type);
    void animate() override;
};

} // namespace game
