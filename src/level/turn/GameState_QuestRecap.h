#pragma once

#include "engine/base/Ref.h"
#include "level/turn/GameState.h"

namespace engine {
class EventDispatcher;
class TouchListener;
} // namespace engine

namespace game {

/// Shows the level's goals while the heroine walks in, until the player touches the screen or some seconds pass.
class GameState_QuestRecap : public GameState {
public:
    explicit GameState_QuestRecap(IGameStateDelegate* delegate);
    ~GameState_QuestRecap() override;

    void stateStart() override;
    void stateEnd() override;
    void update(float dt) override;
    /// Listens for the first touch once the goals dialog is up.
    void onAfterShow(engine::Node* dialog) override;

private:
    void spawnDuvAndStartGame();
    void touchListenerAdd();
    void touchListenerRemove();

    bool _waiting = true;
    float _timer = 0.0f;
    engine::RefPtr<engine::TouchListener> _touchListener;
    /// The director's, which outlives the state.
    engine::EventDispatcher* _dispatcher = nullptr;
};

} // namespace game
