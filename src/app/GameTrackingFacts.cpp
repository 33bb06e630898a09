/*
 * Answers questions about the running game by reading its live objects on each call, with no state
 * of its own. Balances and shop packs come through LogicManager, the level and its goals through
 * the level manager that CMain holds. Goals are copied out, whereas the level and the pack are
 * returned as pointers.
 */
#include "app/GameTrackingFacts.h"

#include "core/CMain.h"
#include "data/config/ShopConfig.h"
#include "level/Manager_Level.h"
#include "level/quest/Manager_Quest.h"
#include "level/quest/Quest.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/economy/Logic_DiamondShop.h"

namespace game {
namespace {

// Needs the start-up sequence to have made the managers. The resets replace this manager, so fetch
// it afresh instead of keeping the reference.
Manager_Level& levelHolder()
{
    return *CMain::getInstance()->managerLevel;
}

int goalAchieved(const Quest& goal)
{
    switch (goal.getValueType()) {
    case E_QUEST_VALUE_TYPE::eScore: return goal.getValue();
    // A counted goal's value runs down to what is left: 20 asked and 5 left give 15 achieved.
    case E_QUEST_VALUE_TYPE::eCounted: return static_cast<int>(goal.getValueOriginal()) - goal.getValue();
    case E_QUEST_VALUE_TYPE::eNoTarget: return goal.getValue();
    default: return 0;
    }
}

TrackedGoal describe(const Quest& goal)
{
    return {.type = goal.getQuestType(),
            .tile = goal.getQuestTile(),
            .set = static_cast<int>(goal.getValueOriginal()),
            .achieved = goalAchieved(goal)};
}

} // namespace

int GameTrackingFacts::balance(E_CURRENCY_TYPE currency) const
{
    return static_cast<int>(LogicManager::getInstance()->currency->currencyGetAmount(currency));
}

const Data_Level* GameTrackingFacts::runningLevel() const
{
    return levelHolder().getCurrentLevel();
}

std::optional<TrackedGoals> GameTrackingFacts::runningGoals() const
{
    // No running level and no quest manager both give nullopt, which is not the same as a level
    // with an empty goal list.
    Manager_Quest* goals = runningLevel() ? levelHolder().managerQuest.get() : nullptr;
    if (!goals)
        return std::nullopt;
    TrackedGoals standing;
    for (const auto& goal : goals->getQuests())
        standing.goals.push_back(describe(*goal));
    standing.state = goals->questGetCurrentState();
    standing.score = static_cast<int>(goals->getScore());
    standing.stars = goals->getStars();
    return standing;
}

const S_SHOP_ITEM* GameTrackingFacts::findShopItem(const std::string& id) const
{
    // Of several packs with that id, the last one counts.
    const S_SHOP_ITEM* found = nullptr;
    for (const S_SHOP_ITEM& item : LogicManager::getInstance()->diamondShop->getCurrentShopVariant().shopItems) {
        if (item.itemId == id)
            found = &item;
    }
    return found;
}

} // namespace game
