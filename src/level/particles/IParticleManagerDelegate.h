#pragma once

namespace game {

class GameObject_Tile;

/// Told when the effect of a destroyed power tile has reached a tile that it hits.
class IParticleManagerDelegate {
public:
    virtual ~IParticleManagerDelegate() = default;

    virtual void onParticleFinished(GameObject_Tile* tile) = 0;
};

} // namespace game
