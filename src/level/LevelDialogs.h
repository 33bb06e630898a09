#pragma once

#include "core/enums/EconomyEnums.h"
#include "engine/base/Geometry.h"

#include <map>

namespace game {

class Dialog_BasicPopupDuv;
class Manager_PopupDialogs;
class Quest;

/// What the level screen does with its own dialogs, which stand a floor above it. The operations are defined with the
/// dialogs, in dialogs/level/LevelDialogs.cpp. A lookup gives null where the scene has no dialog of that kind, as when
/// a test stands another dialog in its place.
class LevelDialogs {
public:
    LevelDialogs() = delete;

    /// Whether the dialog is the goals' recap; then adds where its goals' icons stand. The dialog may be null.
    static bool getQuestIconsAnimationData(const Dialog_BasicPopupDuv* dialog,
                                           std::map<Quest*, engine::Vec2>& positions);

    // The booster shop.
    static Dialog_BasicPopupDuv* getBonusShop(Manager_PopupDialogs& popups);
    /// `shop` comes from getBonusShop().
    static void updateForItemType(Dialog_BasicPopupDuv& shop, E_BONUS_TYPE type, bool tutorial);

    // The level's result; `result` comes from getResult().
    static Dialog_BasicPopupDuv* getResult(Manager_PopupDialogs& popups);
    static void showForWin(Dialog_BasicPopupDuv& result, int score, int stars);
    static void showForWinSpecialEvent(Dialog_BasicPopupDuv& result, int score, int stars);
    static void showForWinNightlyLevel(Dialog_BasicPopupDuv& result, int score, int stars);
    static void showForLose(Dialog_BasicPopupDuv& result);

    /// False when the scene has no dialog for a lost nightly challenge.
    static bool showNightlyLevelLost(Manager_PopupDialogs& popups);
    /// Tells the pause dialog that the player did not restart after all.
    static void setRestartCancelled(Manager_PopupDialogs& popups);
};

} // namespace game
