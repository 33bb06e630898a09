#pragma once

#include "core/enums/EconomyEnums.h"
#include "engine/base/Geometry.h"

#include <map>
#include <memory>

namespace game {

class Dialog_BasicPopupDuv;
class Manager_PopupDialogs;
class Quest;

class ILevelDialogs;

/// What the level screen does with its own dialogs, which stand a floor above it. The operations ask what the dialogs
/// implement (`GameLevelDialogs`) and the start-up installs. A lookup gives null where the scene has no dialog of that
/// kind, as when a test stands another dialog in its place.
class LevelDialogs {
public:
    LevelDialogs() = delete;

    /// Installed by the start-up before a level screen opens.
    static void install(std::unique_ptr<ILevelDialogs> dialogs);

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

/// The level's dialogs as the level screen uses them; see LevelDialogs.
class ILevelDialogs {
public:
    virtual ~ILevelDialogs() = default;

    virtual bool getQuestIconsAnimationData(const Dialog_BasicPopupDuv* dialog,
                                            std::map<Quest*, engine::Vec2>& positions) const = 0;
    virtual Dialog_BasicPopupDuv* getBonusShop(Manager_PopupDialogs& popups) const = 0;
    virtual void updateForItemType(Dialog_BasicPopupDuv& shop, E_BONUS_TYPE type, bool tutorial) const = 0;
    virtual Dialog_BasicPopupDuv* getResult(Manager_PopupDialogs& popups) const = 0;
    virtual void showForWin(Dialog_BasicPopupDuv& result, int score, int stars) const = 0;
    virtual void showForWinSpecialEvent(Dialog_BasicPopupDuv& result, int score, int stars) const = 0;
    virtual void showForWinNightlyLevel(Dialog_BasicPopupDuv& result, int score, int stars) const = 0;
    virtual void showForLose(Dialog_BasicPopupDuv& result) const = 0;
    virtual bool showNightlyLevelLost(Manager_PopupDialogs& popups) const = 0;
    virtual void setRestartCancelled(Manager_PopupDialogs& popups) const = 0;
};

} // namespace game
