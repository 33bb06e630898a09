#pragma once

#include "level/turn/GameState.h"

namespace game {

/// Holds the board while a step of a level's tutorial is shown. A tap closes the message and ends the state; the
/// booster tutorial's own steps ignore taps and end when the tutorial moves on.
class GameState_MiniTutorial : public GameState {
public:
    /// After this long, a message that closes by itself goes.
    static constexpr float kAutoCloseSeconds = 4.5f;

    explicit GameState_MiniTutorial(IGameStateDelegate* delegate);

    void stateStart() override;
    void update(float dt) override;
    /// Never takes the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void tutorialNextStep() override;
    void skipTutorial() override;

private:
    void showBoosterPower();
    /// The message goes, except the one of the power tile's first move, and the state ends towards the step's next.
    void closeMessage();
    void tutorialEnd();

    bool _autoClose = false;
    float _timer = 0.0f;
};

} // namespace game
