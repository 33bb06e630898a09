#pragma once

#include "core/enums/EconomyEnums.h"
#include "data/config/TuningConfig.h"

#include <array>
#include <ctime>

namespace game {

/// The cool-down of one free reward.
struct S_TIME_LIMIT_ITEM {
    E_TIME_LIMIT_ITEM item{};
    std::time_t lastUse = 0;
    /// As last announced on the event bus.
    bool available = false;
};

/// The four cool-downs that limit how often a free reward may be taken. They survive restarts, and every change of
/// availability is announced with onTimeButtonChanged. The time that counts is that of the latest one-second tick.
class Manager_Timer {
public:
    using Item = E_TIME_LIMIT_ITEM;

    Manager_Timer();
    ~Manager_Timer();

    void init();
    void onUpdate(float dt);

    // Storage. After a reset, the next load makes every reward available.
    void deserializeFromDisk();
    void serializeToDisk() const;
    void reset();

    // Any of the four cool-downs.
    bool isAvailable(Item item) const;
    std::time_t getEndTime(Item item) const;
    /// Starts the cool-down afresh, and for the ad rewards schedules the local notification of its end.
    void startCoolDown(Item item);
    /// Announces the availability if it has changed.
    void updateItem(S_TIME_LIMIT_ITEM& coolDown, bool available);

    // A life for watching an ad.
    bool getLifeAdsAvailable() const { return isAvailable(Item::eLifeFromAds); }
    std::time_t getLifeAdsNotAvailableEndTime() const { return getEndTime(Item::eLifeFromAds); }
    void setLifeAdsNotAvailable() { startCoolDown(Item::eLifeFromAds); }

    // A life from a friend.
    bool getLifeFriendAvailable() const { return isAvailable(Item::eLifeFromFriend); }
    std::time_t getLifeFriendNotAvailableEndTime() const { return getEndTime(Item::eLifeFromFriend); }
    void setLifeFriendNotAvailable() { startCoolDown(Item::eLifeFromFriend); }

    // Extra turns for watching an ad.
    bool getTurnAdsAvailable() const { return isAvailable(Item::eTurnsFromAds); }
    std::time_t getTurnAdsNotAvailableEndTime() const { return getEndTime(Item::eTurnsFromAds); }
    void setTurnAdsNotAvailable() { startCoolDown(Item::eTurnsFromAds); }

    // A token for watching an ad.
    bool getTokenAdsAvailable() const { return isAvailable(Item::eTokenFromAds); }
    std::time_t getTokenAdsNotAvailableEndTime() const { return getEndTime(Item::eTokenFromAds); }
    void setTokenAdsNotAvailable() { startCoolDown(Item::eTokenFromAds); }

private:
    int getLength(Item item) const;
    /// Tells whether the last use had to be moved back to now: an end further ahead than the cool-down's length was
    /// set while the clock ran ahead.
    bool reworkEndSetAhead(S_TIME_LIMIT_ITEM& coolDown) const;

    std::array<S_TIME_LIMIT_ITEM, 4> _coolDowns{
        {{Item::eLifeFromAds}, {Item::eLifeFromFriend}, {Item::eTurnsFromAds}, {Item::eTokenFromAds}}};
    std::time_t _now = 0;
    S_CFG_TIMES _times;
};

} // namespace game
