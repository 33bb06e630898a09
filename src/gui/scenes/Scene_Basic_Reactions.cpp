// What every scene does for dialogs and events: open dialogs and message boxes, take money, present rewards. The
// dialogs that an event opens are filled through the installed IDialogFilling.

#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/events/NotificationHelper.h"
#include "core/events/NotificationKinds.h"
#include "core/sound/Manager_Sound.h"
#include "core/translators/EnumTranslators.h"
#include "data/config/Rewards.h"
#include "data/profile/Data_UserState.h"
#include "gui/NodeLayout.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/scenes/DialogFilling.h"
#include "gui/scenes/Scene_Basic.h"
#include "online/NetworkHandler.h"
#include "online/services/StoreHelper.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_Currency.h"

#include <utility>

namespace game {

using namespace engine;

namespace {

using enum E_MESSAGEBOX_TYPE;

/// One of the message boxes that all scenes share.
struct Message {
    const char* titleKey = nullptr;
    const char* bodyKey = nullptr;
    unsigned tag = 0;
    E_MESSAGEBOX_TYPE type{};
    // Makes showMessage() give the box an auto-hide interval of kAutoHideSeconds. Messages that
    // leave it out stay until they are closed some other way.
    bool hidesItself = false;
};

// The tags that no scene tells apart.
constexpr unsigned kTagNone = 0;
constexpr unsigned kTagPurchaseFailed = 6;
constexpr unsigned kTagPricesFailed = 8;
constexpr unsigned kTagAdsEnabled = 14;
constexpr unsigned kTagPushAllowed = 15;
constexpr unsigned kTagPushRefused = 16;
constexpr unsigned kTagProgressNotSaved = 17;

// Differs from kAdsFailedToo in the body alone. Both carry the same tag, so an answer to either
// looks the same to its receiver.
constexpr Message kAdsFailed{"Various.ID_TXT_MINPOP_HEAD_FBLOGIN_FAIL", "Various.ID_TXT_MINPOP_BODY_COMM_FAIL",
                             C_MSGBOX_TAG_ADS_FAILURE, eOk};
constexpr Message kAdsFailedToo{"Various.ID_TXT_MINPOP_HEAD_FBLOGIN_FAIL", "Various.ID_TXT_MINPOP_BODY_COMM_FAIL_2",
                                C_MSGBOX_TAG_ADS_FAILURE, eOk};
constexpr Message kSignedIn{"Various.ID_TXT_MINPOP_HEAD_SUCCESS", "Various.ID_TXT_MINPOP_BODY_FBLOGIN_SUCCESS",
                            C_MSGBOX_TAG_FB_LOGIN_SUCC, eOk, /*hidesItself=*/true};
constexpr Message kAskSignOut{"Various.ID_TXT_MINPOP_HEAD_FBLOGOUT_DIALOGUE",
                              "Various.ID_TXT_MINPOP_BODY_FBLOGOUT_DIALOGUE", C_MSGBOX_TAG_FB_LOGOUT, eOkCancel};
constexpr Message kAskAdsOff{"Various.ID_TXT_MINPOP_HEAD_DISABLE_ADS_DIALOGUE",
                             "Various.ID_TXT_MINPOP_BODY_DISABLE_ADS_DIALOGUE", C_MSGBOX_TAG_ADS_DISABLE, eOkCancel};
constexpr Message kAskPushOff{"Various.ID_TXT_MINPOP_HEAD_DISABLE_PUSH_DIALOGUE",
                              "Various.ID_TXT_MINPOP_BODY_DISABLE_PUSH_DIALOGUE", C_MSGBOX_TAG_PUSH_DISABLE, eOkCancel};
// Shares its body text with kAskSignOut, so a new wording under that key changes both questions.
constexpr Message kAskServerOff{"Various.ID_TXT_MINPOP_HEAD_DISABLE_SERVER_DIALOGUE",
                                "Various.ID_TXT_MINPOP_BODY_FBLOGOUT_DIALOGUE", C_MSGBOX_TAG_SERVER_DISABLE, eOkCancel};
// With no button to press, this box relies on hidesItself to go away.
constexpr Message kRequestSent{"Lives.ID_TXT_MINPOP_BODY_REQUEST_SEND", "", kTagNone, eNoButton, /*hidesItself=*/true};
constexpr Message kPurchaseFailed{"Various.ID_TXT_MINPOP_HEAD_NET_FAIL", "Various.ID_TXT_MINPOP_BODY_NET_FAIL",
                                  kTagPurchaseFailed, eOk};
// Has the same wording as kPurchaseFailed; only the tag tells the two apart.
constexpr Message kPricesFailed{"Various.ID_TXT_MINPOP_HEAD_NET_FAIL", "Various.ID_TXT_MINPOP_BODY_NET_FAIL",
                                kTagPricesFailed, eOk};
constexpr Message kAdsEnabled{"Various.ID_TXT_MINPOP_HEAD_ADS_ENABLED", "Various.ID_TXT_MINPOP_BODY_ADS_ENABLED",
                              kTagAdsEnabled, eOk};
constexpr Message kPushAllowed{"Various.ID_TXT_MINPOP_HEAD_NOTIFICATION_ALLOWED",
                               "Various.ID_TXT_MINPOP_BODY_NOTIFICATION_ALLOWED", kTagPushAllowed, eOk};
constexpr Message kPushRefused{"Various.ID_TXT_MINPOP_HEAD_NOTIFICATION_REFUSED",
                               "Various.ID_TXT_MINPOP_BODY_NOTIFICATION_REFUSED", kTagPushRefused, eOk};
constexpr Message kProgressNotSaved{"Various.ID_TXT_MINPOP_HEAD_NOT_SAVED", "Various.ID_TXT_MINPOP_BODY_NOT_SAVED",
                                    kTagProgressNotSaved, eOk};

constexpr float kNoticeWidthShare = 0.6f;
constexpr float kAutoHideSeconds = 2.0f;
constexpr int kEngageActionOpenJewels = 1;

// On a screen 1000 wide a notice with one button is 600 wide. A question gets the whole width less
// four edge offsets: with an offset of 20, say, 920. Other types, such as the box without buttons,
// take their width from the title.
float getBoxWidth(E_MESSAGEBOX_TYPE type, float screenWidth)
{
    switch (type) {
    case eOk: return kNoticeWidthShare * screenWidth;
    case eOkCancel: return screenWidth - 4 * C_GUI_DEFAULT_EDGE_OFFSET;
    default: return Dialog_MessageBox::kFitToTitle;
    }
}

// The width is measured on the scene, not on the window. When no box can be had, the message is
// dropped and the caller is not told.
void showMessage(Scene_Basic* scene, const Message& message)
{
    auto* box = scene->getPopupManager()->getDialog<Dialog_MessageBox>(E_DIALOG_TYPE::eMessageBox);
    if (!box)
        return;
    box->showBasic(message.titleKey, message.bodyKey, message.tag, message.type,
                   getBoxWidth(message.type, widthOf(scene)));
    if (message.hidesItself)
        box->setAutoHideInterval(kAutoHideSeconds);
}

/// Gets a dialog, has it filled and shows it; does nothing when it cannot be made.
template <class Filler>
void openFilled(Scene_Basic* scene, E_DIALOG_TYPE type, Filler fill)
{
    // The filling runs before the dialog is shown and before this function returns, so the
    // callers' lambdas may capture their arguments by reference. Without a dialog the installed
    // filling is not even asked for, but showDialog() still gets the null pointer and has to
    // accept it, as it does in openDialog().
    Manager_PopupDialogs* stack = scene->getPopupManager();
    Dialog_BasicPopupDuv* dialog = stack->getDialog(type);
    if (dialog)
        fill(dialogFilling(), *dialog);
    stack->showDialog(dialog);
}

// The order soft, hard, rare decides. A price of 0 soft, 5 hard and 3 rare gives hard and 5, and
// the 3 are not charged. When all three are 0 the result is eNil with 0.
std::pair<E_CURRENCY_TYPE, int> getFirstAmount(const S_CURRENCY& price)
{
    if (price.soft != 0)
        return {E_CURRENCY_TYPE::eSoft, price.soft};
    if (price.hard != 0)
        return {E_CURRENCY_TYPE::eHard, price.hard};
    return {price.rare != 0 ? E_CURRENCY_TYPE::eRare : E_CURRENCY_TYPE::eNil, price.rare};
}

} // namespace

void Scene_Basic::openDialog(E_DIALOG_TYPE type)
{
    _popupManager->showDialog(_popupManager->getDialog(type));
}

// The amount is what the player lacks, not the price. A currency without a branch here, such as
// eNil, opens nothing.
void Scene_Basic::showShop(E_SHOP_ORIGIN origin, E_CURRENCY_TYPE currency, [[maybe_unused]] int amount)
{
    if (currency == E_CURRENCY_TYPE::eRare) {
        openFilled(this, E_DIALOG_TYPE::eCurrencyExchangeRare,
                   [&](const IDialogFilling& filling, Dialog_BasicPopupDuv& dialog) {
                       filling.fillRareExchange(dialog, amount);
                   });
    } else if (currency == E_CURRENCY_TYPE::eSoft) {
        // Tests a range of the enum, so the order of E_SHOP_ORIGIN matters: a new origin in the
        // top bar has to be declared between these two.
        const bool fromTopBar = isBetween(origin, E_SHOP_ORIGIN::eTopBarMagicBox, E_SHOP_ORIGIN::eTopBarOther);
        openFilled(this, E_DIALOG_TYPE::eCurrencyExchangeSoft,
                   [&](const IDialogFilling& filling, Dialog_BasicPopupDuv& dialog) {
                       filling.fillSoftExchange(dialog, amount, fromTopBar);
                   });
    } else if (currency == E_CURRENCY_TYPE::eHard && GlobalSettings::getInstance()->storeFeature) {
        // Unlike the two exchanges, the shop depends on the store feature. With the feature off, a
        // request for hard currency opens nothing.
        openFilled(this, E_DIALOG_TYPE::eShop, [&](const IDialogFilling& filling, Dialog_BasicPopupDuv& dialog) {
            filling.fillShop(dialog, amount);
        });
    }
}

// Only the price decides the result; `shown` affects just the shortfall passed to the shop. With
// price 100 and shown 120 the test uses 100 and the shortfall is worked out for 120; with shown 0
// it is worked out for 100. Neither may be negative, as both are cast to unsigned and -1 would
// become a huge amount.
bool Scene_Basic::haveEnoughMoney(E_SHOP_ORIGIN origin, E_CURRENCY_TYPE currency, int price, int shown)
{
    const Logic_Currency& purse = *LogicManager::getInstance()->currency;
    if (purse.currencyHaveEnoug(static_cast<unsigned>(price), currency))
        return true;

    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eNotEnoughCurrency);
    // Hard currency without the store feature has no shop to offer. The sound has played by then,
    // and the caller still gets false.
    if (currency != E_CURRENCY_TYPE::eHard || GlobalSettings::getInstance()->storeFeature) {
        const unsigned missing = purse.currencyMissingFor(static_cast<unsigned>(shown != 0 ? shown : price), currency);
        showShop(origin, currency, static_cast<int>(missing));
    }
    return false;
}

bool Scene_Basic::purchaseWithCurrency(const S_CURRENCY& price)
{
    const auto [currency, amount] = getFirstAmount(price);
    // The drain below makes no check here of its own, so it has to stay behind this test. With
    // shown at 0, the shortfall is worked out from the price itself.
    if (!haveEnoughMoney(E_SHOP_ORIGIN::eBonusShop, currency, amount, /*shown=*/0))
        return false;
    LogicManager::getInstance()->currency->currencyDrain(static_cast<unsigned>(amount), currency);
    return true;
}

// The flag is only read here. Until it is set elsewhere, each call opens the first-time dialog
// instead of the refill.
void Scene_Basic::onOutOfLifes()
{
    if (Data_UserState::getInstance()->getUserTutorial()->getLostAllLives())
        showRefillLivesWithType(E_REFILL_TYPE::eOutOfLives);
    else
        openDialog(E_DIALOG_TYPE::eFirstLostAllLives);
}

void Scene_Basic::showRefillLivesWithType(E_REFILL_TYPE type)
{
    openFilled(this, E_DIALOG_TYPE::eRefillLives, [&](const IDialogFilling& filling, Dialog_BasicPopupDuv& dialog) {
        filling.fillRefillLives(dialog, type);
    });
}

void Scene_Basic::showClaimOffer(const S_CFG_RETENTION_OFFER& offer)
{
    openFilled(this, E_DIALOG_TYPE::eClaimShopOffer, [&](const IDialogFilling& filling, Dialog_BasicPopupDuv& dialog) {
        filling.fillClaimOffer(dialog, offer);
    });
}

// The flag is raised before the dialog opens, so that the next answer about push notifications is
// shown to the player.
void Scene_Basic::showAllowNotify()
{
    _pushRequestedByUser = true;
    openDialog(E_DIALOG_TYPE::eSocialAllowNotify);
}

void Scene_Basic::showShareAchievement(int level, int score)
{
    openFilled(this, E_DIALOG_TYPE::eSocialShare, [&](const IDialogFilling& filling, Dialog_BasicPopupDuv& dialog) {
        filling.fillShareAchievement(dialog, level, score);
    });
}

// Wraps the single reward in a list, so that both overloads open and fill the dialog in one place.
void Scene_Basic::showRewardScreen(const S_MAGIC_BOX_REWARD& reward, bool doubleByVideo, bool dreamPrize)
{
    showRewardScreen(std::vector{reward}, doubleByVideo, dreamPrize);
}

void Scene_Basic::showRewardScreen(const std::vector<S_MAGIC_BOX_REWARD>& rewards, bool doubleByVideo, bool dreamPrize)
{
    openFilled(this, E_DIALOG_TYPE::eRewardScreen, [&](const IDialogFilling& filling, Dialog_BasicPopupDuv& dialog) {
        filling.fillRewardScreen(dialog, rewards, doubleByVideo, dreamPrize);
    });
}

void Scene_Basic::onADsEnabled()
{
    showMessage(this, kAdsEnabled);
}

void Scene_Basic::onAdsFailure(bool secondWording)
{
    showMessage(this, secondWording ? kAdsFailedToo : kAdsFailed);
}

void Scene_Basic::onDisplayFacebookLoggedIn()
{
    showMessage(this, kSignedIn);
}

// Only asks. Nothing is signed out here; that is left to the receiver of the box's answer, which
// carries the message's tag. The three methods below work the same way.
void Scene_Basic::onButtonPressedLogout()
{
    showMessage(this, kAskSignOut);
}

void Scene_Basic::onButtonPressedDissableAds()
{
    showMessage(this, kAskAdsOff);
}

void Scene_Basic::onButtonPressedDissablePush()
{
    showMessage(this, kAskPushOff);
}

void Scene_Basic::onButtonPressedDissableServer()
{
    showMessage(this, kAskServerOff);
}

void Scene_Basic::showRequestSent()
{
    showMessage(this, kRequestSent);
}

void Scene_Basic::showProgressNotSaved()
{
    showMessage(this, kProgressNotSaved);
}

// On its own this override would hide the base's other overloads of the name. The
// using-declaration in the class keeps them callable, and does the same for
// onStoreItemsUpdateFailed().
void Scene_Basic::onStoreItemsPurchaseFailed()
{
    showMessage(this, kPurchaseFailed);
}

void Scene_Basic::onStoreItemsUpdateFailed()
{
    showMessage(this, kPricesFailed);
}

void Scene_Basic::onPushNotificationGranted(Notification*)
{
    // Reads the flag and clears it in one step. After a request the first answer finds true and
    // shows its box; a second finds false and stays silent. The refusal below shares the flag, so
    // one request yields one box, whichever answer comes first.
    if (std::exchange(_pushRequestedByUser, false))
        showMessage(this, kPushAllowed);
}

void Scene_Basic::onPushNotificationNotGranted(Notification*)
{
    if (std::exchange(_pushRequestedByUser, false))
        showMessage(this, kPushRefused);
}

// Takes nothing from the event and shows the same box as the overload without parameters.
void Scene_Basic::onADsEnabled(Notification*)
{
    showMessage(this, kAdsEnabled);
}

void Scene_Basic::onEngagementAccepted(Notification* event)
{
    // Any other action is ignored, and the scene stays as it is.
    if (Notification_onEngagementAccepted::read(event).engageAction == kEngageActionOpenJewels)
        showScene(E_GAME_SCENE::eReriravUpgrade, /*fast=*/true);
}

// Dims the scene as a dialog does, but unlike onDialogPopUp() leaves the top menu enabled. In a
// scene without _useDimLayer it does nothing.
void Scene_Basic::onEngagementStarted(Notification*)
{
    fadeIn(/*animated=*/true);
}

// Undoes the dimming and then checks the state again, as onBeforeHide() does once the last dialog
// has gone.
void Scene_Basic::onEngagementEnded(Notification*)
{
    fadeOut();
    reriravCheckState();
}

void Scene_Basic::onJewelStateChanged(Notification*)
{
    reriravCheckState();
}

void Scene_Basic::onStoreItemsPurchaseCompleted(Notification* event)
{
    // The event carries only a key, and the rewards are looked up from it. A key with an empty
    // list opens no reward screen.
    const auto rewards = StoreHelper::getArrRewardsForKey(Notification_onStoreItemsPurchaseCompleted::read(event));
    if (!rewards.empty())
        showRewardScreen(rewards, /*doubleByVideo=*/false, /*dreamPrize=*/false);
}

void Scene_Basic::onReward(Notification* event)
{
    const RewardNotice notice = Notification_onReward::read(event);
    // Only the type and the amount come from the notice; the other fields of the reward keep their
    // defaults.
    showRewardScreen(S_MAGIC_BOX_REWARD{.type = notice.type, .amount = notice.amount}, /*doubleByVideo=*/false,
                     /*dreamPrize=*/false);
}

void Scene_Basic::onLoginRemoved(Notification*)
{
    // The old session is cancelled before the new login is scheduled, so that the cancelling
    // cannot hit the login it is meant to make way for.
    CMain::getInstance()->cancelFacebook();
    constexpr float kLoginAgainSeconds = 1.0f;
    // The delay lets the scene change below begin first. The login is handed to the NetworkHandler
    // singleton and not to this scene, which is about to be replaced.
    NetworkHandler::getInstance()->loginToFacebookWithDelay(kLoginAgainSeconds, /*interactive=*/true);
    const E_LEVEL_WORLD_TYPE lastWorld = Data_UserState::getInstance()->getUserData()->lastWorldPlayed;
    showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(lastWorld), /*fast=*/true);
}

} // namespace game
