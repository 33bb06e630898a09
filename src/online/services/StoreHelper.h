#pragma once

#include "core/enums/EconomyEnums.h"
#include "online/services/StoreRecords.h"

#include <map>
#include <string>
#include <vector>

namespace game {

struct S_MAGIC_BOX_REWARD;

enum class EStoreHelperStatus : int { eNoPrices = 0, ePricesLoaded = 1 };

/// The game's side of in-app purchases, which the Java layer carries out: it keeps the store's prices and credits what
/// was bought. A product is one of the offer baskets, or else a pack of diamonds. With the store feature off it does
/// nothing.
class StoreHelper {
public:
    // Requests, whose outcome arrives later as an event.
    /// Asks for the prices, unless they are there or on their way.
    static bool init();
    static void buyItem(const std::string& productId) { buyItemNative(productId); }
    static void buyItemNative(const std::string& productId);

    // Prices and products.
    static EStoreHelperStatus getStatus() { return m_eStatus; }
    static void setStatus(EStoreHelperStatus status) { m_eStatus = status; }
    /// Empty when the store has not named one.
    static S_SHOP_PRICE getPriceForCurrencyPack(const std::string& productId);
    static std::vector<S_MAGIC_BOX_REWARD> getArrRewardsForKey(const std::string& productId);
    /// From the player's variant of the shop, or else the most that any variant gives.
    static int getHardAmountFromKey(const std::string& productId);

    // Crediting.
    /// False when the transaction was credited before; an empty id is neither checked nor remembered.
    static bool storeItemsPurchaseCompleted(const std::string& productId, const std::string& transactionId);
    /// A purchase that the Java layer reported, with no order id: it is neither checked against the history nor added
    /// to it. One that the saves kept across a stop carries the mark that its credit leaves in the profile.
    static void creditReportedPurchase(const std::string& productId, const std::string& keptMark = {});
    static void storeItemsPurchaseCompleted_Currency(const std::string& productId);
    // A basket is granted only once.
    static void storeItemsPurchaseCompleted_WelcomeBasket(const std::string&)
    {
        grantBasket(SPECIAL_OFFER_ID::eWelcome);
    }
    static void storeItemsPurchaseCompleted_HeroBasket(const std::string&) { grantBasket(SPECIAL_OFFER_ID::eHero); }
    static void storeItemsPurchaseCompleted_DreamBasket(const std::string&) { grantBasket(SPECIAL_OFFER_ID::eDream); }
    static void storeItemsPurchaseCompleted_LoyaltyBasket(const std::string&)
    {
        grantBasket(SPECIAL_OFFER_ID::eLoyalty);
    }
    static void storeItemsPurchaseCompleted_MountainsBasket(const std::string&)
    {
        grantBasket(SPECIAL_OFFER_ID::eMountains);
    }
    static void storeItemsPurchaseCompleted_DesertBasket(const std::string&) { grantBasket(SPECIAL_OFFER_ID::eDesert); }
    static void storeItemsPurchaseCompleted_SeaBasket(const std::string&) { grantBasket(SPECIAL_OFFER_ID::eSea); }
    static void storeItemsPurchaseCompleted_CircusBasket(const std::string&) { grantBasket(SPECIAL_OFFER_ID::eCircus); }
    static void storeItemsPurchaseCompleted_ClockworldBasket(const std::string&)
    {
        grantBasket(SPECIAL_OFFER_ID::eClockworld);
    }
    static void storeItemsPurchaseCompleted_ScienceBasket(const std::string&)
    {
        grantBasket(SPECIAL_OFFER_ID::eScience);
    }

    // The transactions that were credited.
    static void serializeToDisk();
    static void deserializeFromDisk();
    static std::string getPath();

    // What the Java layer reports, on the engine's thread.
    static void onPricesUpdated(const std::vector<S_SHOP_PRICE>& prices);
    static void onPricesUpdateFailed();
    static void onPurchaseFailed(const std::string& productId);

private:
    /// Whatever the product brings, with the mark in the same write of the profile; an empty mark leaves none.
    static void credit(const std::string& productId, const std::string& profileMark);
    /// The rewards in one save of the profile, and then the offer's flag.
    static void grantBasket(SPECIAL_OFFER_ID id);
    static void claimBasketRewards(SPECIAL_OFFER_ID id);
    /// In the history or in the profile.
    static bool wasCredited(const std::string& transactionId);
    static std::map<std::string, bool>& history();

    static inline EStoreHelperStatus m_eStatus = EStoreHelperStatus::eNoPrices;
    static inline bool _initialized = false;
    static inline bool _historyLoaded = false;
    static inline std::map<std::string, bool> _transactions_history;
    static inline std::vector<S_SHOP_PRICE> _prices;
};

} // namespace game
