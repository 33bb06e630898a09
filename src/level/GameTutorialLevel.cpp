/*
 * Gives the tutorials the player's world position from the running battle, or an empty optional
 * without one, and passes simulated collecting on to the goals. Both look their manager up on each
 * call; without goals the collecting is dropped.
 */
#include "level/GameTutorialLevel.h"

#include "core/CMain.h"
#include "level/Manager_Level.h"
#include "level/battle/Manager_Encounter.h"
#include "level/quest/Manager_Quest.h"

namespace game {

std::optional<engine::Vec2> GameTutorialLevel::getHeroinePosition() const
{
    const Manager_Encounter* battle = Manager_Encounter::running();
    if (!battle)
        return std::nullopt;
    return battle->getWorldPosPlayer();
}

void GameTutorialLevel::questSimulateCollecting(engine::Vec2 position, E_QUEST_TYPE type, E_GAME_OBJECT_TYPE object,
                                                float scale)
{
    if (Manager_Quest* goals = CMain::getInstance()->managerLevel->managerQuest.get())
        goals->questSimulateCollecting(position, type, object, scale);
}

} // namespace game
