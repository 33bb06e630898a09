#pragma once

#include "core/enums/BattleEnums.h"
#include "core/enums/LevelEnums.h"
#include "core/enums/TutorialEnums.h"

#include <set>

namespace game {

class Data_LevelDetail;
class IGameStateDelegate;

/// Runs the short tutorial that some levels teach while they are played, and advances it from hooks of the turn.
// PENDING: choosing the level's tutorial, its steps and their messages; until then no level runs one.
class Manager_MiniTutorials {
public:
    virtual ~Manager_MiniTutorials() = default;

    // Set-up.
    void initWithLevelDetail(Data_LevelDetail* /*detail*/) {}
    void setDelegate(IGameStateDelegate* delegate) { _delegate = delegate; }

    // Hooks of the turn.
    /// True hands the idle state over to the tutorial state at once.
    bool onIdleStageActivated() { return false; }
    void onMoveStateStarted() {}
    void onDestroyStateActivated() {}
    void onPowerStoneCreated() {}
    /// Never hands the end of a won level over to the tutorial.
    bool onEndStageWonActivated() { return false; }
    void onMessageHide() {}
    void onEnemyAppeared(E_GAME_ENCOUNTER /*encounter*/) {}
    bool shouldMakeGridVisibleOnMessageHide() const { return !isTutorialRunning(); }
    void skiptTutorial() { _runningType = E_MINI_TUTORIAL_TYPE::eNil; }

    // What the tutorial state reads.
    bool isTutorialRunning() const { return _runningType != E_MINI_TUTORIAL_TYPE::eNil; }
    E_MINI_TUTORIAL_TYPE getRunningType() const { return _runningType; }
    E_GAME_STATE_TYPE getStateAfterMessage() const { return _stateAfterMessage; }
    bool getCloseByTimer() const { return _closeByTimer; }

    virtual bool& getDelayGridHintAfterMessageHide() { return _delayGridHintAfterMessageHide; }
    virtual bool getNextWrenIsFromIdle() const { return _nextWrenIsFromIdle; }
    virtual void setNextWrenIsFromIdle(bool fromIdle) { _nextWrenIsFromIdle = fromIdle; }
    virtual bool getShouldEndCurrentState() const { return _shouldEndCurrentState; }
    virtual void setShouldEndCurrentState(bool end) { _shouldEndCurrentState = end; }

private:
    bool _delayGridHintAfterMessageHide = false;
    bool _nextWrenIsFromIdle = false;
    bool _shouldEndCurrentState = false;
    IGameStateDelegate* _delegate = nullptr;
    E_MINI_TUTORIAL_TYPE _runningType = E_MINI_TUTORIAL_TYPE::eNil;
    E_GAME_STATE_TYPE _stateAfterMessage = E_GAME_STATE_TYPE::eIdle;
    std::set<E_MINI_TUTORIAL_TYPE> _shown;
    bool _destroyedSinceLastIdle = false;
    bool _closeByTimer = false;
    E_MINI_TUTORIAL_TYPE _lastHandledType = E_MINI_TUTORIAL_TYPE::eNil;
};

} // namespace game
