/*
 * Loads what the game sells or offers for a time: booster offers, diamond shop variants, retention
 * gifts, the gold mine and the baskets. Small readers turn JSON objects into records, and the load
 * methods store these in the configuration's members. The basket loaders share loadBasket and
 * differ only in section key and target, while the gold mine shares readTimedOffer with them.
 * getBasket later finds a loaded basket by its offer id.
 */
#include "data/config/Data_GameConfig.h"

#include "core/constants/ConfigKeys.h"
#include "data/ContentJson.h"

#include <array>

namespace game {

using namespace content;

namespace {

S_SHOP_BONUS_ITEM readBonusItem(const JsonValue& item)
{
    return {
        .amount = getInt(item, "AmountGet"),
        .costSoft = getInt(item, "CostSoft"),
        .costHard = getInt(item, "CostHard"),
        .costRare = getInt(item, "CostRare"),
        .discount = getInt(item, "Discount"),
        .unlockLevel = getInt(item, "UnlockInLevel"),
        .type = getEnum<E_BONUS_TYPE>(item, "Type"),
    };
}

S_SHOP_ITEM readShopItem(const JsonValue& item)
{
    return {
        .order = getInt(item, "Order"),
        .count = getInt(item, "Count"),
        .iconOffsetX = getFloat(item, "IconOffsetX"),
        .iconOffsetY = getFloat(item, "IconOffsetY"),
        .priceInUSD = getFloat(item, "PriceInUSD"),
        .name = getString(item, "Name"),
        .nameLocal = getString(item, "NameLocal"),
        .icon = getString(item, "Icon"),
        .itemId = getString(item, "ItemID"),
        .price = getString(item, "Price"),
        .stamp = getString(item, "Stamp"),
        .backgroundGreen = getBool(item, "BackgroundGreen"),
        .type = getEnum(item, "Type", E_SHOP_ITEM_TYPE::eDiamondPack),
    };
}

// The sellable types are a range of the enumeration, so this test depends on the order of
// E_SHOP_ITEM_TYPE: a type added after eScienceBasket is not sold until the upper end here moves.
// eUnused is ruled out by name.
bool isSold(E_SHOP_ITEM_TYPE type)
{
    using enum E_SHOP_ITEM_TYPE;
    return isBetween(type, eDiamondPack, eScienceBasket) && type != eUnused;
}

S_SHOP_VARIANT readShopVariant(const JsonValue& entry)
{
    S_SHOP_VARIANT variant;
    variant.id = getInt(entry, "ID");
    for (const JsonValue& itemEntry : getArray(entry, "ShopItems")) {
        // The item is read before the test because isSold needs its type. An entry without
        // "Enabled" counts as enabled, and the flag itself is not stored. Of three entries, one
        // with "Enabled" false and one of type eUnused, a single item reaches the variant.
        S_SHOP_ITEM item = readShopItem(itemEntry);
        if (getBool(itemEntry, "Enabled", true) && isSold(item.type))
            variant.shopItems.push_back(std::move(item));
    }
    return variant;
}

// Unlike shop items, a disabled offer is not dropped here. Its flag is kept in the record, so code
// that uses the list has to test it.
S_CFG_RETENTION_OFFER readRetentionOffer(const JsonValue& offer)
{
    return {
        .textKey = getString(offer, "TextKey"),
        .id = getInt(offer, "ID"),
        .secondsFromFirstStart = getInt(offer, "SecondsFromFirstStart"),
        .enabled = getBool(offer, "Enabled"),
        .rewardType = getEnum<E_CURRENCY_TYPE>(offer, "RewardType"),
        .rewardAmount = getInt(offer, "RewardAmount"),
    };
}

/// What baskets and the gold mine have in common: rewards, and when and for how long they are on offer.
template <class Offer>
void readTimedOffer(const JsonValue& section, Offer& offer)
{
    // Works for any Offer with a rewards list and the three timing fields below. Rewards are added
    // to those already in the offer, while the timing fields are overwritten.
    for (const JsonValue& reward : getArray(section, "Reward")) {
        offer.rewards.push_back({
            .type = getEnum<E_MAGIC_BOX_REWARD>(reward, "Type"),
            .itemId = getInt(reward, "ID"),
            .amount = getInt(reward, "Value"),
        });
    }
    offer.activeDuration = getInt(section, "ActiveDuration");
    offer.nextAttemptTime = getInt(section, "NextAttemptTime");
    offer.availableFromLevel = getInt(section, "AvailableFromLevel");
}

void loadBasket(const JsonValue& document, const std::string& sectionKey, S_CFG_SPECIALOFFER& basket)
{
    const JsonValue& section = getMember(document, sectionKey);
    // A missing section leaves the basket as it was, so the defaults of S_CFG_SPECIALOFFER remain
    // if nothing was loaded before.
    if (section.IsNull())
        return;

    readTimedOffer(section, basket);
    basket.currencyPack = getString(section, "CurrencyPack");
    basket.value = getInt(section, "Value");
}

} // namespace

void Data_GameConfig::loadShopBonusItems(const JsonValue& document)
{
    appendEach(_shopBonusItems, getMember(document, C_UD_KEY_GC_SHOP_BONUS_ITEMS), readBonusItem);
}

void Data_GameConfig::loadShopSettings(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_PROMO_SHOP_SETTINGS);
    // This test must stay ahead of the clearing below: a document without variants then keeps the
    // shop that is already loaded.
    if (!has(section, C_UD_KEY_GC_PROMO_SHOP_VARIANTS))
        return;

    // Both containers are emptied together because the ids are gathered from the variants;
    // clearing only one would leave ids and variants from different documents.
    _shopSettings.variants.clear();
    _shopItemIds.clear();
    // A section without "Version" gives 1, whereas settings that were never loaded hold 0.
    _shopSettings.version = getInt(section, "Version", 1);
    for (const JsonValue& entry : getArray(section, C_UD_KEY_GC_PROMO_SHOP_VARIANTS)) {
        const S_SHOP_VARIANT variant = readShopVariant(entry);
        for (const S_SHOP_ITEM& item : variant.shopItems)
            _shopItemIds.insert(item.itemId);
        // Variants are keyed by their id, so a later entry with the same id replaces the earlier
        // one.
        _shopSettings.variants[variant.id] = variant;
    }
}

void Data_GameConfig::loadRetentionOffers(const JsonValue& document)
{
    appendEach(_retentionOffers, getMember(document, C_UD_KEY_GC_RETENTION_OFFERS), readRetentionOffer);
}

void Data_GameConfig::loadGoldMine(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_GOLD_MINE_EVENT);
    if (section.IsNull())
        return;

    readTimedOffer(section, _goldMineEvent);
    // "Error" becomes the pack's name when the section has none; without a section the name is not
    // touched.
    _goldMineEvent.levelPack = getString(section, "LevelPack", "Error");
    _goldMineEvent.levelCount = getInt(section, "LevelCount");
    _goldMineEvent.levelVariationsCount = getInt(section, "LevelVariationsCount");
}

void Data_GameConfig::loadDreamBasket(const JsonValue& document)
{
    loadBasket(document, C_UD_KEY_GC_DREAM_BASKET, _dreamBasket);
}

void Data_GameConfig::loadWelcomeBasket(const JsonValue& document)
{
    loadBasket(document, C_UD_KEY_GC_WELCOME_BASKET, _welcomeBasket);
}

void Data_GameConfig::loadHeroBasket(const JsonValue& document)
{
    loadBasket(document, C_UD_KEY_GC_HERO_BASKET, _heroBasket);
}

void Data_GameConfig::loadLoyaltyBasket(const JsonValue& document)
{
    loadBasket(document, C_UD_KEY_GC_LOYALTY_BASKET, _loyaltyBasket);
}

void Data_GameConfig::loadMountainsBasket(const JsonValue& document)
{
    loadBasket(document, C_UD_KEY_GC_MOUNTAINS_BASKET, _mountainsBasket);
}

void Data_GameConfig::loadDesertBasket(const JsonValue& document)
{
    loadBasket(document, C_UD_KEY_GC_DESERT_BASKET, _desertBasket);
}

void Data_GameConfig::loadSeaBasket(const JsonValue& document)
{
    loadBasket(document, C_UD_KEY_GC_SEA_BASKET, _seaBasket);
}

void Data_GameConfig::loadCircusBasket(const JsonValue& document)
{
    loadBasket(document, C_UD_KEY_GC_CIRCUS_BASKET, _circusBasket);
}

void Data_GameConfig::loadClockworkBasket(const JsonValue& document)
{
    loadBasket(document, C_UD_KEY_GC_CLOCKWORLD_BASKET, _clockworldBasket);
}

void Data_GameConfig::loadScienceBasket(const JsonValue& document)
{
    loadBasket(document, C_UD_KEY_GC_SCIENCE_BASKET, _scienceBasket);
}

// The id's number is the position in the table: 0 gives the welcome basket, 2 the hero basket. A
// new offer id therefore needs its basket at the matching place. The result refers to the
// configuration's own member, so it shows later loads and must not outlive the configuration.
const S_CFG_SPECIALOFFER& Data_GameConfig::getBasket(SPECIAL_OFFER_ID id) const
{
    // In the order of the ids.
    const std::array baskets = {&_welcomeBasket, &_dreamBasket, &_heroBasket,   &_loyaltyBasket,    &_mountainsBasket,
                                &_desertBasket,  &_seaBasket,   &_circusBasket, &_clockworldBasket, &_scienceBasket};
    // at() checks the range, so an id beyond the table throws std::out_of_range instead of reading
    // past its end.
    return *baskets.at(toInt(id));
}

} // namespace game
