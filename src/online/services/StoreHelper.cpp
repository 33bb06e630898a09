/*
 * Asks the Java layer for products and purchases, pays finished purchases and remembers which
 * transactions were paid. A purchase arrives at storeItemsPurchaseCompleted() with a transaction
 * id, or at creditReportedPurchase() with the mark of a kept credit, and both lead to credit().
 * That adds diamonds or claims a basket, and records the id or mark in the profile in the same
 * write. Transaction ids also go into a history file, and wasCredited() accepts either record.
 */
#include "online/services/StoreHelper.h"

#include "core/constants/JavaClasses.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "core/sound/Manager_Sound.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaveReader.h"
#include "engine/jni/Jni.h"
#include "online/NetworkHandler.h"
#include "online/OnlineRules.h"
#include "online/services/PurchaseWrite.h"

#include <algorithm>
#include <optional>

namespace game {

using namespace engine;

namespace {

const S_CFG_SPECIALOFFER& basketConfig(SPECIAL_OFFER_ID id)
{
    return Data_GameConfig::getInstance()->getBasket(id);
}

std::optional<SPECIAL_OFFER_ID> findBasket(const std::string& productId)
{
    // Of two baskets with one product id, the earlier in this list is sold.
    using enum SPECIAL_OFFER_ID;
    for (const auto id :
         {eWelcome, eHero, eDream, eLoyalty, eMountains, eDesert, eSea, eCircus, eClockworld, eScience}) {
        if (basketConfig(id).currencyPack == productId)
            return id;
    }
    return std::nullopt;
}

// Gives 0 for a product that the variant does not sell, which getHardAmountFromKey() takes as a
// sign to look further.
int diamondsIn(const S_SHOP_VARIANT& variant, const std::string& productId)
{
    const auto item = std::ranges::find(variant.shopItems, productId, &S_SHOP_ITEM::itemId);
    return item == variant.shopItems.end() ? 0 : item->count;
}

bool isOn()
{
    return GlobalSettings::getInstance()->storeFeature;
}

} // namespace

bool StoreHelper::init()
{
    // The exchange runs only with the feature on, so a call made while it is off does not use up
    // the one request. Later calls send nothing until onPricesUpdateFailed() clears the flag.
    if (isOn() && !std::exchange(_initialized, true)) {
        const auto& ids = Data_GameConfig::getInstance()->getShopItemIds();
        jni::callStatic(kJavaClassPayments, "initProductList", "([Ljava/lang/String;)V",
                        std::vector<std::string>(ids.begin(), ids.end()));
    }
    return true;
}

void StoreHelper::buyItemNative(const std::string& productId)
{
    if (isOn())
        jni::callStatic(kJavaClassPayments, "buyItem", "(Ljava/lang/String;)V", productId);
}

S_SHOP_PRICE StoreHelper::getPriceForCurrencyPack(const std::string& productId)
{
    // A product without a loaded price gets a default-constructed one.
    const auto price = std::ranges::find(_prices, productId, &S_SHOP_PRICE::key);
    return price == _prices.end() ? S_SHOP_PRICE() : *price;
}

std::vector<S_MAGIC_BOX_REWARD> StoreHelper::getArrRewardsForKey(const std::string& productId)
{
    // Baskets come first, as in credit(), so that the rewards shown are those that will be paid.
    if (const auto basket = findBasket(productId))
        return basketConfig(*basket).rewards;
    return {{.type = E_MAGIC_BOX_REWARD::eDiamonds, .amount = getHardAmountFromKey(productId)}};
}

int StoreHelper::getHardAmountFromKey(const std::string& productId)
{
    // The current variant decides whenever it sells the product at all.
    if (const int diamonds = diamondsIn(onlineRules().getCurrentShopVariant(), productId))
        return diamonds;

    // A product outside the current variant still has to pay, so the largest amount in any variant
    // counts: with 100 in one and 120 in another, the result is 120. It is 0 when no variant has
    // the product.
    int most = 0;
    for (const auto& [id, variant] : Data_GameConfig::getInstance()->getShopSettings().variants)
        most = std::max(most, diamondsIn(variant, productId));
    return most;
}

bool StoreHelper::storeItemsPurchaseCompleted(const std::string& productId, const std::string& transactionId)
{
    // An empty id cannot be recognised again, so such a purchase is credited each time it is
    // reported.
    if (!isOn() || (!transactionId.empty() && wasCredited(transactionId)))
        return false;

    // Credit comes before the history. After a cut between the two, the id is already in the
    // profile, and wasCredited() finds it there when the purchase is delivered again.
    credit(productId, transactionId);
    if (!transactionId.empty()) {
        history()[transactionId] = true;
        serializeToDisk();
    }
    return true;
}

// Leaves the history file alone and does not ask wasCredited(); the mark in the profile is the
// only record of this payment.
void StoreHelper::creditReportedPurchase(const std::string& productId, const std::string& keptMark)
{
    if (isOn())
        credit(productId, keptMark);
}

void StoreHelper::credit(const std::string& productId, const std::string& profileMark)
{
    const std::optional<SPECIAL_OFFER_ID> basket = findBasket(productId);
    // Read once, before anything is paid, so that the claim and the flag below follow the same
    // answer. For a basket already used, the mark is still recorded and the event still posted,
    // but no rewards are added.
    const bool basketUsed = basket && onlineRules().isBasketUsed(*basket);
    {
        // The profile's record of the transaction lands in the same write as everything the purchase brings, so that
        // a cut can neither credit it again at the next start nor leave it recorded with part of its rewards.
        const PurchaseWrite write;
        if (!profileMark.empty())
            Data_UserState::getInstance()->getUserData()->creditedTransactions.insert(profileMark);
        if (!basket)
            storeItemsPurchaseCompleted_Currency(productId);
        else if (!basketUsed)
            claimBasketRewards(*basket);
    }
    // The offer's flag lives in another file, so it follows the rewards: a cut between the two leaves the basket for
    // sale again rather than paid for and missing.
    if (basket && !basketUsed)
        onlineRules().setBasketPurchased(*basket);
    // Posted last, when rewards and flag are both in place for the listeners.
    NotificationHelper::getInstance()->onStoreItemsPurchaseCompleted(productId);
}

// The branch for products that are not baskets. It runs inside the PurchaseWrite of credit(), so
// the diamonds share a write with the mark.
void StoreHelper::storeItemsPurchaseCompleted_Currency(const std::string& productId)
{
    Data_UserState* profile = Data_UserState::getInstance();
    profile->getUserData()->addHardCurrency(getHardAmountFromKey(productId));
    onlineRules().setWrenMood(E_WREN_MOOD::eHappy);
    profile->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::ePurchaseSuccess);
}

// Gives a basket's rewards without a purchase: no mark is recorded and no purchase event is
// posted. Once the basket counts as used, a further call does nothing.
void StoreHelper::grantBasket(SPECIAL_OFFER_ID id)
{
    if (onlineRules().isBasketUsed(id))
        return;
    {
        // The scope has to close before the flag is set, in the same order as in credit().
        const PurchaseWrite write;
        claimBasketRewards(id);
    }
    onlineRules().setBasketPurchased(id);
}

void StoreHelper::claimBasketRewards(SPECIAL_OFFER_ID id)
{
    onlineRules().claimRewardsToUser(basketConfig(id).rewards);
}

bool StoreHelper::wasCredited(const std::string& transactionId)
{
    // find() is used because operator[] would add an entry for each id that is merely asked about.
    // An id recorded as false does not count as credited by the history.
    const auto recorded = history().find(transactionId);
    return (recorded != history().end() && recorded->second) ||
           Data_UserState::getInstance()->getUserData()->creditedTransactions.contains(transactionId);
}

std::map<std::string, bool>& StoreHelper::history()
{
    // Read from disk at the first use, so callers go through here and not to the map itself.
    if (!_historyLoaded)
        deserializeFromDisk();
    return _transactions_history;
}

void StoreHelper::serializeToDisk()
{
    // history() loads the old entries first if need be; otherwise this save would replace them
    // with the new ones alone.
    PropertyList::save(getPath(), ValueMap(history().begin(), history().end()), SaveKind::eValuable);
}

void StoreHelper::deserializeFromDisk()
{
    // Set whatever the file holds, so that a history without entries is not read again at every
    // call.
    _historyLoaded = true;
    SaveReader file(getPath());
    for (const auto& [transactionId, credited] : file.entries())
        _transactions_history[transactionId] = file.truth(credited, transactionId, false);
}

std::string StoreHelper::getPath()
{
    return PlatformUtils::getDocumnetFolder() + "StoreTransactionsHistory.plist";
}

void StoreHelper::onPricesUpdated(const std::vector<S_SHOP_PRICE>& prices)
{
    if (!isOn())
        return;
    // The new list replaces the old one entirely, and is in place before the event, so that
    // listeners can ask for prices at once.
    _prices = prices;
    setStatus(EStoreHelperStatus::ePricesLoaded);
    NotificationHelper::getInstance()->onStoreItemsUpdated();
}

void StoreHelper::onPricesUpdateFailed()
{
    if (!isOn())
        return;
    // Lets the next init() ask for the product list again. Prices loaded earlier are kept.
    _initialized = false;
    setStatus(EStoreHelperStatus::eNoPrices);
    NotificationHelper::getInstance()->onStoreItemsUpdateFailed();
}

void StoreHelper::onPurchaseFailed(const std::string& productId)
{
    if (isOn())
        NotificationHelper::getInstance()->onStoreItemsPurchaseFailed(productId, E_STORE_ERROR_CODE::ePurchaseFailed);
}

} // namespace game
