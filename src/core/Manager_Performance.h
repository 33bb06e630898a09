#pragma once

#include "engine/base/Singleton.h"

namespace game {

/// When the preloader loads a group of assets that only levels need.
enum class E_CACHE_MODE {
    eNone = 0,
    eAtStartUp = 1,
    eBeforeLevel = 2,
    /// Loaded before each level and unloaded after it.
    eDuringLevel = 3,
};

/// The build's trade-offs between memory and loading time.
class Manager_Performance : public engine::Singleton<Manager_Performance> {
public:
    void init()
    {
        effectFade = false;
        levelSoundsMode = E_CACHE_MODE::eAtStartUp;
        powerTileSheetMode = E_CACHE_MODE::eAtStartUp;
        preloadCompanionAnimation = true;
    }

    /// Off in every build: a sound effect that is asked to fade out stops at once.
    bool effectFade = false;
    E_CACHE_MODE levelSoundsMode = E_CACHE_MODE::eNone;
    E_CACHE_MODE powerTileSheetMode = E_CACHE_MODE::eNone;
    bool preloadCompanionAnimation = false;
};

} // namespace game
