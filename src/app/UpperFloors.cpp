/*
 * Hands objects, tables and functions of the upper floors to the setters that lower floors
 * declare, so that code below can call upwards without including the classes above. Everything is
 * registered in one function, and the small helpers before it give two of the hooks a plain
 * function to point at.
 */
#include "app/UpperFloors.h"

#include "app/GameDialogFilling.h"
#include "app/GameMain.h"
#include "app/SceneTable.h"
#include "core/CommandLineHelper.h"
#include "core/device/PlatformUtils.h"
#include "core/translators/EnumTranslators.h"
#include "data/config/RewardSprites.h"
#include "dialogs/DialogRows.h"
#include "dialogs/level/GameLevelDialogs.h"
#include "gui/popups/DialogTable.h"
#include "gui/scenes/Scene_Transition.h"
#include "level/LevelDialogs.h"
#include "level/board/GameBoardView.h"
#include "level/quest/Quest.h"
#include "online/OnlinePlatformHooks.h"
#include "rules/LogicManager.h"
#include "rules/tuning/Logic_Cheats.h"

#include <memory>
#include <utility>

namespace game {
namespace {

void applyCheats(const std::string& path)
{
    // LogicManager is looked up when cheats are applied, not when the hook is set, so installing
    // does not need it.
    LogicManager::getInstance()->cheats->applyCheats(path);
}

std::pair<E_QUEST_TYPE, E_GAME_TILE> goalKind(const Quest& goal)
{
    return {goal.getQuestType(), goal.getQuestTile()};
}

} // namespace

void installUpperFloors()
{
    static bool installed = false;
    // The flag is raised before the first hook is set, so a repeated call returns here and
    // replaces nothing that is already installed.
    if (std::exchange(installed, true))
        return;

    CMain::install(GameMain::getInstance());
    setBoardView(std::make_unique<GameBoardView>());
    LevelDialogs::install(std::make_unique<GameLevelDialogs>());
    DialogTable::install(dialogRows());
    setDialogFilling(std::make_unique<GameDialogFilling>());
    Scene_Transition::setScreenMaker(&makeScreen);
    PlatformUtils::setGameHooks(std::make_unique<OnlinePlatformHooks>());
    CommandLineHelper::getInstance()->setCheatApplier(&applyCheats);
    EnumTranslators::setReaders({.goalKind = &goalKind, .jewelRewardIcon = &jewelRewardIcon});
}

} // namespace game
