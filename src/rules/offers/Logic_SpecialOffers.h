#pragma once

#include "rules/offers/IOffer.h"

#include <ctime>
#include <memory>
#include <vector>

namespace game {

/// Owns the offer baskets and puts them on sale in turns, at most three at a time.
class Logic_SpecialOffers {
public:
    void init();
    void reset();

    /// Starts and shows the first basket that is due, and tells whether there was one.
    bool checkOffers(IMenuNodeDelegate* delegate);
    /// Counts the running periods anew.
    void checkActiveOffers();

    // Periods. Times are the seconds left, and 0 when nothing runs.
    bool isOfferPeriod(const SPECIAL_OFFER_ID& id);
    std::time_t getOffersTimer(const SPECIAL_OFFER_ID& id);
    std::time_t getSmallestTimer();

    // Purchases.
    void setPurchased(const SPECIAL_OFFER_ID& id);
    bool isUsed(const SPECIAL_OFFER_ID& id) const;

private:
    template <class... Offers>
    void createOffers();
    IOffer* find(SPECIAL_OFFER_ID id) const;

    std::vector<std::unique_ptr<IOffer>> _offers;
    int _runningCount = 0;
};

} // namespace game
