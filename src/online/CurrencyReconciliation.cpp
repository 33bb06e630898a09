/*
 * Pure arithmetic on balances: nothing is stored or sent, and the caller applies the returned
 * outcome. Sums and differences saturate instead of overflowing, and a new local balance is also
 * clamped to the permitted range.
 */
#include "online/CurrencyReconciliation.h"

#include "core/constants/GameConstants.h"
#include "engine/base/Numbers.h"

#include <algorithm>

namespace game::reconciliation {

using engine::saturatingAdd;
using engine::saturatingSubtract;

namespace {

/// The local balance that the backend's balance with the change on top gives, within what a balance can be; none
/// where the profile holds it.
std::optional<int> takeIfOther(int balance, int local)
{
    const int held = std::clamp(balance, 0, C_CURRENCY_BALANCE_MAX);
    return held != local ? std::optional(held) : std::nullopt;
}

} // namespace

bool isPlausibleBalance(int balance)
{
    return balance >= 0 && balance <= C_CURRENCY_BALANCE_MAX;
}

bool isBooked(const S_CURRENCY_PUSH& push, int serverBalance)
{
    return serverBalance == push.balanceAfter();
}

Outcome compare(int server, int local, int change, std::optional<int> lastServer)
{
    const int expected = saturatingAdd(server, change);
    if (local == expected)
        return {change};
    // With server 100, change 20 and last server 130, a local 150 is explained by 130 + 20, so the
    // profile takes 120. With last server 90 it is not, and 150 - 100 = 50 is pushed.
    if (local < expected || (lastServer && local == saturatingAdd(*lastServer, change)))
        return {change, takeIfOther(expected, local)};
    return {saturatingSubtract(local, server)};
}

Outcome compareRepaired(int server, int local, int change)
{
    return {change, takeIfOther(saturatingAdd(server, change), local)};
}

Outcome settle(int server, int local, int change, int sent)
{
    // With change 50, sent 30 and an answer of 130, 20 is still to push and the local balance
    // becomes 150.
    const int sinceThePush = saturatingSubtract(change, sent);
    return {sinceThePush, takeIfOther(saturatingAdd(server, sinceThePush), local)};
}

} // namespace game::reconciliation
