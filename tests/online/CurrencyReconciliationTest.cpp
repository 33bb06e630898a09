/*
 * Checks the arithmetic that brings a local currency balance in line with the backend's, through
 * tables of plain numbers. An outcome has two parts: the change still to be pushed, and a new
 * local balance if the present one has to be replaced. The functions cover separate moments:
 * judging a balance, finding out whether an unanswered push arrived, comparing before a push,
 * comparing after a repair and settling after one.
 */
#include "online/CurrencyReconciliation.h"

#include "core/constants/GameConstants.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace game::reconciliation {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Outcome and outside the unnamed one below.
void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << "change " << outcome.change << ", local ";
    if (outcome.newLocal)
        *out << *outcome.newLocal;
    else
        *out << "as it is";
}

namespace {

// Both constants are an empty optional but mean different things: this one leaves the local
// balance alone, the next says that no earlier backend balance is known.
constexpr std::nullopt_t kStays = std::nullopt;
constexpr std::optional<int> kFirstTime = std::nullopt;

TEST(CurrencyReconciliationTest, ABalanceIsPlausibleFromNothingToTheCap)
{
    const struct {
        int balance;
        bool plausible;
    } cases[] = {
        {-1, false},
        {0, true},
        {1, true},
        {C_CURRENCY_BALANCE_MAX, true},
        {C_CURRENCY_BALANCE_MAX + 1, false},
        {INT_MAX, false},
        {INT_MIN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(isPlausibleBalance(c.balance), c.plausible);
    }
}

TEST(CurrencyReconciliationTest, APushWhoseAnswerWasLostIsBookedWhenTheBalanceShowsItOnTop)
{
    // A push counts as booked when the backend shows exactly the balance before it plus the
    // amount: 100 + 30 = 130, while 129 and 131 do not match. In the last row 5 + INT_MAX does not
    // fit an int, so the sum has to stop at the limit instead of wrapping.
    const struct {
        S_CURRENCY_PUSH push;
        int server = 0;
        bool booked = false;
    } cases[] = {
        {{"GD", 30, 100}, 130, true},        {{"GD", 30, 100}, 100, false}, {{"GD", 30, 100}, 129, false},
        {{"GD", 30, 100}, 131, false},       {{"DM", -40, 100}, 60, true},  {{"DM", -40, 100}, 100, false},
        {{"TK", INT_MAX, 5}, INT_MAX, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.push.amount << " on " << c.push.balanceBefore << ", " << c.server);
        EXPECT_EQ(isBooked(c.push, c.server), c.booked);
    }
}

TEST(CurrencyReconciliationTest, ComparingTakesWhatAnotherDeviceDidAndElseTheLarger)
{
    const struct {
        const char* what = nullptr;
        int server = 0;
        int local = 0;
        int change = 0;
        // Tells a movement on another device apart from a local one. Backend 170 after 100 means a
        // gain elsewhere, so the pending 30 goes on top: 200. With no earlier balance the larger
        // side wins: local 120 against 100 leaves 20 to push.
        std::optional<int> lastServer;
        Outcome outcome;
    } cases[] = {
        {"in step", 100, 130, 30, 100, {30, kStays}},
        {"in step, met for the first time", 100, 130, 30, kFirstTime, {30, kStays}},
        {"another device gained", 170, 130, 30, 100, {30, 200}},
        {"another device spent", 60, 130, 30, 100, {30, 90}},
        {"another device spent, nothing pending", 60, 100, 0, 100, {0, 60}},
        {"another device spent it all", 0, 100, -20, 120, {-20, 0}},
        {"the backend shows the local balance with a change pending", 130, 130, 30, 100, {30, 160}},
        {"a larger local balance met for the first time", 100, 120, 0, kFirstTime, {20, kStays}},
        {"a larger balance of the backend met for the first time", 120, 100, 0, kFirstTime, {0, 120}},
        {"a profile that holds more than it recorded", 100, 150, 30, 100, {50, kStays}},
        {"a profile that holds less than it recorded", 100, 110, 30, 100, {30, 130}},
        {"a profile that holds more and another device gained", 170, 150, 30, 100, {30, 200}},
        {"a profile that holds more and another device spent", 60, 150, 30, 100, {90, kStays}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Where the profile holds more than recorded, the surplus joins the change: 150 - 100 =
        // 50. If another device also spent, 150 - 60 = 90. A result below nothing stops at zero,
        // as in 0 - 20.
        EXPECT_EQ(compare(c.server, c.local, c.change, c.lastServer), c.outcome);
    }
}

TEST(CurrencyReconciliationTest, ARepairedBalanceIsTheBackendsWithTheChangeOnTop)
{
    // After a repair the local balance carries no information, so it must not win by being larger,
    // as it could in an ordinary comparison. The result is backend plus change, 100 + 30 = 130,
    // and the local balance stays if it already equals that.
    const struct {
        const char* what = nullptr;
        int server = 0;
        int local = 0;
        int change = 0;
        Outcome outcome;
    } cases[] = {
        {"repaired to the cap", 100, C_CURRENCY_BALANCE_MAX, 0, {0, 100}},
        {"repaired to the cap, with a change pending", 100, C_CURRENCY_BALANCE_MAX, 30, {30, 130}},
        {"repaired to nothing", 100, 0, -20, {-20, 80}},
        {"repaired to what the backend shows with the change", 100, 130, 30, {30, kStays}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(compareRepaired(c.server, c.local, c.change), c.outcome);
    }
}

TEST(CurrencyReconciliationTest, SettlingTakesTheBackendsBalanceWithWhatCameSinceThePush)
{
    const struct {
        const char* what = nullptr;
        int server = 0;
        int local = 0;
        int change = 0;
        // The part of the change that the push carried. What remains is change less sent, and it
        // goes on top of the backend's balance: 40 - 30 = 10, then 200 + 10 = 210. For subtracts,
        // -50 less -40 leaves -10, and 90 - 10 = 80.
        int sent = 0;
        Outcome outcome;
    } cases[] = {
        {"nothing since", 130, 130, 30, 30, {0, kStays}},
        {"a gain since", 130, 140, 40, 30, {10, kStays}},
        {"a spend since", 150, 130, 30, 50, {-20, kStays}},
        {"another device gained", 200, 130, 30, 30, {0, 200}},
        {"another device gained, and a gain since", 200, 140, 40, 30, {10, 210}},
        {"another device spent, and a gain since", 110, 140, 40, 30, {10, 120}},
        {"a subtract", 60, 60, -40, -40, {0, kStays}},
        {"a subtract, another device gained, a spend since", 90, 50, -50, -40, {-10, 80}},
        {"the backend shows what the profile holds, with a gain since", 140, 140, 40, 30, {10, 150}},
        {"a subtract stopped at nothing", 0, 0, -40, -40, {0, kStays}},
        {"another device spent what was spent since", 0, 10, -30, -20, {-10, 0}},
        {"another device gained up to the cap", C_CURRENCY_BALANCE_MAX, 100, 30, 30, {0, C_CURRENCY_BALANCE_MAX}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The local balance is reported as staying when it already equals the computed one. With 0
        // from the backend and -10 left over, the balance stops at nothing while the -10 stays
        // pending.
        EXPECT_EQ(settle(c.server, c.local, c.change, c.sent), c.outcome);
    }
}

} // namespace
} // namespace game::reconciliation
