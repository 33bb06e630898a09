#pragma once

#include "core/enums/DataEnums.h"
#include "engine/base/Singleton.h"

namespace game {

/// The build's trade-offs between memory and loading time.
class Manager_Performance : public engine::Singleton<Manager_Performance> {
public:
    void init()
    {
        effectFade = false;
        levelSoundsMode = E_GAME_CACHE_TYPE::eOnStartApp;
        powerTileSheetMode = E_GAME_CACHE_TYPE::eOnStartApp;
        preloadCompanionAnimation = true;
    }

    /// Off in every build: a sound effect that is asked to fade out stops at once.
    bool effectFade = false;
    E_GAME_CACHE_TYPE levelSoundsMode = E_GAME_CACHE_TYPE::eNil;
    E_GAME_CACHE_TYPE powerTileSheetMode = E_GAME_CACHE_TYPE::eNil;
    bool preloadCompanionAnimation = false;
};

} // namespace game
