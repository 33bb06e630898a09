#include "gui/popups/DialogTable.h"

#include "core/utils/Lookup.h"
#include "dialogs/Dialog_BonusShop.h"
#include "dialogs/Dialog_DreamIsSaved.h"
#include "dialogs/Dialog_FirstLostAllLives.h"
#include "dialogs/Dialog_HowDoIWin.h"
#include "dialogs/Dialog_InfoWinLoose.h"
#include "dialogs/Dialog_NewWorldInfo.h"
#include "dialogs/Dialog_NightlyLevel_Lost.h"
#include "dialogs/Dialog_OutOfMoves.h"
#include "dialogs/Dialog_PauseGame.h"
#include "dialogs/Dialog_QuestRecapitulation.h"
#include "dialogs/Dialog_RefillLives.h"
#include "dialogs/Dialog_RewardScreen.h"
#include "dialogs/Dialog_WorldsTransfer.h"
#include "gui/popups/Dialog_MessageBox.h"

#include <map>

namespace game {
namespace {

using enum E_DIALOG_TYPE;
using enum E_SCENE_ELEMENTS_MASK;
using Pose = E_SPINE_ANIM_DUV_POPUP;

struct DialogRow {
    E_DIALOG_TYPE key;
    Dialog_BasicPopupDuv* (*create)(IMenuNodeDelegate*, ITransitionDelegate*);
    DialogTable::Settings settings;
};

template <class Dialog>
Dialog_BasicPopupDuv* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return Dialog::create(menuDelegate, transitionDelegate);
}

constexpr DialogTable::Settings kBasket{.pose = Pose::eCurrencyExchange,
                                        .purchaseMode = E_PURCHASE_MODE::eCloseWhenDone};
constexpr DialogTable::Settings kOutOfMoves{.pose = Pose::eOutOfMoves,
                                            .elementMask = eDiamonds,
                                            .openSound = E_SOUND_TYPE::eOutOfMovesEnter,
                                            .closeSound = E_SOUND_TYPE::eOutOfMovesExit};

// The frame, the way of closing and whatever depends on the occasion are set by each dialog's initGUI() and fillers.
constexpr DialogRow kDialogs[] = {
    // PENDING: create<Dialog_DebugMenu>
    {eDebugMenu, nullptr, {Pose::eLostExplanation}},
    // PENDING: create<Dialog_Settings>
    {eSettings, nullptr, {Pose::eSettings}},
    {ePauseGame, create<Dialog_PauseGame>, {Pose::ePause}},
    {eOutOfMoves, create<Dialog_OutOfMoves>, kOutOfMoves},
    {eInfoWinLoose, create<Dialog_InfoWinLoose>, {}},
    // PENDING: create<Dialog_ReriravSystem>
    {eReriravSystem, nullptr, {}},
    {eMessageBox, create<Dialog_MessageBox>, {}},
    // PENDING: create<Dialog_About>
    {eAbout, nullptr, {Pose::eAbout}},
    {eRefillLives, create<Dialog_RefillLives>, {.elementMask = eDiamonds | eLives}},
    {eFirstLostAllLives,
     create<Dialog_FirstLostAllLives>,
     {.pose = Pose::eFirstLossOfLives, .closesOnInsideTap = true}},
    {eHowDoIWin, create<Dialog_HowDoIWin>, {Pose::eLostExplanation}},
    // PENDING: create<Dialog_Shop>
    {eShop, nullptr, {Pose::eDiamondShop, eDiamonds, E_PURCHASE_MODE::eStayOpen}},
    {eBonusShop, create<Dialog_BonusShop>, {Pose::eDiamondShop, eDiamonds | eGold}},
    // PENDING: create<Dialog_ClaimShopOffer>
    {eClaimShopOffer, nullptr, {Pose::eDiamondShop}},
    // PENDING: create<Dialog_CircusBasket>
    {eCircusBasket, nullptr, kBasket},
    // PENDING: create<Dialog_ClockworldBasket>
    {eClockworldBasket, nullptr, kBasket},
    // PENDING: create<Dialog_ScienceBasket>
    {eScienceBasket, nullptr, kBasket},
    // PENDING: create<Dialog_DesertBasket>
    {eDesertBasket, nullptr, kBasket},
    // PENDING: create<Dialog_DreamBasket>
    {eDreamBasket, nullptr, kBasket},
    // PENDING: create<Dialog_HeroBasket>
    {eHeroBasket, nullptr, kBasket},
    // PENDING: create<Dialog_LoyaltyBasket>
    {eLoyaltyBasket, nullptr, kBasket},
    // PENDING: create<Dialog_MountainsBasket>
    {eMountainsBasket, nullptr, kBasket},
    // PENDING: create<Dialog_SeaBasket>
    {eSeaBasket, nullptr, kBasket},
    // PENDING: create<Dialog_WelcomeBasket>
    {eWelcomeBasket, nullptr, kBasket},
    // PENDING: create<DialogSocial_AllowNotify>
    {eSocialAllowNotify, nullptr, {Pose::ePlayWithFriends}},
    // PENDING: create<DialogSocial_Mailbox>
    {eSocialMailbox, nullptr, {Pose::eMailbox, eDiamonds | eGold | eLives}},
    // PENDING: create<DialogSocial_AskForLife>
    {eSocialAskForLife, nullptr, {Pose::ePlayWithFriends}},
    // PENDING: create<DialogSocial_Invite>
    {eSocialInvite, nullptr, {Pose::ePlayWithFriends}},
    // PENDING: create<DialogSocial_Share>
    {eSocialShare, nullptr, {Pose::ePlayWithFriends}},
    {eRewardScreen, create<Dialog_RewardScreen>, {}},
    // PENDING: create<Dialog_CurrencyExchangeSoft>
    {eCurrencyExchangeSoft, nullptr, {Pose::eCurrencyExchange}},
    // PENDING: create<Dialog_CurrencyExchangeRare>
    {eCurrencyExchangeRare, nullptr, {Pose::eCurrencyExchange}},
    {eDreamIsSaved, create<Dialog_DreamIsSaved>, {Pose::eDreamIsSaved}},
    // PENDING: create<Dialog_RateUs>
    {eRateUs, nullptr, {Pose::eRateUs}},
    // PENDING: create<Dialog_SignInEncouragement>
    {eSignInEncouragement, nullptr, {Pose::ePlayWithFriends}},
    // PENDING: create<Dialog_PromoCodes>
    {ePromoCodes, nullptr, {Pose::eCurrencyExchange, eDiamonds | eGold | eTokens}},
    {eNightlyLevelLost, create<Dialog_NightlyLevel_Lost>, {Pose::eOutOfMoves}},
    {eQuestRecapitulation, create<Dialog_QuestRecapitulation>, {}},
    {eNewWorldInfo, create<Dialog_NewWorldInfo>, {Pose::eRateUs}},
    {eWorldsTransfer, create<Dialog_WorldsTransfer>, {Pose::ePause, eDiamonds | eGold}},
    // PENDING: create<Dialog_Privacy>
    {ePrivacy, nullptr, {Pose::eAbout}},
    // PENDING: create<Dialog_EnableAds>
    {eEnableAds, nullptr, {Pose::eCurrencyExchange}},
};

std::map<E_DIALOG_TYPE, DialogTable::Creator> replacedCreators;

} // namespace

DialogTable::Creator DialogTable::getCreator(E_DIALOG_TYPE type)
{
    if (const auto replaced = replacedCreators.find(type); replaced != replacedCreators.end())
        return replaced->second;
    const DialogRow* row = findRow(kDialogs, type);
    return row ? row->create : nullptr;
}

DialogTable::Settings DialogTable::getSettings(E_DIALOG_TYPE type)
{
    const DialogRow* row = findRow(kDialogs, type);
    return row ? row->settings : Settings{};
}

void DialogTable::replaceCreator(E_DIALOG_TYPE type, Creator creator)
{
    replacedCreators[type] = std::move(creator);
}

} // namespace game
