/*
 * Answers the rules' questions about the running level by asking `CMain`'s level manager afresh on
 * each call. Nothing is cached, so a missing manager gives null, and missing goals give an empty
 * optional, which differs from any real goals state.
 */
#include "level/GamePlayedLevel.h"

#include "core/CMain.h"
#include "level/Manager_Level.h"
#include "level/quest/Manager_Quest.h"

namespace game {
namespace {

/// Null before the start-up has made the managers.
const Manager_Level* levels()
{
    return CMain::getInstance()->managerLevel.get();
}

} // namespace

const Data_Level* GamePlayedLevel::getCurrentLevel() const
{
    return levels() ? levels()->getCurrentLevel() : nullptr;
}

const Data_LevelDetail* GamePlayedLevel::getCurrentLevelDetail() const
{
    return levels() ? levels()->getCurrentLevelDetail() : nullptr;
}

std::optional<E_QUEST_STATE> GamePlayedLevel::getGoalsState() const
{
    Manager_Quest* goals = levels() ? levels()->managerQuest.get() : nullptr;
    if (!goals)
        return std::nullopt;
    return goals->questGetCurrentState();
}

} // namespace game
