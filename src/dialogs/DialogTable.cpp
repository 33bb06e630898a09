/*
 * Tells for each dialog type how to create the dialog and with which settings to show it. Both
 * come from one constant table that is searched by type; a second, changeable map of replaced
 * creators goes before it, but for creation only. The two lookups are separate, and each has its
 * own answer for an unknown type: no creator, or default settings. A new dialog needs its include
 * and a row here.
 */
#include "gui/popups/DialogTable.h"

#include "core/utils/Lookup.h"
#include "dialogs/jewels/Dialog_ReriravSystem.h"
#include "dialogs/level/Dialog_DreamIsSaved.h"
#include "dialogs/level/Dialog_HowDoIWin.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "dialogs/level/Dialog_NightlyLevel_Lost.h"
#include "dialogs/level/Dialog_OutOfMoves.h"
#include "dialogs/level/Dialog_PauseGame.h"
#include "dialogs/level/Dialog_QuestRecapitulation.h"
#include "dialogs/settings/Dialog_About.h"
#include "dialogs/settings/Dialog_DebugMenu.h"
#include "dialogs/settings/Dialog_EnableAds.h"
#include "dialogs/settings/Dialog_Privacy.h"
#include "dialogs/settings/Dialog_PromoCodes.h"
#include "dialogs/settings/Dialog_Settings.h"
#include "dialogs/shop/Dialog_BonusShop.h"
#include "dialogs/shop/Dialog_ClaimShopOffer.h"
#include "dialogs/shop/Dialog_CurrencyExchange.h"
#include "dialogs/shop/Dialog_FirstLostAllLives.h"
#include "dialogs/shop/Dialog_OfferBasket.h"
#include "dialogs/shop/Dialog_RefillLives.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "dialogs/shop/Dialog_Shop.h"
#include "dialogs/social/DialogSocial_AllowNotify.h"
#include "dialogs/social/DialogSocial_AskForLife.h"
#include "dialogs/social/DialogSocial_Invite.h"
#include "dialogs/social/DialogSocial_Mailbox.h"
#include "dialogs/social/DialogSocial_Share.h"
#include "dialogs/social/Dialog_RateUs.h"
#include "dialogs/social/Dialog_SignInEncouragement.h"
#include "dialogs/worlds/Dialog_NewWorldInfo.h"
#include "dialogs/worlds/Dialog_WorldsTransfer.h"
#include "gui/popups/Dialog_MessageBox.h"

#include <map>

namespace game {
namespace {

using enum E_DIALOG_TYPE;
using enum E_SCENE_ELEMENTS_MASK;
using Pose = E_SPINE_ANIM_DUV_POPUP;

struct DialogRow {
    E_DIALOG_TYPE key{};
    // A plain function pointer can stand in a constexpr table; getCreator() turns it into a
    // Creator.
    Dialog_BasicPopupDuv* (*create)(IMenuNodeDelegate*, ITransitionDelegate*) = nullptr;
    // Rows that do not name the fields fill them by position: the pose, then the element mask,
    // then the purchase mode. Moving a field in Settings changes what those values mean.
    DialogTable::Settings settings;
};

// Gives the dialogs one common signature. A pointer to a function that returns a derived dialog
// does not convert to one that returns the base, so the conversion is done here on the returned
// pointer. For that each dialog class has to be fully defined, which is what the includes are for.
template <class Dialog>
Dialog_BasicPopupDuv* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return Dialog::create(menuDelegate, transitionDelegate);
}

// Shared by the ten basket rows. Fields that are not named, such as the element mask, keep the
// defaults of Settings.
constexpr DialogTable::Settings kBasket{.pose = Pose::eCurrencyExchange,
                                        .purchaseMode = E_PURCHASE_MODE::eCloseWhenDone};
// The one entry with sounds of its own. The row for a lost nightly level has the same pose but
// keeps the default mask and sounds.
constexpr DialogTable::Settings kOutOfMoves{.pose = Pose::eOutOfMoves,
                                            .elementMask = eDiamonds,
                                            .openSound = E_SOUND_TYPE::eOutOfMovesEnter,
                                            .closeSound = E_SOUND_TYPE::eOutOfMovesExit};

// The frame, the way of closing and whatever depends on the occasion are set by each dialog's initGUI() and fillers.
constexpr DialogRow kDialogs[] = {
    {eDebugMenu, create<Dialog_DebugMenu>, {Pose::eLostExplanation}},
    {eSettings, create<Dialog_Settings>, {Pose::eSettings}},
    {ePauseGame, create<Dialog_PauseGame>, {Pose::ePause}},
    {eOutOfMoves, create<Dialog_OutOfMoves>, kOutOfMoves},
    {eInfoWinLoose, create<Dialog_InfoWinLoose>, {}},
    {eReriravSystem, create<Dialog_ReriravSystem>, {}},
    {eMessageBox, create<Dialog_MessageBox>, {}},
    {eAbout, create<Dialog_About>, {Pose::eAbout}},
    {eRefillLives, create<Dialog_RefillLives>, {.elementMask = eDiamonds | eLives}},
    {eFirstLostAllLives,
     create<Dialog_FirstLostAllLives>,
     {.pose = Pose::eFirstLossOfLives, .closesOnInsideTap = true}},
    {eHowDoIWin, create<Dialog_HowDoIWin>, {Pose::eLostExplanation}},
    {eShop, create<Dialog_Shop>, {Pose::eDiamondShop, eDiamonds, E_PURCHASE_MODE::eStayOpen}},
    {eBonusShop, create<Dialog_BonusShop>, {Pose::eDiamondShop, eDiamonds | eGold}},
    {eClaimShopOffer, create<Dialog_ClaimShopOffer>, {Pose::eDiamondShop}},
    {eCircusBasket, create<Dialog_CircusBasket>, kBasket},
    {eClockworldBasket, create<Dialog_ClockworldBasket>, kBasket},
    {eScienceBasket, create<Dialog_ScienceBasket>, kBasket},
    {eDesertBasket, create<Dialog_DesertBasket>, kBasket},
    {eDreamBasket, create<Dialog_DreamBasket>, kBasket},
    {eHeroBasket, create<Dialog_HeroBasket>, kBasket},
    {eLoyaltyBasket, create<Dialog_LoyaltyBasket>, kBasket},
    {eMountainsBasket, create<Dialog_MountainsBasket>, kBasket},
    {eSeaBasket, create<Dialog_SeaBasket>, kBasket},
    {eWelcomeBasket, create<Dialog_WelcomeBasket>, kBasket},
    {eSocialAllowNotify, create<DialogSocial_AllowNotify>, {Pose::ePlayWithFriends}},
    {eSocialMailbox, create<DialogSocial_Mailbox>, {Pose::eMailbox, eDiamonds | eGold | eLives}},
    {eSocialAskForLife, create<DialogSocial_AskForLife>, {Pose::ePlayWithFriends}},
    {eSocialInvite, create<DialogSocial_Invite>, {Pose::ePlayWithFriends}},
    {eSocialShare, create<DialogSocial_Share>, {Pose::ePlayWithFriends}},
    {eRewardScreen, create<Dialog_RewardScreen>, {}},
    {eCurrencyExchangeSoft, create<Dialog_CurrencyExchangeSoft>, {Pose::eCurrencyExchange}},
    {eCurrencyExchangeRare, create<Dialog_CurrencyExchangeRare>, {Pose::eCurrencyExchange}},
    {eDreamIsSaved, create<Dialog_DreamIsSaved>, {Pose::eDreamIsSaved}},
    {eRateUs, create<Dialog_RateUs>, {Pose::eRateUs}},
    {eSignInEncouragement, create<Dialog_SignInEncouragement>, {Pose::ePlayWithFriends}},
    {ePromoCodes, create<Dialog_PromoCodes>, {Pose::eCurrencyExchange, eDiamonds | eGold | eTokens}},
    {eNightlyLevelLost, create<Dialog_NightlyLevel_Lost>, {Pose::eOutOfMoves}},
    {eQuestRecapitulation, create<Dialog_QuestRecapitulation>, {}},
    {eNewWorldInfo, create<Dialog_NewWorldInfo>, {Pose::eRateUs}},
    {eWorldsTransfer, create<Dialog_WorldsTransfer>, {Pose::ePause, eDiamonds | eGold}},
    {ePrivacy, create<Dialog_Privacy>, {Pose::eAbout}},
    {eEnableAds, create<Dialog_EnableAds>, {Pose::eCurrencyExchange}},
};

// Filled at run time by replaceCreator(). It is constructed during static initialisation, so
// static initialisers of other files must not rely on it: their order is not fixed.
std::map<E_DIALOG_TYPE, DialogTable::Creator> replacedCreators;

} // namespace

DialogTable::Creator DialogTable::getCreator(E_DIALOG_TYPE type)
{
    // Being found is enough: a type registered with an empty creator gives that one back and does
    // not fall through to the table.
    if (const auto replaced = replacedCreators.find(type); replaced != replacedCreators.end())
        return replaced->second;
    const DialogRow* row = findRow(kDialogs, type);
    // An unknown type gives an empty creator, to be tested before it is called.
    return row ? row->create : nullptr;
}

// Replacements do not reach the settings: a type with a replaced creator still gets the pose, mask
// and sounds of its row.
DialogTable::Settings DialogTable::getSettings(E_DIALOG_TYPE type)
{
    const DialogRow* row = findRow(kDialogs, type);
    return row ? row->settings : Settings{};
}

void DialogTable::replaceCreator(E_DIALOG_TYPE type, Creator creator)
{
    // The last call for a type wins. The type needs no row in the table, but without one it is
    // shown with default settings.
    replacedCreators[type] = std::move(creator);
}

} // namespace game
