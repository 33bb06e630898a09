#pragma once

#include "core/enums/EconomyEnums.h"

#include <ctime>
#include <string>

namespace game {

class IMenuNodeDelegate;

/// A store pack that is offered for a period, then rests for a pause, over and over until it is bought. The periods
/// belong to the device and live in the key-value settings.
class IOffer {
public:
    IOffer(SPECIAL_OFFER_ID id, std::string keyPrefix);
    virtual ~IOffer() = default;

    SPECIAL_OFFER_ID getId() const { return _id; }
    bool isUsed() const { return _bought; }

    /// Opens the offer's dialog; the delegate may be null.
    virtual void showOffer(IMenuNodeDelegate* delegate) = 0;
    /// Marks the offer as bought, for good.
    virtual void setUsed() = 0;

    // Loading and saving.
    void loadData();
    void saveData() const;
    void reset();

    // Periods.
    /// Starts a period when one is due, and tells whether it has just done so.
    bool isAvailable();
    void setupTimerAfterOffer(const std::time_t& start);
    bool isOfferPeriod();
    /// In seconds; 0 outside a period.
    std::time_t getOfferRemainingTime();

protected:
    /// Reads the members below from the configuration and the profile.
    virtual void loadOfferData() = 0;

    int _availableFromLevel = 0;
    std::time_t _activeSeconds = 0;
    std::time_t _pauseSeconds = 0;
    bool _bought = false;

private:
    void reworkTimesSetAhead();

    // Both are 0 outside a period.
    std::time_t _timerStart = 0;
    std::time_t _timerEnd = 0;
    // Both are 0 before the first period.
    std::time_t _lastOfferTime = 0;
    std::time_t _nextOfferTime = 0;

    std::string _keyPrefix;
    SPECIAL_OFFER_ID _id;
};

} // namespace game
