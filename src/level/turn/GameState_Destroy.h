#pragma once

#include "level/battle/IEncounterDelegate.h"
#include "level/particles/IParticleManagerDelegate.h"
#include "level/turn/GameState.h"

#include <map>
#include <vector>

namespace game {

class GameObject_Tile;
enum class E_SIDE : int;

/// Destroys the tiles that the board queued, with all that each of them affects around it, feeds the battle, the
/// goals and the score, and ends when every effect that it started has come back, or after a fail-safe time.
class GameState_Destroy : public GameState, public IParticleManagerDelegate, public IEncounterDelegate {
public:
    explicit GameState_Destroy(IGameStateDelegate* delegate);
    ~GameState_Destroy() override;

    void stateStart() override;
    void stateEnd() override;
    void update(float dt) override;

    /// Destroys one tile and its effects; a gear is collected only when allowed.
    void destroyTile(GameObject_Tile* tile, bool allowGear);
    /// The tiles that a power tile hits; none for any other tile.
    static std::vector<GameObject_Tile*> getTilesForPower(GameObject_Tile* tile, Manager_Grid* board);

    // The effects coming back.
    void onParticleFinished(GameObject_Tile* tile) override;
    void onBeamEffectFinished() override;

private:
    void startDamage();
    void destroyQueuedTiles();
    void endWhenNothingPending();

    // Each answers whether it handled the tile.
    bool destroyGear(GameObject_Tile* tile);
    void destroyBlack(GameObject_Tile* tile);
    void destroyOneBlack(GameObject_Tile* tile, E_SIDE side);
    void destroyCurrency(GameObject_Tile* tile);
    void destroyOneCurrency(GameObject_Tile* tile, E_SIDE side);
    bool destroyAnyTeleportsAround(GameObject_Tile* tile);
    bool destroyTeleport(GameObject_Tile* tile);
    void destroyIce(GameObject_Tile* tile);
    void destroyGoo(GameObject_Tile* tile);
    void destroyPowerTile(GameObject_Tile* tile);
    void destroyObstruction(GameObject_Tile* tile);
    bool destroyFlask(GameObject_Tile* tile);
    /// Empties the cell for a new tile and keeps the goo, ice or stone in it.
    void respawnKeepingObject(GameObject_Tile* tile);
    void flyFlaskToBigFlask(GameObject_Tile* tile);

    /// The cells that this pass's power tiles will report, as often as each will. A report from a pass that the
    /// fail-safe gave up would otherwise destroy whatever has come into the cell since.
    std::map<const GameObject_Tile*, int> _awaitedNotices;
    float _elapsed = 0.0f;
    bool _damageStarted = false;
    bool _destroyingDone = false;
    bool _running = false;
    int _pendingPowerEffects = 0;
    int _pendingBeamEffects = 0;
};

} // namespace game
