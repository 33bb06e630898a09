/*
 * Connects code that knows popups only as Dialog_BasicPopupDuv to the concrete dialog classes.
 * Lookups ask the popup manager by dialog type, and the calls that update or show a given dialog
 * first cast it back to its own class. So a dialog from getBonusShop goes to updateForItemType,
 * and one from getResult goes to the showFor calls.
 */
#include "level/LevelDialogs.h"

#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "dialogs/level/Dialog_NightlyLevel_Lost.h"
#include "dialogs/level/Dialog_PauseGame.h"
#include "dialogs/level/Dialog_QuestRecapitulation.h"
#include "dialogs/shop/Dialog_BonusShop.h"
#include "engine/base/Assert.h"
#include "gui/popups/Manager_PopupDialogs.h"

namespace game {
namespace {

/// The dialog that a lookup below gave, as its own class.
template <class Dialog>
Dialog& as(Dialog_BasicPopupDuv& dialog)
{
    // The cast gives null for an object of another class, which the assert is there to catch, for
    // instance a bonus shop passed to showForWin.
    auto* typed = dynamic_cast<Dialog*>(&dialog);
    WREN_ASSERT(typed);
    return *typed;
}

} // namespace

bool LevelDialogs::getQuestIconsAnimationData(const Dialog_BasicPopupDuv* dialog,
                                              std::map<Quest*, engine::Vec2>& positions)
{
    // A null dialog also casts to null, so it ends in the same false as a dialog of another class,
    // with positions untouched.
    const auto* recap = dynamic_cast<const Dialog_QuestRecapitulation*>(dialog);
    if (!recap)
        return false;
    recap->getQuestIconsAnimationData(positions);
    return true;
}

Dialog_BasicPopupDuv* LevelDialogs::getBonusShop(Manager_PopupDialogs& popups)
{
    return popups.getDialog<Dialog_BonusShop>(E_DIALOG_TYPE::eBonusShop);
}

void LevelDialogs::updateForItemType(Dialog_BasicPopupDuv& shop, E_BONUS_TYPE type, bool tutorial)
{
    as<Dialog_BonusShop>(shop).updateForItemType(type, tutorial);
}

Dialog_BasicPopupDuv* LevelDialogs::getResult(Manager_PopupDialogs& popups)
{
    return popups.getDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose);
}

void LevelDialogs::showForWin(Dialog_BasicPopupDuv& result, int score, int stars)
{
    as<Dialog_InfoWinLoose>(result).showForWin(score, stars);
}

void LevelDialogs::showForWinSpecialEvent(Dialog_BasicPopupDuv& result, int score, int stars)
{
    as<Dialog_InfoWinLoose>(result).showForWinSpecialEvent(score, stars);
}

void LevelDialogs::showForWinNightlyLevel(Dialog_BasicPopupDuv& result, int score, int stars)
{
    as<Dialog_InfoWinLoose>(result).showForWinNightlyLevel(score, stars);
}

void LevelDialogs::showForLose(Dialog_BasicPopupDuv& result)
{
    as<Dialog_InfoWinLoose>(result).showForLose();
}

bool LevelDialogs::showNightlyLevelLost(Manager_PopupDialogs& popups)
{
    auto* lost = popups.getDialog<Dialog_NightlyLevel_Lost>(E_DIALOG_TYPE::eNightlyLevelLost);
    // False tells the caller that no dialog was shown.
    if (!lost)
        return false;
    lost->show();
    return true;
}

void LevelDialogs::setRestartCancelled(Manager_PopupDialogs& popups)
{
    if (auto* pause = popups.getDialog<Dialog_PauseGame>(E_DIALOG_TYPE::ePauseGame))
        pause->setRestartCancelled();
}

} // namespace game
