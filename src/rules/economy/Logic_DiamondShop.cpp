/*
 * Finds the shop variant stored for the player and answers questions about its items and prices.
 * The lookups start from the variant id in the user data, so a changed id takes effect at the next
 * call. An A/B test message can change that id once its type, parameter and value have been
 * checked.
 */
#include "rules/economy/Logic_DiamondShop.h"

#include "core/events/NotificationHelper.h"
#include "core/events/NotificationKinds.h"
#include "online/services/StoreHelper.h"
#include "rules/RuleAccess.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace game {
namespace {

constexpr int kShopVariantEngagement = 8;
constexpr const char* kShopVariantParameter = "shopVariant";
constexpr int kNoVariant = -1;
constexpr const char* kPriceOfLastResort = "99.99$";

/// The number that the text starts with; kNoVariant when there is none or it is too large.
int parseVariantId(const std::string& text)
{
    constexpr int kDecimal = 10;
    char* end = nullptr;
    // Reading into a wider type lets the range check work: "12abc" gives 12, while "abc" and
    // "3000000000" both give kNoVariant.
    const long long number = std::strtoll(text.c_str(), &end, kDecimal);
    return end != text.c_str() && std::in_range<int>(number) ? static_cast<int>(number) : kNoVariant;
}

} // namespace

Logic_DiamondShop::Logic_DiamondShop()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

const S_SHOP_VARIANT& Logic_DiamondShop::getCurrentShopVariant() const
{
    return getShopVariantForId(userData().getCurrentShopVariantId());
}

const S_SHOP_VARIANT& Logic_DiamondShop::getShopVariantForId(int id) const
{
    const auto& variants = gameConfig().getShopSettings().variants;
    if (const auto found = variants.find(id); found != variants.end())
        return found->second;
    // The result is a reference, so the empty variant is a member that outlives the call.
    return variants.empty() ? _emptyVariant : variants.begin()->second;
}

S_SHOP_ITEM Logic_DiamondShop::getItemInCurrentShopVariant(const std::string& storeItemId) const
{
    const std::vector<S_SHOP_ITEM>& items = getCurrentShopVariant().shopItems;
    // If an id occurs twice, the first item counts. The caller gets a copy and does not depend on
    // the configuration staying unchanged.
    const auto found = std::ranges::find(items, storeItemId, &S_SHOP_ITEM::itemId);
    return found != items.end() ? *found : S_SHOP_ITEM();
}

float Logic_DiamondShop::getOriginalPriceInCurrentShopVariant(const std::string& storeItemId) const
{
    return getItemInCurrentShopVariant(storeItemId).priceInUSD;
}

std::string Logic_DiamondShop::getLocalisedPriceForCurrencyPack(const std::string& storeItemId) const
{
    // The store's text comes first, then the configured one, then the fixed price, which also
    // covers an unknown item without a price text.
    std::string price = StoreHelper::getPriceForCurrencyPack(storeItemId).localizedPrice;
    if (price.empty())
        price = getItemInCurrentShopVariant(storeItemId).price;
    return price.empty() ? kPriceOfLastResort : price;
}

void Logic_DiamondShop::onABTestEngagementReceived(Notification* event)
{
    // Kept in a local, because `parameter` points into its map until the end of the method.
    const S_ENGAGEMENT_MESSAGE message = Notification_onABTestEngagementReceived::read(event);
    const auto parameter = message.parameters.find(kShopVariantParameter);
    if (message.type != kShopVariantEngagement || parameter == message.parameters.end())
        return;
    const int id = parseVariantId(parameter->second);
    if (id != kNoVariant && Data_UserStateData::isShopVariant(id))
        userData().setCurrentShopVariant(id, /*fromEngage=*/true);
}

} // namespace game
