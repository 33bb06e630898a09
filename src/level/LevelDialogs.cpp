/*
 * Forwards each static call of the level screen to one installed implementation, so that the level
 * code needs no include of the dialogs' own classes. The implementation sits in a single owned
 * slot, which install() fills and the other calls read. install() therefore has to run first.
 */
#include "level/LevelDialogs.h"

#include "engine/base/Assert.h"

#include <utility>

namespace game {

namespace {

// A function-local static is built on first use, so install() works however early it is called.
std::unique_ptr<ILevelDialogs>& installedDialogs()
{
    static std::unique_ptr<ILevelDialogs> dialogs;
    return dialogs;
}

const ILevelDialogs& dialogs()
{
    // An empty slot means that install() has not run, which is a mistake in the start-up order and
    // no case to handle.
    WREN_ASSERT(installedDialogs() != nullptr);
    return *installedDialogs();
}

} // namespace

void LevelDialogs::install(std::unique_ptr<ILevelDialogs> dialogs)
{
    // A second install destroys the earlier implementation, so no reference to it may be kept.
    installedDialogs() = std::move(dialogs);
}

bool LevelDialogs::getQuestIconsAnimationData(const Dialog_BasicPopupDuv* dialog,
                                              std::map<Quest*, engine::Vec2>& positions)
{
    return dialogs().getQuestIconsAnimationData(dialog, positions);
}

Dialog_BasicPopupDuv* LevelDialogs::getBonusShop(Manager_PopupDialogs& popups)
{
    return dialogs().getBonusShop(popups);
}

void LevelDialogs::updateForItemType(Dialog_BasicPopupDuv& shop, E_BONUS_TYPE type, bool tutorial)
{
    return dialogs().updateForItemType(shop, type, tutorial);
}

Dialog_BasicPopupDuv* LevelDialogs::getResult(Manager_PopupDialogs& popups)
{
    return dialogs().getResult(popups);
}

void LevelDialogs::showForWin(Dialog_BasicPopupDuv& result, int score, int stars)
{
    return dialogs().showForWin(result, score, stars);
}

void LevelDialogs::showForWinSpecialEvent(Dialog_BasicPopupDuv& result, int score, int stars)
{
    return dialogs().showForWinSpecialEvent(result, score, stars);
}

void LevelDialogs::showForWinNightlyLevel(Dialog_BasicPopupDuv& result, int score, int stars)
{
    return dialogs().showForWinNightlyLevel(result, score, stars);
}

void LevelDialogs::showForLose(Dialog_BasicPopupDuv& result)
{
    return dialogs().showForLose(result);
}

bool LevelDialogs::showNightlyLevelLost(Manager_PopupDialogs& popups)
{
    return dialogs().showNightlyLevelLost(popups);
}

void LevelDialogs::setRestartCancelled(Manager_PopupDialogs& popups)
{
    return dialogs().setRestartCancelled(popups);
}

} // namespace game
