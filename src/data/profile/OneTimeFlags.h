#pragma once

#include "core/enums/EconomyEnums.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace game {

/// What happens only once in a player's life. The profile's tutorial part and the backend's differences both carry
/// these flags, under the same keys.
class OneTimeFlags {
public:
    bool getSignedInOnce() const { return _signedInOnce; }
    void setSignedInOnce(bool signedIn) { _signedInOnce = signedIn; }
    bool getLostAllLives() const { return _lostAllLives; }
    void setLostAllLives(bool lost) { _lostAllLives = lost; }

    // Whether a basket offer was bought or used up.
    bool getBasketUsed(SPECIAL_OFFER_ID basket) const { return _basketsUsed.at(static_cast<std::size_t>(basket)); }
    void setBasketUsed(SPECIAL_OFFER_ID basket, bool used) { _basketsUsed.at(static_cast<std::size_t>(basket)) = used; }
    bool getWelcomeBasketUsed() const { return getBasketUsed(SPECIAL_OFFER_ID::eWelcome); }
    void setWelcomeBasketUsed(bool used) { setBasketUsed(SPECIAL_OFFER_ID::eWelcome, used); }
    bool getHeroBasketUsed() const { return getBasketUsed(SPECIAL_OFFER_ID::eHero); }
    void setHeroBasketUsed(bool used) { setBasketUsed(SPECIAL_OFFER_ID::eHero, used); }
    bool getDreamBasketUsed() const { return getBasketUsed(SPECIAL_OFFER_ID::eDream); }
    void setDreamBasketUsed(bool used) { setBasketUsed(SPECIAL_OFFER_ID::eDream, used); }
    bool getLoyaltyBasketUsed() const { return getBasketUsed(SPECIAL_OFFER_ID::eLoyalty); }
    void setLoyaltyBasketUsed(bool used) { setBasketUsed(SPECIAL_OFFER_ID::eLoyalty, used); }
    bool getMountainsBasketUsed() const { return getBasketUsed(SPECIAL_OFFER_ID::eMountains); }
    void setMountainsBasketUsed(bool used) { setBasketUsed(SPECIAL_OFFER_ID::eMountains, used); }
    bool getDesertBasketUsed() const { return getBasketUsed(SPECIAL_OFFER_ID::eDesert); }
    void setDesertBasketUsed(bool used) { setBasketUsed(SPECIAL_OFFER_ID::eDesert, used); }
    bool getSeaBasketUsed() const { return getBasketUsed(SPECIAL_OFFER_ID::eSea); }
    void setSeaBasketUsed(bool used) { setBasketUsed(SPECIAL_OFFER_ID::eSea, used); }
    bool getCircusBasketUsed() const { return getBasketUsed(SPECIAL_OFFER_ID::eCircus); }
    void setCircusBasketUsed(bool used) { setBasketUsed(SPECIAL_OFFER_ID::eCircus, used); }
    bool getClockworldBasketUsed() const { return getBasketUsed(SPECIAL_OFFER_ID::eClockworld); }
    void setClockworldBasketUsed(bool used) { setBasketUsed(SPECIAL_OFFER_ID::eClockworld, used); }
    bool getScienceBasketUsed() const { return getBasketUsed(SPECIAL_OFFER_ID::eScience); }
    void setScienceBasketUsed(bool used) { setBasketUsed(SPECIAL_OFFER_ID::eScience, used); }

protected:
    // Both go through all flags by key, in the order in which they are uploaded.
    void readFlags(const std::function<bool(const std::string& key)>& read);
    void writeFlags(const std::function<void(const std::string& key, bool value)>& write) const;
    /// Sets every flag that the other has set, and tells whether the two differed in any.
    bool mergeFlags(const OneTimeFlags& other);

private:
    bool _signedInOnce = false;
    bool _lostAllLives = false;
    std::array<bool, toInt(SPECIAL_OFFER_ID::eScience) + 1> _basketsUsed{};
};

} // namespace game
