#pragma once

#include "engine/base/Geometry.h"
#include "level/turn/GameState.h"

#include <cstdint>
#include <set>
#include <vector>

namespace game {

class GameObject_Tile;
class IControllerSceneObjects;
class MotionStreakWithHeadAndTail;
struct S_GROUP_MATCH;

/// Refills the board after a destruction, in phases that each wait for their animations: the power tiles earned, the
/// tiles that fall into the holes, new tiles for the rest with the spreading of skulls, and in the bonus phase at the
/// end of a won level the turns left thrown onto the board as power tiles.
class GameState_Respawn : public GameState {
public:
    GameState_Respawn(IGameStateDelegate* delegate, IControllerSceneObjects* sceneObjects);

    void stateStart() override;
    void stateEnd() override;
    /// Forces a phase on when its animations have not come back in time.
    void update(float dt) override;

    /// Whether a new tile in the cell may complete a line.
    bool isCascading(GameObject_Tile* cell) const;

private:
    enum class Phase : int {
        eNil = 0,
        ePowerSpawns = 1,
        eDrops = 2,
        eSpawns = 3,
    };

    // The phases.
    void spawnPowerTiles();
    void spawnFivePlusPowerTiles(const S_GROUP_MATCH& group);
    void spawnBigFlaskPowerTiles();
    void dropAnyPossibleTiles();
    void onDropFinished();
    /// Skulls spread only onto the places that stood before the refill.
    void spreadBlack(const std::vector<GameObject_Tile*>& places);
    void onSpawnFinished();
    void throwBonusTiles();

    // Falling.
    /// Brings the nearest tile above that can fall into the empty cell.
    bool dropToTileIfPossible(GameObject_Tile* cell, float delay);
    bool canGearDropToTile(GameObject_Tile* gear, GameObject_Tile* cell) const;

    // Animations.
    void animateTileSpawn(GameObject_Tile* cell, bool countPending, bool withCallback);
    void animateTileDrop(GameObject_Tile* from, GameObject_Tile* to, float delay);
    void onTileLanded(GameObject_Tile* cell, unsigned pass);
    void onTileSpawned(unsigned pass);
    void onPowerTileSpawned(unsigned pass);
    /// Whether a call-back of that pass still counts: one that comes after the fail-safe has moved on does not.
    bool isCurrentPass(unsigned pass) const { return _running && pass == _pass; }
    void startPhase(Phase phase);
    void animatePowerSpawnFromFlask(engine::Vec2 from, GameObject_Tile* to);
    void animatePowerSpawnFromFivePlus(GameObject_Tile* from, GameObject_Tile* to);
    void animatePowerFlight(engine::Vec2 from, GameObject_Tile* to, float growSeconds, float flySeconds);
    void animateTileSpawnEndGame(GameObject_Tile* cell, float& delay);
    void onSpawnFinishedPowerTile(MotionStreakWithHeadAndTail* streak, unsigned pass);
    void onSpawnFinishedEndGamePowerTile(GameObject_Tile* cell);

    IControllerSceneObjects* _sceneObjects = nullptr;
    std::uint16_t _pendingDrops = 0;
    std::uint16_t _pendingSpawns = 0;
    std::uint16_t _pendingPowerSpawns = 0;
    bool _bonusMessageShown = false;
    bool _endAnimationStarted = false;
    bool _bonusThrown = false;
    /// A falling gear has given its teleport back.
    bool _teleportsChanged = false;
    float _phaseTimer = 0.0f;
    Phase _phase = Phase::eNil;
    /// Counts the phases, so that late call-backs can be told apart.
    unsigned _pass = 0;
    /// The cells that a power tile flies to in this visit.
    std::set<GameObject_Tile*> _powerTargets;
    bool _running = false;
};

} // namespace game
