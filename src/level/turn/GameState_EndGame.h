#pragma once

#include "core/enums/LevelEnums.h"
#include "level/battle/IEncounterDelegate.h"
#include "level/turn/GameState.h"

namespace game {

/// Ends the level: the banner of a won level, the hand-over to the bonus phase, the result of the out-of-moves offer,
/// the animations of a win or a loss, and the final report to the level screen.
class GameState_EndGame : public GameState, public IEncounterDelegate {
public:
    explicit GameState_EndGame(IGameStateDelegate* delegate);
    ~GameState_EndGame() override;

    void stateStart() override;
    void stateEnd() override;
    void update(float dt) override;
    void turnsChanged(E_TURN_END_GAME result) override;

    void onEncounterDidFinishEndGameAnimation() override;

private:
    enum class Phase : int {
        eNil = 0,
        eWaitingForBanner = 1,
        eBannerShown = 2,
        eWaitingAtStart = 5,
    };

    void stateDialog();
    void stateDialogEnd();
    void stateAnimation();
    void showBanner();
    void playEndAnimation(bool won);

    Phase _phase = Phase::eNil;
    float _bannerTimer = 0.0f;
    E_QUEST_STATE _finalState = E_QUEST_STATE::eNil;
    bool _running = false;
};

} // namespace game
