#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/enums/LevelEnums.h"
#include "core/enums/SceneEnums.h"
#include "core/enums/WorldEnums.h"
#include "engine/base/Geometry.h"

#include <vector>

namespace game {

class Data_Encounter;
class Data_Level;
class Manager_PopupDialogs;
class MenuNode;
struct S_CFG_RETENTION_OFFER;
struct S_MAGIC_BOX_REWARD;
struct S_SHOP_BONUS_ITEM;
struct S_TUTORIAL_MESSAGE;
enum class E_TUTORIAL_HAND_TYPE : int;

/// What a level editor asks of an encounter's cell. The game has no editor, so no action has a name.
enum class E_ENCOUNTER_CELL_ACTION : int {};

/// All that a dialog or a menu may tell or ask of its scene. A scene ignores whatever it does not override.
class IMenuNodeDelegate {
public:
    virtual ~IMenuNodeDelegate() = default;

    virtual Manager_PopupDialogs* getPopupManager() = 0;

    // The answers of the message box, which the receiver closes.
    virtual void onButtonPressedMessageBoxOk(MenuNode* /*box*/, unsigned /*tag*/) {}
    virtual void onButtonPressedMessageBoxCancel(MenuNode* /*box*/, unsigned /*tag*/) {}

    // The level being played.
    virtual void onGameSceneShake() {}
    virtual void onGameTurnsChanged(E_TURN_END_GAME) {}
    virtual void onButtonPressedRestartGame() {}
    virtual void onButtonPressedExitGame() {}

    // Settings and their confirmations.
    virtual void onButtonPressedAbout() {}
    virtual void onAdsFailure(bool /*secondWording*/) {}
    virtual void onADsEnabled() {}
    virtual void onDisplayFacebookLoggedIn() {}
    virtual void onButtonPressedLogout() {}
    virtual void onButtonPressedDissableAds() {}
    virtual void setPushRequestedByUser(bool) {}
    virtual void onButtonPressedDissablePush() {}
    virtual void onButtonPressedDissableServer() {}

    // Going elsewhere.
    virtual void onOutOfLifes() {}
    virtual void showScene(E_GAME_SCENE, bool /*fast*/) {}
    virtual void onPlayLevel(bool /*fast*/) {}

    // The top bar.
    virtual void switchElementMask(E_SCENE_ELEMENTS_MASK /*mask*/, bool /*animated*/) {}
    virtual void fakeElementValue(E_SCENE_ELEMENTS_MASK /*element*/, int /*value*/) {}
    virtual void animateElementValue(engine::Vec2 /*from*/, E_SCENE_ELEMENTS_MASK /*element*/, int /*count*/) {}

    // Offers.
    virtual void showClaimOffer(const S_CFG_RETENTION_OFFER&) {}
    virtual void showHammerShop() {}
    virtual void showPowerShop() {}
    virtual void showHeroBasket() {}
    virtual void showDreamBasket() {}
    virtual void showLoyaltyBasket() {}
    virtual void showWelcomeBasket() {}
    virtual void showMountainsBasket() {}
    virtual void showDesertBasket() {}
    virtual void showSeaBasket() {}
    virtual void showCircusBasket() {}
    virtual void showClockworldBasket() {}
    virtual void showScienceBasket() {}

    // Friends and other dialogs.
    virtual void showSocialMailbox() {}
    virtual void showSocialAskForLife() {}
    virtual void showSocialInvite() {}
    virtual void showSocialSignIn() {}
    virtual void showRateUs() {}
    virtual void showPrivacySetting() {}
    virtual void showEnableAds() {}
    virtual void showAllowNotify() {}
    virtual void showWorldTransition() {}
    virtual void showRequestSent() {}
    virtual void showShareAchievement(int /*level*/, int /*score*/) {}
    virtual void showRewardScreen(const S_MAGIC_BOX_REWARD&, bool /*doubleByVideo*/, bool /*dreamPrize*/) {}
    virtual void showRewardScreen(const std::vector<S_MAGIC_BOX_REWARD>&, bool /*doubleByVideo*/, bool /*dreamPrize*/)
    {
    }
    virtual void openParallelWord(E_LEVEL_WORLD_TYPE) {}

    // Tutorials.
    virtual void onTutorialShowMessage(const S_TUTORIAL_MESSAGE&) {}
    /// False when no message was shown.
    virtual bool onTutorialHideMessage() { return false; }
    virtual void onTutorialHandShow(engine::Vec2 /*at*/, E_TUTORIAL_HAND_TYPE, bool /*moveToPosition*/) {}
    virtual void onTutorialHandHide() {}

    // Money.
    virtual void showShop(E_SHOP_ORIGIN, E_CURRENCY_TYPE, int /*amount*/) {}
    /// Offers the shop when the player is short: for what is missing of `shown`, or of the price when that is 0.
    virtual bool haveEnoughMoney(E_SHOP_ORIGIN, E_CURRENCY_TYPE, int /*price*/, int /*shown*/) { return false; }
    virtual void onStoreItemsPurchaseFailed() {}
    virtual void onStoreItemsUpdateFailed() {}
    virtual void onButtonPressedBonusItemBuyBuy(const S_SHOP_BONUS_ITEM&) {}

    // The jewel screen and the map.
    virtual bool reriravCheckState() { return false; }
    virtual void onButtonPressedReriravJewel() {}
    virtual void showRedeemCodeDialog() {}

    // The end of a level.
    virtual void onRewardScreenClosed() {}
    virtual void onWinLoseScreenClosed(E_WIN_LOOSE_TYPE) {}
    virtual void onLevelFinished() {}

    // A level editor.
    virtual void levelEditorEncounterCellAction(Data_Encounter*, E_ENCOUNTER_CELL_ACTION, long) {}
    virtual void levelEditorAskForLoad(Data_Level*) {}
};

} // namespace game
