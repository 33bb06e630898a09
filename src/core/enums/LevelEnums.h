#pragma once

#include "core/enums/EnumValue.h"

namespace game {

/// The states of a level's turn machine.
enum class E_GAME_STATE_TYPE : int {
    eNil = 0,
    eEncounter = 1,
    eIdle = 2,
    eMoving = 3,
    eDestroy = 4,
    eRespawn = 5,
    eGridCheck = 6,
    eReshuffle = 7,
    eEncounterRespawn = 8,
    eEndGame = 9,
    eTutorial = 10,
    eMiniTutorial = 11,
    eReriravJewel = 12,
    eQuestRecap = 13,
    eIntro = 14,
    eEndOfTurn = 15,
};

/// Whether the tiles that refill the board may land in a match.
enum class E_CASCADING_TYPE : int {
    eNever = 0,
    eAlways = 1,
    eUnderRefilledCell = 2, ///< Only where the cell above is refilled too.
};

/// The kind of a level goal.
enum class E_QUEST_TYPE : int {
    eNil = 0,
    eMonster = 1,
    eScore = 2,
    eTile = 3,
    eIce = 4,
    eGoo = 5,
    eDelivery = 6,
    eBlack = 7,
    eTeleport = 8,
    eHiddenObject = 9,
    eBomb = 10,
    eGears = 11,
    eFlasks = 12,
};

/// How a level stands.
enum class E_QUEST_STATE : int {
    eNil = 0,
    eOutOfMoves = 1,
    eGoalsDone = 2,     ///< The end sequence has not started yet.
    eWonBonusPhase = 3, ///< The end-of-level bonus is running.
    eWon = 4,
    eLost = 5,
    ePlaying = 6,
};

/// How far the end sequence of a level has come.
enum class E_QUEST_STATE_STAGE : int {
    eGoalsRunning = 0,
    eBonusPhase = 1,
    eFinal = 2,
};

/// Where a goal indicator is shown.
enum class E_GUI_QUEST_TYPE : int {
    eNil = 0,
    eInGame = 1,
    eLostScreen = 2,
    eNightlyLost = 3,
    eLevelInfo = 4,
};

/// The mode of the level dialog, reported when it closes.
enum class E_WIN_LOOSE_TYPE : int {
    eNil = 0,
    eWon = 1,
    eLost = 2,
    eInfo = 3,
};

/// The outcome of the out-of-moves dialog.
enum class E_TURN_END_GAME : int {
    eNil = 0, ///< Nothing to report.
    eMovesForVideo = 1,
    eMovesBought = 2,
    eGaveUp = 3,
};

} // namespace game
