#pragma once

#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"

// Short names for what nearly every rule reads. For the rules' source files only.

namespace game {

inline const Data_GameConfig& gameConfig()
{
    return *Data_GameConfig::getInstance();
}

// A reset replaces the profile's parts, so keep no reference to one.
inline Data_UserStateData& userData()
{
    return *Data_UserState::getInstance()->getUserData();
}

inline Data_UserStateTutorial& userTutorial()
{
    return *Data_UserState::getInstance()->getUserTutorial();
}

/// The index of the level that the player has reached in a world.
inline int getReachedLevel(E_LEVEL_WORLD_TYPE world = E_LEVEL_WORLD_TYPE::eMap)
{
    return userData().getLastLevelOpened(world).level;
}

inline void saveUserData(bool upload)
{
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, upload);
}

inline void saveUserTutorial(bool upload)
{
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eTutorial, upload);
}

} // namespace game
