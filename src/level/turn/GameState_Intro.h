#pragma once

#include "engine/base/Ref.h"
#include "level/battle/IEncounterDelegate.h"
#include "level/turn/GameState.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class GameObject_Tile;
class IControllerSceneObjects;
class MotionStreakWithHeadAndTail;
class Spine_Animation;

/// A goal tile or object that the first monster carries in and throws to its cell.
struct S_Intro_TileThrowInfo {
    GameObject_Tile* tile = nullptr;
    engine::RefPtr<engine::Node> view;
    engine::Node* previousParent = nullptr;
    int previousZOrder = 0;
    Spine_Animation* skeleton = nullptr;
    float normalScale = 1.0f;
    bool isObject = false;
};

/// Brings the first monster in; it throws the goal tiles onto the board. The game begins once the monster has arrived,
/// every goal tile has landed and the goal indicators have shown themselves.
class GameState_Intro : public GameState, public IEncounterDelegate {
public:
    GameState_Intro(IGameStateDelegate* delegate, IControllerSceneObjects* sceneObjects);
    ~GameState_Intro() override;

    void stateStart() override;
    void stateEnd() override;
    void update(float dt) override;

    void onEncounterThrowStarted(Spine_Animation* skeleton, const std::string& bone) override;

private:
    bool checkState() const;
    void addThrowTilesAnimation(Spine_Animation* skeleton, const std::string& bone);
    void addThrowTileAnimation(GameObject_Tile* tile, engine::Node* view, bool isObject, Spine_Animation* skeleton,
                               const std::string& bone);
    void removeThrownTilesFromAnimation();
    void onSpawnFinished(const S_Intro_TileThrowInfo& info, MotionStreakWithHeadAndTail* streak);
    /// Without a monster to carry them, the goal tiles simply show in their cells.
    void showTilesInPlace();

    IControllerSceneObjects* _sceneObjects = nullptr;
    std::vector<GameObject_Tile*> _tilesToThrow;
    /// In the order of the tiles to throw, so that one seed gives one game.
    std::vector<S_Intro_TileThrowInfo> _throws;
    /// The monster whose events the state listens to.
    engine::RefPtr<Spine_Animation> _thrower;
    bool _carried = false;
    bool _running = false;
};

} // namespace game
