/*
 * Builds the ten baskets, loads their periods and decides when the next one goes on sale.
 * checkOffers() first recounts the running periods, then starts at most one basket per call. The
 * other methods look a basket up by id and treat an unknown id as not running and not used.
 */
#include "rules/offers/Logic_SpecialOffers.h"

#include "rules/offers/BasketOffers.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kMaxRunningOffers = 3;

} // namespace

// Clears first because init() can run again, which destroys the old offers and any pointers to
// them. The fold keeps the order of the type list.
template <class... Offers>
void Logic_SpecialOffers::createOffers()
{
    _offers.clear();
    (_offers.push_back(std::make_unique<Offers>()), ...);
}

void Logic_SpecialOffers::init()
{
    // This order is the priority in checkOffers(): of several baskets that are due, the earliest
    // listed is shown.
    createOffers<WelcomeBasketOffer, DreamBasketOffer, HeroBasketOffer, LoyaltyBasketOffer, MountainsBasketOffer,
                 DesertBasketOffer, SeaBasketOffer, CircusBasketOffer, ClockworldBasketOffer, ScienceBasketOffer>();
    for (const auto& offer : _offers)
        offer->loadData();
}

void Logic_SpecialOffers::reset()
{
    for (const auto& offer : _offers)
        offer->reset();
    // IOffer::reset() leaves the lengths at zero, so new offers are built and loaded.
    init();
}

bool Logic_SpecialOffers::checkOffers(IMenuNodeDelegate* delegate)
{
    // Periods run out with time and a bought basket stops counting, so an old count could block a
    // free place.
    checkActiveOffers();
    if (_runningCount >= kMaxRunningOffers)
        return false;

    for (const auto& offer : _offers) {
        // isAvailable() starts and saves the period itself, so a true result must lead to the
        // offer being shown.
        if (offer->isAvailable()) {
            ++_runningCount;
            offer->showOffer(delegate);
            return true;
        }
    }
    return false;
}

void Logic_SpecialOffers::checkActiveOffers()
{
    _runningCount = static_cast<int>(std::ranges::count_if(_offers, &IOffer::isOfferPeriod));
}

bool Logic_SpecialOffers::isOfferPeriod(const SPECIAL_OFFER_ID& id)
{
    IOffer* offer = find(id);
    return offer && offer->isOfferPeriod();
}

std::time_t Logic_SpecialOffers::getOffersTimer(const SPECIAL_OFFER_ID& id)
{
    IOffer* offer = find(id);
    return offer ? offer->getOfferRemainingTime() : 0;
}

std::time_t Logic_SpecialOffers::getSmallestTimer()
{
    std::time_t smallest = 0;
    for (const auto& offer : _offers) {
        const std::time_t remaining = offer->getOfferRemainingTime();
        // Here 0 means none found yet: remaining times of 0, 500 and 200 give 200.
        if (remaining > 0 && (smallest == 0 || remaining < smallest))
            smallest = remaining;
    }
    return smallest;
}

void Logic_SpecialOffers::setPurchased(const SPECIAL_OFFER_ID& id)
{
    if (IOffer* offer = find(id))
        offer->setUsed();
}

bool Logic_SpecialOffers::isUsed(const SPECIAL_OFFER_ID& id) const
{
    const IOffer* offer = find(id);
    return offer && offer->isUsed();
}

IOffer* Logic_SpecialOffers::find(SPECIAL_OFFER_ID id) const
{
    const auto found = std::ranges::find(_offers, id, &IOffer::getId);
    return found != _offers.end() ? found->get() : nullptr;
}

} // namespace game
