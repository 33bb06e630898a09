#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/LayoutEnums.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class Node;
class ParticleSystem;
} // namespace engine

namespace game {

class GameGrid;
class GameObject_Tile;
class IParticleManagerDelegate;

/// Shows what the board leaves behind when its tiles and objects are destroyed: a burst for each kind, and for a power
/// tile its flash, its beams, and a late notice for each tile that it hits.
class Manager_Particle : public engine::Ref {
public:
    using Cells = std::vector<GameObject_Tile*>;

    static Manager_Particle* create();
    bool init() { return true; }

    /// The view is not held.
    void setGameGrid(GameGrid* view) { _view = view; }
    GameGrid* getGameGrid() const { return _view; }
    void setDelegate(IParticleManagerDelegate* delegate) { _delegate = delegate; }
    IParticleManagerDelegate* getDelegate() const { return _delegate; }

    /// From the preloaded definition; one that was not preloaded gives a system that is over at once.
    static engine::ParticleSystem* createParticleWithType(E_PARTICLE_TYPE type);

    // A burst at the cell.
    void destroyBasicTile(GameObject_Tile* tile);
    void destroyBlackTile(GameObject_Tile* tile);
    void destroyIceTile(GameObject_Tile* tile);
    void destroyGearTile(GameObject_Tile* tile);
    void destroyFlaskTile(GameObject_Tile* tile);
    void destroyGooTile(GameObject_Tile* tile);
    void destroyBombTile(GameObject_Tile* tile);
    void destroyTeleportTile(GameObject_Tile* tile);

    // A power tile and the cells it hits; each gives the number of notices that will follow.
    int destroyPinkPowerTile(GameObject_Tile* tile, const Cells& reach);
    int destroyGreenPowerTile(GameObject_Tile* tile, const Cells& reach);
    int destroyBluePowerTile(GameObject_Tile* tile, const Cells& reach);
    int destroyYellowPowerTile(GameObject_Tile* tile, const Cells& reach);
    /// The orange power tile.
    int destroyRedPowerTile(GameObject_Tile* tile, const Cells& reach);

    // Notices. They run on the cell, which outlives any effect.
    void notifyTileAfterDelay(GameObject_Tile* tile, float delay);
    /// Passes a cell on to the delegate; anything else, or a notice without a delegate, is dropped.
    void onParticleFinished(engine::Node* node);

    // Effects that nothing in the game asks for yet.
    /// The pieces that a plain colour tile breaks into, over a puff of smoke.
    void adddBasicTileAnimation(GameObject_Tile* tile);
    void adddPowerTileAnimation(GameObject_Tile* tile);
    void adddOnTileParticle(GameObject_Tile* tile, E_PARTICLE_TYPE type, float unused);
    /// One beam from the cell to `coordinate` on the side's axis, `index` cells away in 0.1 s per cell.
    void spawnPowerArrow(GameObject_Tile* tile, E_GAME_TILE type, E_SIDE side, float coordinate, int index);

private:
    void addBurst(GameObject_Tile* tile, E_PARTICLE_TYPE type);
    void addPowerFlash(GameObject_Tile* tile);
    int notifyAll(const Cells& reach, float delay);
    int chargeAndNotifyAll(GameObject_Tile* tile, const Cells& reach);
    int destroyLinePowerTile(GameObject_Tile* tile, const Cells& reach, bool alongRow);
    void addBeam(GameObject_Tile* tile, E_GAME_TILE type, E_SIDE side, engine::Vec2 to, int cells);

    GameGrid* _view = nullptr;
    IParticleManagerDelegate* _delegate = nullptr;
};

} // namespace game
