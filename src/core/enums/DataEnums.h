#pragma once

#include "core/enums/EnumValue.h"

namespace game {

/// A part of the player profile.
enum class E_USER_DATA_TYPE : int {
    eNil = 0,
    eData = 1,
    eFriends = 2,
    eTutorial = 3,
    eInbox = 5,
};

/// The resolution of the pictures in use.
enum class E_ASSETS_SCALE : int {
    eUnknown = 0,
    e1x = 1,
    e2x = 2,
    e3x = 3,
    e4x = 4,
};

/// When a group of assets is preloaded.
enum class E_GAME_CACHE_TYPE : int {
    eNil = 0,
    eOnStartApp = 1,
    eOnFirstLevel = 2,
    eOnEveryLevel = 3,
};

} // namespace game
