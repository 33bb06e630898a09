#pragma once

#include "core/enums/EconomyEnums.h"

#include <string>

namespace game {

struct S_GAME_ITEMS_WIN;

/// Reads, spends, adds and converts the player's diamonds, gold and tokens, whose balances the profile keeps.
/// Of an unknown currency the player holds nothing, and changing it does nothing.
class Logic_Currency {
public:
    void init() {}
    void reset() {}

    // Balances.
    unsigned currencyGetAmount(E_CURRENCY_TYPE type) const;
    bool currencyHaveEnoug(unsigned amount, E_CURRENCY_TYPE type) const;
    /// How much the player lacks to pay `amount`.
    unsigned currencyMissingFor(unsigned amount, E_CURRENCY_TYPE type) const;

    // Spending and earning.
    /// Plays the currency's spending sound. The caller has checked that the player has enough.
    void currencyDrain(unsigned amount, E_CURRENCY_TYPE type);
    void currencyAdd(unsigned amount, E_CURRENCY_TYPE type);
    void applyWinItems(const S_GAME_ITEMS_WIN& win);
    /// `currency` is "Diamonds", "Tokens" or "Golds". False, with nothing added, for another name or an amount of 0.
    bool currencyRedeemCoupon(const std::string& currency, unsigned amount);

    /// What `amount` of one currency is in another: rounded up, but down to whole tokens. Diamonds and tokens do not
    /// convert into each other, which gives 0.
    unsigned currencyExchangeRate(unsigned amount, E_CURRENCY_TYPE from, E_CURRENCY_TYPE to) const;
};

} // namespace game
