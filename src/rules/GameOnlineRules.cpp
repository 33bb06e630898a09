/*
 * Forwards each call to the object that does the work, reached through LogicManager or, for the
 * mood, through CMain. It keeps no state and tests no pointer, so both singletons and the members
 * used here must be set up before the first call.
 */
#include "rules/GameOnlineRules.h"

#include "core/CMain.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/economy/Logic_DiamondShop.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/mood/Manager_PetCare.h"
#include "rules/offers/Logic_SpecialOffers.h"
#include "rules/social/Logic_Mailbox.h"

namespace game {
namespace {

LogicManager& logic()
{
    return *LogicManager::getInstance();
}

} // namespace

const S_SHOP_VARIANT& GameOnlineRules::getCurrentShopVariant() const
{
    // Handed on by reference, so it is the shop's own variant and not a copy.
    return logic().diamondShop->getCurrentShopVariant();
}

bool GameOnlineRules::isBasketUsed(SPECIAL_OFFER_ID id) const
{
    return logic().specialOffers->isUsed(id);
}

void GameOnlineRules::setBasketPurchased(SPECIAL_OFFER_ID id)
{
    logic().specialOffers->setPurchased(id);
}

void GameOnlineRules::claimRewardsToUser(const std::vector<S_MAGIC_BOX_REWARD>& rewards)
{
    logic().magicBox->claimRewardsToUser(rewards);
}

void GameOnlineRules::setWrenMood(E_WREN_MOOD mood)
{
    // The pet's manager hangs on CMain, not on LogicManager like the others.
    CMain::getInstance()->managerPetCare->setWrenMood(mood);
}

bool GameOnlineRules::currencyRedeemCoupon(const std::string& currency, unsigned amount)
{
    return logic().currency->currencyRedeemCoupon(currency, amount);
}

bool GameOnlineRules::onServerMessageRecieved(const JsonValue& reply)
{
    // The mailbox decides the result, which goes back unchanged.
    return logic().mailbox->onServerMessageRecieved(reply);
}

void GameOnlineRules::onServerMessageSent(const JsonValue& reply)
{
    logic().mailbox->onServerMessageSent(reply);
}

void GameOnlineRules::scheduleNextMailUpdate()
{
    logic().mailbox->scheduleNextMailUpdate();
}

void GameOnlineRules::onInboxFetchStarted()
{
    logic().mailbox->onInboxFetchStarted();
}

void GameOnlineRules::onInboxFetchEnded(bool current)
{
    logic().mailbox->onInboxFetchEnded(current);
}

} // namespace game
