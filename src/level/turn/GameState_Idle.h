#pragma once

#include "engine/base/Geometry.h"
#include "level/turn/GameState.h"

namespace game {

/// Waits for the player's move: hints at a possible move after a pause, lets the monster attack once and the heroine
/// fidget, and hands a board without a move to the reshuffle.
class GameState_Idle : public GameState {
public:
    explicit GameState_Idle(IGameStateDelegate* delegate);

    void stateStart() override;
    void update(float dt) override;
    /// Takes every touch; one on the board starts a drag.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

private:
    void processGameTouch(engine::Vec2 location);
    void highlightPossibleMoves();
    void stopHighlightingMoves();
    void chooseMonsterAttackDelay();

    float _hintTimer = 0.0f;
    float _monsterAttackTimer = 0.0f;
    /// 0 when the monster does not attack during this stay.
    float _monsterAttackDelay = 0.0f;
    float _boredomTimer = 0.0f;
    float _boredomDelay = 0.0f;
    bool _tutorialHintShown = false;
};

} // namespace game
