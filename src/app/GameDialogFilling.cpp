/*
 * Hands the values of an event to the dialog that it opened. Each method receives the dialog as
 * the common popup class, casts it to the class that can take the values and calls that class's
 * own update. A dialog of another class is left as it is, without an error. The object keeps no
 * state, so its methods can be const.
 */
#include "app/GameDialogFilling.h"

#include "dialogs/shop/Dialog_ClaimShopOffer.h"
#include "dialogs/shop/Dialog_CurrencyExchange.h"
#include "dialogs/shop/Dialog_RefillLives.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "dialogs/shop/Dialog_Shop.h"
#include "dialogs/social/DialogSocial_Share.h"

namespace game {
namespace {

/// The dialog as its own class, or null when it is another.
template <class Dialog>
Dialog* as(Dialog_BasicPopupDuv& dialog)
{
    // The cast is made on a pointer because a failed cast of a reference would throw
    // std::bad_cast. Classes derived from Dialog match as well.
    return dynamic_cast<Dialog*>(&dialog);
}

} // namespace

void GameDialogFilling::fillRareExchange(Dialog_BasicPopupDuv& dialog, int missing) const
{
    // The amount is passed on unchecked, also when it is zero or negative.
    if (auto* exchange = as<Dialog_CurrencyExchangeRare>(dialog))
        exchange->updateWithNeededRare(missing);
}

void GameDialogFilling::fillSoftExchange(Dialog_BasicPopupDuv& dialog, int missing, bool fromTopBar) const
{
    if (auto* exchange = as<Dialog_CurrencyExchangeSoft>(dialog))
        exchange->updateWithNeededSoft(missing, fromTopBar);
}

void GameDialogFilling::fillShop(Dialog_BasicPopupDuv& dialog, int missingDiamonds) const
{
    if (auto* shop = as<Dialog_Shop>(dialog))
        shop->updateInfoMessage(missingDiamonds);
}

void GameDialogFilling::fillRefillLives(Dialog_BasicPopupDuv& dialog, E_REFILL_TYPE type) const
{
    if (auto* refill = as<Dialog_RefillLives>(dialog))
        refill->updateWithType(type);
}

void GameDialogFilling::fillClaimOffer(Dialog_BasicPopupDuv& dialog, const S_CFG_RETENTION_OFFER& offer) const
{
    if (auto* claim = as<Dialog_ClaimShopOffer>(dialog))
        claim->setOffer(offer);
}

void GameDialogFilling::fillShareAchievement(Dialog_BasicPopupDuv& dialog, int level, int score) const
{
    // Both values are int, so swapping them would still compile.
    if (auto* share = as<DialogSocial_Share>(dialog))
        share->updateForLevel(level, score);
}

void GameDialogFilling::fillRewardScreen(Dialog_BasicPopupDuv& dialog, const std::vector<S_MAGIC_BOX_REWARD>& rewards,
                                         bool doubleByVideo, bool dreamPrize) const
{
    // The two flags are also of one type; their order must stay that of updateWithRewards().
    if (auto* screen = as<Dialog_RewardScreen>(dialog))
        screen->updateWithRewards(rewards, doubleByVideo, dreamPrize);
}

} // namespace game
