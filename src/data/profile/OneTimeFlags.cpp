/*
 * Moves the one-time flags to and from keyed storage through callbacks, so the same code serves
 * any store, and merges two sets of flags. Reading and writing walk the same table of baskets,
 * which keeps their keys and order alike.
 */
#include "data/profile/OneTimeFlags.h"

#include "core/constants/ProfileKeys.h"

namespace game {
namespace {

struct BasketKey {
    SPECIAL_OFFER_ID basket;
    const std::string& key;
};

// A basket without a row here is neither read nor written, though mergeFlags() still merges it, as
// that goes through the whole array.
const BasketKey kBasketKeys[] = {
    {SPECIAL_OFFER_ID::eWelcome, C_UD_KEY_WELCOME_BASKET_USED},
    {SPECIAL_OFFER_ID::eHero, C_UD_KEY_HERO_BASKET_USED},
    {SPECIAL_OFFER_ID::eDream, C_UD_KEY_DREAM_BASKET_USED},
    {SPECIAL_OFFER_ID::eLoyalty, C_UD_KEY_LOYALTY_BASKET_USED},
    {SPECIAL_OFFER_ID::eMountains, C_UD_KEY_MOUNTAINS_BASKET_USED},
    {SPECIAL_OFFER_ID::eDesert, C_UD_KEY_DESERT_BASKET_USED},
    {SPECIAL_OFFER_ID::eSea, C_UD_KEY_SEA_BASKET_USED},
    {SPECIAL_OFFER_ID::eCircus, C_UD_KEY_CIRCUS_BASKET_USED},
    {SPECIAL_OFFER_ID::eClockworld, C_UD_KEY_CLOCKWORLD_BASKET_USED},
    {SPECIAL_OFFER_ID::eScience, C_UD_KEY_SCIENCE_BASKET_USED},
};

} // namespace

void OneTimeFlags::readFlags(const std::function<bool(const std::string& key)>& read)
{
    _signedInOnce = read(C_UD_KEY_SIGNED_IN_ONCE);
    _lostAllLives = read(C_UD_KEY_LOST_ALL_LIVES);
    for (const auto& [basket, key] : kBasketKeys)
        setBasketUsed(basket, read(key));
}

void OneTimeFlags::writeFlags(const std::function<void(const std::string& key, bool value)>& write) const
{
    write(C_UD_KEY_SIGNED_IN_ONCE, _signedInOnce);
    write(C_UD_KEY_LOST_ALL_LIVES, _lostAllLives);
    for (const auto& [basket, key] : kBasketKeys)
        write(key, getBasketUsed(basket));
}

bool OneTimeFlags::mergeFlags(const OneTimeFlags& other)
{
    // Compared before the merge, which would hide the differences.
    const bool differed = _signedInOnce != other._signedInOnce || _lostAllLives != other._lostAllLives ||
                          _basketsUsed != other._basketsUsed;
    _signedInOnce |= other._signedInOnce;
    _lostAllLives |= other._lostAllLives;
    for (std::size_t i = 0; i < _basketsUsed.size(); ++i)
        _basketsUsed[i] |= other._basketsUsed[i];
    // Also true when only this side had a flag set: nothing changed here then, but the other side
    // lacks it.
    return differed;
}

} // namespace game
