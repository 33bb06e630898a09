/*
 * Declares a final implementation of the ILevelDialogs interface, through which popups are handled
 * as base-class pointers and references. The calls that take the popup manager start from a
 * lookup, while the others work on a dialog the caller already holds. The class adds no fields of
 * its own.
 */
#pragma once

#include "level/LevelDialogs.h"

namespace game {

/// The level screen's dialogs, as LevelDialogs asks for them.
class GameLevelDialogs final : public ILevelDialogs {
public:
    bool getQuestIconsAnimationData(const Dialog_BasicPopupDuv* dialog,
                                    std::map<Quest*, engine::Vec2>& positions) const override;
    Dialog_BasicPopupDuv* getBonusShop(Manager_PopupDialogs& popups) const override;
    // The shop comes as a reference, so a caller has to test the pointer from getBonusShop before
    // passing it on.
    void updateForItemType(Dialog_BasicPopupDuv& shop, E_BONUS_TYPE type, bool tutorial) const override;
    Dialog_BasicPopupDuv* getResult(Manager_PopupDialogs& popups) const override;
    void showForWin(Dialog_BasicPopupDuv& result, int score, int stars) const override;
    void showForWinSpecialEvent(Dialog_BasicPopupDuv& result, int score, int stars) const override;
    void showForWinNightlyLevel(Dialog_BasicPopupDuv& result, int score, int stars) const override;
    void showForLose(Dialog_BasicPopupDuv& result) const override;
    bool showNightlyLevelLost(Manager_PopupDialogs& popups) const override;
    void setRestartCancelled(Manager_PopupDialogs& popups) const override;
};

} // namespace game
