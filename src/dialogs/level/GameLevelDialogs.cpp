/*
 * Lets callers work with the level's popups through the base class Dialog_BasicPopupDuv alone. The
 * lookups fetch a dialog from the popup manager and return it as the base type; the show and
 * update calls take that base reference, turn it back into the concrete class with as and forward
 * the arguments. The object keeps no state of its own between calls.
 */
#include "dialogs/level/GameLevelDialogs.h"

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
    // The pointer form of the cast gives null on a mismatch, which the assertion then catches.
    // Callers must therefore pass the dialog from the matching lookup: getBonusShop for the shop,
    // getResult for the result calls.
    auto* typed = dynamic_cast<Dialog*>(&dialog);
    WREN_ASSERT(typed);
    return *typed;
}

} // namespace

bool GameLevelDialogs::getQuestIconsAnimationData(const Dialog_BasicPopupDuv* dialog,
                                                  std::map<Quest*, engine::Vec2>& positions) const
{
    // A null pointer or another kind of dialog both end in false, with the map untouched.
    const auto* recap = dynamic_cast<const Dialog_QuestRecapitulation*>(dialog);
    if (!recap)
        return false;
    recap->getQuestIconsAnimationData(positions);
    return true;
}

Dialog_BasicPopupDuv* GameLevelDialogs::getBonusShop(Manager_PopupDialogs& popups) const
{
    // Check the pointer before passing it on, since updateForItemType takes a reference.
    return popups.getDialog<Dialog_BonusShop>(E_DIALOG_TYPE::eBonusShop);
}

void GameLevelDialogs::updateForItemType(Dialog_BasicPopupDuv& shop, E_BONUS_TYPE type, bool tutorial) const
{
    as<Dialog_BonusShop>(shop).updateForItemType(type, tutorial);
}

Dialog_BasicPopupDuv* GameLevelDialogs::getResult(Manager_PopupDialogs& popups) const
{
    return popups.getDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose);
}

void GameLevelDialogs::showForWin(Dialog_BasicPopupDuv& result, int score, int stars) const
{
    as<Dialog_InfoWinLoose>(result).showForWin(score, stars);
}

void GameLevelDialogs::showForWinSpecialEvent(Dialog_BasicPopupDuv& result, int score, int stars) const
{
    as<Dialog_InfoWinLoose>(result).showForWinSpecialEvent(score, stars);
}

void GameLevelDialogs::showForWinNightlyLevel(Dialog_BasicPopupDuv& result, int score, int stars) const
{
    as<Dialog_InfoWinLoose>(result).showForWinNightlyLevel(score, stars);
}

void GameLevelDialogs::showForLose(Dialog_BasicPopupDuv& result) const
{
    as<Dialog_InfoWinLoose>(result).showForLose();
}

bool GameLevelDialogs::showNightlyLevelLost(Manager_PopupDialogs& popups) const
{
    // False tells the caller that no dialog was there and nothing was shown.
    auto* lost = popups.getDialog<Dialog_NightlyLevel_Lost>(E_DIALOG_TYPE::eNightlyLevelLost);
    if (!lost)
        return false;
    lost->show();
    return true;
}

void GameLevelDialogs::setRestartCancelled(Manager_PopupDialogs& popups) const
{
    // Without a pause dialog there is nobody to tell, and the call does nothing.
    if (auto* pause = popups.getDialog<Dialog_PauseGame>(E_DIALOG_TYPE::ePauseGame))
        pause->setRestartCancelled();
}

} // namespace game
