/*
 * Passes each change of the profile on to the one rule object that answers it. The objects are
 * reached through LogicManager and CMain without a null check, so they must have been created
 * before the profile reports anything.
 */
#include "rules/RulesProfileListener.h"

#include "core/CMain.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/progress/Logic_MapChests.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {

void RulesProfileListener::onOldTokensOwed()
{
    LogicManager::getInstance()->magicBox->claimOldTokens();
}

void RulesProfileListener::onOldVersionsChecked()
{
    LogicManager::getInstance()->tutorials->fixBackwardCompatibility();
}

void RulesProfileListener::onLevelsMerged()
{
    CMain::getInstance()->managerMapMovements->levelWorldsUpdatedFromServer();
}

void RulesProfileListener::onProgressMerged()
{
    LogicManager::getInstance()->mapChests->checkIgnoredCrates();
}

} // namespace game
