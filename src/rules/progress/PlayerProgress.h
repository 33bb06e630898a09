#pragma once

#include "data/profile/Data_UserState.h"

namespace game {

/// The index of the level that the player has reached in a world.
inline int getReachedLevel(E_LEVEL_WORLD_TYPE world = E_LEVEL_WORLD_TYPE::eMap)
{
    return Data_UserState::getInstance()->getUserData()->getLastLevelOpened(world).level;
}

} // namespace game
