#pragma once

#include "data/sync/CurrencyPush.h"

#include <optional>

/// The rules by which one balance of the profile is reconciled with the backend's, apart from the files and the calls
/// that carry them out. Balances and changes are those of one currency or booster.
namespace game::reconciliation {

/// What a rule leaves of one balance: the change still to push, and a new local balance where the profile is to take
/// one.
struct Outcome {
    int change = 0;
    std::optional<int> newLocal;

    bool operator==(const Outcome&) const = default;
};

/// Whether the backend can hold this much of anything.
bool isPlausibleBalance(int balance);

/// Whether a push whose answer was lost was booked, as a balance read afterwards tells.
bool isBooked(const S_CURRENCY_PUSH& push, int serverBalance);

/// Compares a balance that the backend shows with the local one and the change still to push. Where the profile holds
/// the backend's last balance with the change on top, it has changed only as recorded, and whatever else the backend
/// shows is what another device did: the profile takes it. Where the profile holds anything else, or the backend's last
/// balance is not known, nothing explains the gap and the larger wins: a larger local balance is pushed, a larger one
/// of the backend taken over.
Outcome compare(int server, int local, int change, std::optional<int> lastServer);

/// Compares a balance that the backend shows with a local one that the start repaired, which tells nothing: the
/// profile takes the backend's with the change still to push on top.
Outcome compareRepaired(int server, int local, int change);

/// Settles a push that the backend has booked: its answer's balance is the backend's, and what the player gained or
/// spent since the push left comes on top of it, still to push.
Outcome settle(int server, int local, int change, int sent);

} // namespace game::reconciliation
