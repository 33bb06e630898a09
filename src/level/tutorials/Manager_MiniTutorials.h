#pragma once

#include "core/enums/BattleEnums.h"
#include "core/enums/LevelEnums.h"
#include "core/enums/SkeletonEnums.h"
#include "core/enums/TutorialEnums.h"

#include <set>
#include <string>

namespace game {

class Data_LevelDetail;
class IGameStateDelegate;

/// Runs the short tutorial that some main-map levels teach while they are played: a message from the heroine, often
/// followed by a board hint that forces the teaching move, and the steps of the booster tutorial. It keeps one running
/// step and advances it from hooks of the turn states and of the level screen. A level has at most one tutorial; once
/// the running step is none it stays none.
class Manager_MiniTutorials {
public:
    virtual ~Manager_MiniTutorials() = default;

    // Set-up. The level screen sets the delegate while it builds the level; until then no step is shown.
    void initWithLevelDetail(Data_LevelDetail* detail);
    void setDelegate(IGameStateDelegate* delegate) { _delegate = delegate; }

    // Hooks of the turn.
    /// At every start of the idle state. True hands the idle state over to the tutorial state at once.
    bool onIdleStageActivated();
    void onMoveStateStarted();
    void onDestroyStateActivated();
    /// A booster's power tile has been made.
    void onPowerStoneCreated();
    /// Never hands the end of a won level over to the tutorial.
    bool onEndStageWonActivated();
    /// The level screen's tutorial label has finished hiding.
    void onMessageHide();
    void onEnemyAppeared(E_GAME_ENCOUNTER /*encounter*/) {}
    /// True while no tutorial runs; the screen then lifts the board's dimming when a message closes.
    bool shouldMakeGridVisibleOnMessageHide() const { return !isTutorialRunning(); }
    /// Only the running step is dropped: a message that is up stays to the screen.
    void skiptTutorial() { _runningType = E_MINI_TUTORIAL_TYPE::eNil; }
    /// Restricts the next move to the configured forced move of the running step, if it has one.
    void forcedTutorial();

    // What the tutorial state reads.
    bool isTutorialRunning() const { return _runningType != E_MINI_TUTORIAL_TYPE::eNil; }
    E_MINI_TUTORIAL_TYPE getRunningType() const { return _runningType; }
    E_GAME_STATE_TYPE getStateAfterMessage() const { return _stateAfterMessage; }
    bool getCloseByTimer() const { return _closeByTimer; }
    const std::set<E_MINI_TUTORIAL_TYPE>& getShown() const { return _shown; }

    virtual bool& getDelayGridHintAfterMessageHide() { return _delayGridHintAfterMessageHide; }
    virtual bool getNextWrenIsFromIdle() const { return _nextWrenIsFromIdle; }
    virtual void setNextWrenIsFromIdle(bool fromIdle) { _nextWrenIsFromIdle = fromIdle; }
    virtual bool getShouldEndCurrentState() const { return _shouldEndCurrentState; }
    virtual void setShouldEndCurrentState(bool end) { _shouldEndCurrentState = end; }

private:
    void advanceAfterDestroy();
    /// The text of a step; empty when it shows none.
    static std::string messageText(E_MINI_TUTORIAL_TYPE step, const char* textKey);
    void showMessage(const std::string& text, E_SPINE_ANIMATION animation);
    static void disableBoardHint();

    /// True while a message is up whose board hint must wait until it has closed.
    bool _delayGridHintAfterMessageHide = false;
    bool _nextWrenIsFromIdle = false;
    bool _shouldEndCurrentState = false;
    IGameStateDelegate* _delegate = nullptr;
    E_MINI_TUTORIAL_TYPE _runningType = E_MINI_TUTORIAL_TYPE::eNil;
    E_GAME_STATE_TYPE _stateAfterMessage = E_GAME_STATE_TYPE::eIdle;
    std::set<E_MINI_TUTORIAL_TYPE> _shown;
    bool _destroyedSinceLastIdle = false;
    /// Set for the step that follows the booster tutorial's closing message.
    bool _closeByTimer = false;
    E_MINI_TUTORIAL_TYPE _lastHandledType = E_MINI_TUTORIAL_TYPE::eNil;
};

} // namespace game
