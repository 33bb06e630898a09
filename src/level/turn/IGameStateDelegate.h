#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/enums/LevelEnums.h"
#include "engine/base/Geometry.h"

#include <functional>

namespace game {

class BigFlask;
class GameObject_Tile;
class GameState;
struct S_TUTORIAL_GRIDBOX;
struct S_TUTORIAL_MESSAGE;

/// What the turn states tell or ask of the level screen. The states rely on nothing that these calls return, but on
/// onGameStateEnded() starting the next state before it returns and on onRunActionAfterDelay() running its action once.
class IGameStateDelegate {
public:
    virtual ~IGameStateDelegate() = default;

    // The turn.
    virtual void onGameStateStarded(GameState* /*state*/) {}
    /// Starts the state that the ended state's getStateNext() names.
    virtual void onGameStateEnded(GameState* /*state*/) {}
    /// The level is over: out of moves, won or lost.
    virtual void onGameFinished(E_QUEST_STATE /*state*/) {}
    /// The action is taken by value, as the screen keeps it until it runs.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void onRunActionAfterDelay(float /*seconds*/, std::function<void()> /*action*/) {}

    // Dialogs of the opening and the closing.
    virtual void onGSAction_QuestRecapDialog(bool /*show*/) {}
    virtual void onGSAction_DreamIsSavedDialog(bool /*show*/) {}

    // Tutorials. The message calls have the scene base's signatures, so that one override serves both.
    virtual void onTutorialShowMessage(const S_TUTORIAL_MESSAGE& /*message*/) {}
    virtual bool onTutorialHideMessage() { return false; }
    virtual void onTutorialShowHint(const S_TUTORIAL_GRIDBOX& /*box*/) {}
    virtual void onTutorialHideHint() {}
    virtual void onTutorialJewelActiveHideHand() {}
    virtual void onTutorialJewelActiveShowPower(E_BONUS_TYPE /*bonus*/) {}
    virtual void onTutorialJewelActiveHighlightTile(GameObject_Tile* /*cell*/) {}
    virtual void onTutorialShowHealthBarWithArrow(bool /*weakness*/, bool /*animated*/) {}
    virtual void onTutorialHideHealthBarWithArrow() {}
    virtual void onTutorialMoveWren(engine::Vec2 /*to*/) {}

    // What the screen holds for the states.
    /// Null when the level has no flask to fill.
    virtual BigFlask* getBigFlask() { return nullptr; }
    /// Whether the board has been refilled since the move that used the last turn.
    virtual bool getRefilledThisTurn() const { return false; }
    virtual void setRefilledThisTurn(bool /*refilled*/) {}
};

} // namespace game
