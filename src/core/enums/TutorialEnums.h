#pragma once

#include "core/enums/EnumValue.h"

namespace game {

/// The progress of the magic-box tutorial.
enum class E_TUTORIAL_MAGICBOX_STATE : int {
    eNotStarted = 0,
    eWinScreen = 1,
    eMap = 2,
    eFirstSpin = 3,
    eSecondSpin = 4,
    eDone = 5,
};

/// The progress of the passive-jewel tutorial.
enum class E_TUTORIAL_JEWEL_PASSIVE_STATE : int {
    eNotStarted = 0,
    eMap = 1,
    eIntroduction = 2,
    eUpgrade = 3,
    eHasten = 4,
    eEnding = 5,
    eDone = 6,
};

/// The progress of a booster tutorial (hammer or spawn power).
enum class E_TUTORIAL_JEWEL_ACTIVE_STATE : int {
    eNotStarted = 0,
    eMap = 1,
    eLevelInfo = 2,
    eInLevel = 3, ///< Where an interrupted tutorial resumes.
    eSelectBooster = 4,
    eUseBooster = 5,
    eSelectAgain = 6,
    eBonusShop = 7,
    eDone = 8,
};

/// The in-level tutorials. The lessons and the steps are numbered independently, so some numbers stand for one of
/// each: never compare a lesson with a step.
enum class E_MINI_TUTORIAL_TYPE : int {
    eNil = 0,

    // The lesson that a level teaches.
    eLessonFirstMove = 1,
    eLessonGoo = 3,
    eLessonPowerTile = 4,
    eLessonMagicBox = 5,
    eLessonHammer = 7,
    eLessonTeleport = 10,
    eLessonIce = 12,
    eLessonBlackTile = 13,
    eLessonSpawnPower = 14,
    eLessonKeys = 17,
    eLessonBombs = 18,
    eLessonGears = 19,
    eLessonFlasks = 20,

    // Steps that hold play behind a message.
    eTeleportMessage = 6,
    eIceMessage = 8,
    eBlackTileMessage = 9,
    eBombMessage = 22,

    // The steps of a booster tutorial.
    eJewelMessage = 13,
    eJewelShowPower = 14,
    eJewelPickTile = 15,
    eJewelClosingMessage = 16,
    eJewelFinished = 17,
    eJewelPowerTileCreated = 18,

    // Steps that wait for a move; the configuration keys its forced moves by these.
    eGooFirstMove = 100,
    eGooSecondMove = 101,
    ePowerTileFirstMove = 104,
    ePowerTileSecondMove = 105,
    eTeleportMove = 108,
    eIceMove = 110,
    eBlackTileMove = 112,
    eBasicsFirstMove = 115,
    eBasicsSecondMove = 116,
    eKeyFirstMove = 117,
    eKeySecondMove = 118,
    eBombFirstMove = 119,
    eBombSecondMove = 120,
    eGearFirstMove = 121,
    eGearSecondMove = 122,
    eFlaskFirstMove = 123,
    eFlaskSecondMove = 124,
};

} // namespace game
