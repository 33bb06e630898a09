#pragma once

#include "level/turn/GameState.h"

namespace game {

/// Closes a turn: lets the monster throw first, counts the bombs down, and chooses between the next move and the end
/// of the level. A bomb that goes off rings for a while before the level ends.
class GameState_EndOfTurn : public GameState {
public:
    explicit GameState_EndOfTurn(IGameStateDelegate* delegate);

    void stateStart() override;
    void update(float dt) override;

private:
    /// From the calmest to the most urgent; each has its sound.
    enum class BombAlarm : int {
        eNil = 0,
        eTick = 1,
        eTwoTurnsLeft = 2,
        eOneTurnLeft = 3,
        eExploded = 4,
    };

    /// Counts every bomb down and answers with the most urgent alarm among them.
    BombAlarm countBombsDown();
    void animateBombExposion();
    void onAnimateBombExposionEnd();

    bool _explosionRunning = false;
    float _explosionTimer = 0.0f;
    unsigned _bombSound = 0;
};

} // namespace game
