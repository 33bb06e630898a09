#include "online/services/StoreHelper.h"

#include "core/CMain.h"
#include "core/constants/JavaClasses.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "core/sound/Manager_Sound.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/io/PropertyList.h"
#include "engine/jni/Jni.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_DiamondShop.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/mood/Manager_PetCare.h"
#include "rules/offers/Logic_SpecialOffers.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

struct Basket {
    SPECIAL_OFFER_ID id;
    const S_CFG_SPECIALOFFER& (Data_GameConfig::*getter)() const;

    const S_CFG_SPECIALOFFER& config() const { return (Data_GameConfig::getInstance()->*getter)(); }
};

/// Of two baskets with one product id, the earlier is sold.
constexpr Basket kBaskets[] = {
    {SPECIAL_OFFER_ID::eWelcome, &Data_GameConfig::getWelcomeBasket},
    {SPECIAL_OFFER_ID::eHero, &Data_GameConfig::getHeroBasket},
    {SPECIAL_OFFER_ID::eDream, &Data_GameConfig::getDreamBasket},
    {SPECIAL_OFFER_ID::eLoyalty, &Data_GameConfig::getLoyaltyBasket},
    {SPECIAL_OFFER_ID::eMountains, &Data_GameConfig::getMountainsBasket},
    {SPECIAL_OFFER_ID::eDesert, &Data_GameConfig::getDesertBasket},
    {SPECIAL_OFFER_ID::eSea, &Data_GameConfig::getSeaBasket},
    {SPECIAL_OFFER_ID::eCircus, &Data_GameConfig::getCircusBasket},
    {SPECIAL_OFFER_ID::eClockworld, &Data_GameConfig::getClockworldBasket},
    {SPECIAL_OFFER_ID::eScience, &Data_GameConfig::getScienceBasket},
};

const Basket* findBasket(const std::string& productId)
{
    const auto found =
        std::ranges::find(kBaskets, productId, [](const Basket& basket) { return basket.config().currencyPack; });
    return found == std::end(kBaskets) ? nullptr : found;
}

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
    const auto price = std::ranges::find(_prices, productId, &S_SHOP_PRICE::key);
    return price == _prices.end() ? S_SHOP_PRICE() : *price;
}

std::vector<S_MAGIC_BOX_REWARD> StoreHelper::getArrRewardsForKey(const std::string& productId)
{
    if (const Basket* basket = findBasket(productId))
        return basket->config().rewards;
    return {{.type = E_MAGIC_BOX_REWARD::eDiamonds, .amount = getHardAmountFromKey(productId)}};
}

int StoreHelper::getHardAmountFromKey(const std::string& productId)
{
    if (const int diamonds = diamondsIn(LogicManager::getInstance()->diamondShop->getCurrentShopVariant(), productId))
        return diamonds;

    int most = 0;
    for (const auto& [id, variant] : Data_GameConfig::getInstance()->getShopSettings().variants)
        most = std::max(most, diamondsIn(variant, productId));
    return most;
}

bool StoreHelper::storeItemsPurchaseCompleted(const std::string& productId, const std::string& transactionId)
{
    if (!isOn() || (!transactionId.empty() && history()[transactionId]))
        return false;

    if (const Basket* basket = findBasket(productId))
        grantBasket(basket->id);
    else
        storeItemsPurchaseCompleted_Currency(productId);
    NotificationHelper::getInstance()->onStoreItemsPurchaseCompleted(productId);

    if (!transactionId.empty()) {
        history()[transactionId] = true;
        serializeToDisk();
    }
    return true;
}

void StoreHelper::storeItemsPurchaseCompleted_Currency(const std::string& productId)
{
    Data_UserState* profile = Data_UserState::getInstance();
    profile->getUserData()->addHardCurrency(getHardAmountFromKey(productId));
    CMain::getInstance()->managerPetCare->setWrenMood(E_WREN_MOOD::eHappy);
    profile->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::ePurchaseSuccess);
}

void StoreHelper::grantBasket(SPECIAL_OFFER_ID id)
{
    const LogicManager* rules = LogicManager::getInstance();
    if (rules->specialOffers->isUsed(id))
        return;
    rules->magicBox->claimRewardsToUser(std::ranges::find(kBaskets, id, &Basket::id)->config().rewards);
    rules->specialOffers->setPurchased(id);
}

std::map<std::string, bool>& StoreHelper::history()
{
    if (!_historyLoaded)
        deserializeFromDisk();
    return _transactions_history;
}

void StoreHelper::serializeToDisk()
{
    PropertyList::write(getPath(), ValueMap(history().begin(), history().end()));
}

void StoreHelper::deserializeFromDisk()
{
    _historyLoaded = true;
    for (const auto& [transactionId, credited] : PropertyList::readMap(getPath()))
        _transactions_history[transactionId] = credited.asBool();
}

std::string StoreHelper::getPath()
{
    return PlatformUtils::getDocumnetFolder() + "StoreTransactionsHistory.plist";
}

void StoreHelper::onPricesUpdated(const std::vector<S_SHOP_PRICE>& prices)
{
    if (!isOn())
        return;
    _prices = prices;
    setStatus(EStoreHelperStatus::ePricesLoaded);
    NotificationHelper::getInstance()->onStoreItemsUpdated();
}

void StoreHelper::onPricesUpdateFailed()
{
    if (!isOn())
        return;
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
