#pragma once

#include "engine/base/Numbers.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

/// An add or a subtract on its way to one of the backend's balances: its signed amount, and the balance that the
/// backend showed before it. It is kept until a balance of the backend tells whether it was booked.
struct S_CURRENCY_PUSH {
    std::string code;
    int amount = 0;
    int balanceBefore = 0;

    /// What the backend shows once the push is booked.
    int balanceAfter() const { return engine::saturatingAdd(balanceBefore, amount); }

    bool operator==(const S_CURRENCY_PUSH&) const = default;
};

/// Balances by the backend's code of each.
using BalancesByCode = std::map<std::string, int>;

/// The backend's codes of the balances that it keeps and a push may change, in the order of pushing.
inline constexpr std::string_view kPushableCodes[] = {"GD", "DM", "TK", "BH", "BP"};

/// Whether the backend keeps a balance of that code, which a push may change.
bool isPushableCode(std::string_view code);

} // namespace game
