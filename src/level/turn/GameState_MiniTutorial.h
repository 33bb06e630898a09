#pragma once

#include "level/turn/GameState.h"

namespace game {

/// Holds the board while a step of a level's tutorial is shown.
// PENDING: the steps of the booster tutorial, the timer that closes a message, and skipping.
class GameState_MiniTutorial : public GameState {
public:
    explicit GameState_MiniTutorial(IGameStateDelegate* delegate);

    void stateStart() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void tutorialNextStep() override;
    void skipTutorial() override;

private:
    void tutorialEnd();

    bool _autoClose = false;
    float _timer = 0.0f;
};

} // namespace game
