/*
 * Handles the player's three currencies through one table that ties each to its profile accessors
 * and its spending sound. Reading, draining and adding look up the row and call the profile
 * through it, while level winnings go to the profile directly. Coupons are translated from a name
 * to a currency and then added like any other amount. Conversion uses the configured rates and
 * changes no balance.
 */
#include "rules/economy/Logic_Currency.h"

#include "core/constants/GameConstants.h"
#include "core/sound/Manager_Sound.h"
#include "core/utils/Lookup.h"
#include "engine/base/Numbers.h"
#include "rules/RuleAccess.h"
#include "rules/economy/S_GAME_ITEMS_WIN.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using enum E_CURRENCY_TYPE;
using Data = Data_UserStateData;

// The member pointers are called on the current user data, so a new currency needs a row here but
// no new branch in the methods that use the table.
struct CurrencyRow {
    E_CURRENCY_TYPE key;
    int (Data::*get)() const;
    void (Data::*add)(int);
    void (Data::*drain)(int);
    E_SOUND_TYPE spendSound;
};

constexpr CurrencyRow kCurrencies[] = {
    {eHard, &Data::getHardCurrency, &Data::addHardCurrency, &Data::drainHardCurrency, E_SOUND_TYPE::eDiamondSpend},
    {eSoft, &Data::getSoftCurrency, &Data::addSoftCurrency, &Data::drainSoftCurrency, E_SOUND_TYPE::eCoinSpend},
    {eRare, &Data::getRareCurrency, &Data::addRareCurrency, &Data::drainRareCurrency,
     E_SOUND_TYPE::eMagicBoxJewelDescend},
};

constexpr LookupRow<std::string_view, E_CURRENCY_TYPE> kCouponCurrencies[] = {
    {"Diamonds", eHard},
    {"Tokens", eRare},
    {"Golds", eSoft},
};

/// An amount beyond any balance is as much as a balance can hold.
int asBalanceAmount(unsigned amount)
{
    // The limit has to come before the cast, since an amount beyond the range of int would turn
    // negative.
    return static_cast<int>(std::min(amount, static_cast<unsigned>(C_CURRENCY_BALANCE_MAX)));
}

float exchange(float amount, E_CURRENCY_TYPE from, E_CURRENCY_TYPE to)
{
    const S_CFG_EXCHANGE_AND_CURRENCY& rates = gameConfig().getCFGExchangeAndCurrency();
    if (from == eHard && to == eSoft)
        return std::ceil(amount * rates.HardToSoftExchange);
    if (from == eSoft && to == eHard)
        return std::ceil(amount * rates.SoftToHardExchange);
    if (from == eRare && to == eSoft)
        return std::ceil(amount * rates.RareCurrencyCostInSoft);
    // The rate is a divisor here, so a rate of 0 falls through to the result 0. At 30 gold a
    // token, 100 gold give 3 tokens, while 3 tokens give 90 gold.
    if (from == eSoft && to == eRare && rates.RareCurrencyCostInSoft != 0.0f)
        return std::floor(amount / rates.RareCurrencyCostInSoft);
    return 0.0f;
}

} // namespace

unsigned Logic_Currency::currencyGetAmount(E_CURRENCY_TYPE type) const
{
    const CurrencyRow* currency = findRow(kCurrencies, type);
    // Relies on balances not being negative, as the cast would make a huge amount of one.
    return currency ? static_cast<unsigned>((userData().*currency->get)()) : 0;
}

bool Logic_Currency::currencyHaveEnoug(unsigned amount, E_CURRENCY_TYPE type) const
{
    return currencyGetAmount(type) >= amount;
}

unsigned Logic_Currency::currencyMissingFor(unsigned amount, E_CURRENCY_TYPE type) const
{
    const unsigned held = currencyGetAmount(type);
    // The comparison guards the unsigned subtraction: 30 held of 100 leaves 70 missing, and 120
    // held leaves 0 instead of wrapping round.
    return held < amount ? amount - held : 0;
}

void Logic_Currency::currencyDrain(unsigned amount, E_CURRENCY_TYPE type)
{
    const CurrencyRow* currency = findRow(kCurrencies, type);
    if (!currency)
        return;
    Manager_Sound::getInstance()->soundPlay(currency->spendSound);
    (userData().*currency->drain)(asBalanceAmount(amount));
}

void Logic_Currency::currencyAdd(unsigned amount, E_CURRENCY_TYPE type)
{
    if (const CurrencyRow* currency = findRow(kCurrencies, type))
        (userData().*currency->add)(asBalanceAmount(amount));
}

// Passes the amounts on as they are, without the limit that currencyAdd applies. The destroyed
// tiles and defeated monsters are not used here.
void Logic_Currency::applyWinItems(const S_GAME_ITEMS_WIN& win)
{
    if (win.hardCurrency != 0)
        userData().addHardCurrency(win.hardCurrency);
    if (win.softCurrency != 0)
        userData().addSoftCurrency(win.softCurrency);
    if (win.rareCurrency != 0)
        userData().addRareCurrency(win.rareCurrency);
}

bool Logic_Currency::currencyRedeemCoupon(const std::string& currency, unsigned amount)
{
    const E_CURRENCY_TYPE type = lookUp(kCouponCurrencies, currency, eNil);
    if (type == eNil || amount == 0)
        return false;
    currencyAdd(amount, type);
    return true;
}

unsigned Logic_Currency::currencyExchangeRate(unsigned amount, E_CURRENCY_TYPE from, E_CURRENCY_TYPE to) const
{
    // Returning early also keeps the amount exact, whereas a float cannot hold every whole number
    // above 16777216.
    if (from == to)
        return amount;
    return engine::truncateTo<unsigned>(exchange(static_cast<float>(amount), from, to));
}

} // namespace game
