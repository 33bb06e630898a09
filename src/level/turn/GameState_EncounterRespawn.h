#pragma once

#include "core/enums/BoardEnums.h"
#include "engine/base/Ref.h"
#include "level/battle/IEncounterDelegate.h"
#include "level/turn/GameState.h"

#include <cstdint>
#include <map>

namespace engine {
class Node;
}

namespace game {

class GameObject_Tile;
class IControllerSceneObjects;
class MotionStreakWithHeadAndTail;

/// A view that flies from the monster to its cell, and where it came from.
struct S_ER_TileThrowInfo {
    GameObject_Tile* tile = nullptr;
    engine::RefPtr<engine::Node> view;
    engine::Node* previousParent = nullptr;
    int previousZOrder = 0;
};

/// Lets the monster throw the tiles and objects that it has queued onto the board.
class GameState_EncounterRespawn : public GameState, public IEncounterDelegate {
public:
    GameState_EncounterRespawn(IGameStateDelegate* delegate, IControllerSceneObjects* sceneObjects);

    void stateStart() override;
    void stateEnd() override;

private:
    void throwSpawns();
    void animateTileSpawn(GameObject_Tile* tile, E_GAME_OBJECT_TYPE property);
    MotionStreakWithHeadAndTail* createMotionStreakEffect(GameObject_Tile* tile, engine::Node* view);
    void onSpawnFinished(const S_ER_TileThrowInfo& info, MotionStreakWithHeadAndTail* streak);

    std::uint16_t _pendingThrows = 0;
    /// Keyed by the flying view.
    std::map<engine::Node*, S_ER_TileThrowInfo> _throws;
    IControllerSceneObjects* _sceneObjects = nullptr;
};

} // namespace game
