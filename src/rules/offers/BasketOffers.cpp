/*
 * Supplies what sets one basket apart from another, its settings key and its dialog, from a table
 * indexed by offer id. The base class runs the periods and calls loadOfferData() here for the
 * configured times and the bought mark.
 */
#include "rules/offers/BasketOffers.h"

#include "core/IMenuNodeDelegate.h"
#include "online/NetworkHandler.h"
#include "rules/RuleAccess.h"

#include <array>
#include <chrono>

namespace game {
namespace {

using Scene = IMenuNodeDelegate;

// The prefix begins the names of the basket's stored times, so changing it would lose its running
// period.
struct BasketRow {
    const char* keyPrefix;
    void (Scene::*show)();
};

/// In the order of SPECIAL_OFFER_ID.
constexpr std::array kBaskets = {
    BasketRow{"Logic_WelcomeBasketOffer_Data", &Scene::showWelcomeBasket},
    BasketRow{"Logic_DreamBasketOffer_Data", &Scene::showDreamBasket},
    BasketRow{"Logic_HeroBasketOffer_Data", &Scene::showHeroBasket},
    BasketRow{"Logic_LoyaltyBasketOffer_Data", &Scene::showLoyaltyBasket},
    BasketRow{"Logic_MountainsBasketOffer_Data", &Scene::showMountainsBasket},
    BasketRow{"Logic_DesertBasketOffer_Data", &Scene::showDesertBasket},
    BasketRow{"Logic_SeaBasketOffer_Data", &Scene::showSeaBasket},
    BasketRow{"Logic_CircusBasketOffer_Data", &Scene::showCircusBasket},
    BasketRow{"Logic_ClockworldBasketOffer_Data", &Scene::showClockworldBasket},
    BasketRow{"Logic_ScienceBasketOffer_Data", &Scene::showScienceBasket},
};

// The id serves as the index, so a new id needs its row at the same position. at() throws for an
// id beyond the table.
const BasketRow& rowOf(SPECIAL_OFFER_ID id)
{
    return kBaskets.at(toInt(id));
}

std::time_t hoursToSeconds(int hours)
{
    return std::chrono::seconds(std::chrono::hours(hours)).count();
}

} // namespace

BasketOffer::BasketOffer(SPECIAL_OFFER_ID id) : IOffer(id, rowOf(id).keyPrefix) {}

void BasketOffer::showOffer(IMenuNodeDelegate* delegate)
{
    if (delegate)
        (delegate->*rowOf(getId()).show)();
}

void BasketOffer::setUsed()
{
    // Keeps a repeated call from merging and uploading the purchase again.
    if (_bought)
        return;
    _bought = true;
    userTutorial().setBasketUsed(getId(), true);
    NetworkHandler::getInstance()->mergeBasketUsed(getId(), true);
    saveUserTutorial(/*upload=*/true);
}

void BasketOffer::loadOfferData()
{
    const S_CFG_SPECIALOFFER& config = gameConfig().getBasket(getId());
    _availableFromLevel = config.availableFromLevel;
    // The configuration counts in hours and IOffer in seconds: 48 becomes 172800.
    _activeSeconds = hoursToSeconds(config.activeDuration);
    _pauseSeconds = hoursToSeconds(config.nextAttemptTime);
    _bought = userTutorial().getBasketUsed(getId());
}

} // namespace game
