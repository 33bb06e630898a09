#pragma once

#include "level/battle/IEncounterDelegate.h"
#include "level/turn/GameState.h"

namespace game {

/// Rewards a defeated monster and brings the next one in, and shows the score bonus that the turn has earned.
class GameState_Encounter : public GameState, public IEncounterDelegate {
public:
    explicit GameState_Encounter(IGameStateDelegate* delegate);
    /// Tells the battle that the level is being left.
    ~GameState_Encounter() override;

    void stateStart() override;
    void stateEnd() override;

    void onEncounterDidStarted() override;
    void onEncounterDidFinished() override;

private:
    /// Rewards and replaces a defeated monster; a living one, or none, ends the state.
    void settleTheMonster();
    void rewardADefeatedMonster();
    void showTheScoreBonus();
    /// The damage that the last monster could not take has defeated the one that has just come.
    bool arrivedDefeated() const;

    unsigned _lastScore = 0;
    bool _running = false;
};

} // namespace game
