// Reconciling the currencies and boosters with the backend's balances. Each push is recorded before it leaves, so
// that a balance tells whether one whose answer was lost was booked, and the consumables file names the profile's
// balances that its amounts were written against, so that the next start tells a change that reached the profile but
// not the file. Where nothing explains a gap, the larger wins.

#include "backend/PlayFabClientAPI.h"
#include "core/constants/GameConstants.h"
#include "core/events/NotificationHelper.h"
#include "data/profile/Data_UserState.h"
#include "data/sync/NetworkDiff.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "online/NetworkHandler.h"
#include "online/requests/NetworkFSM.h"

#include <algorithm>
#include <utility>

namespace game {

using namespace engine;

namespace {

using Profile = Data_UserStateData;

constexpr int kImplausibleAnswerCode = backend::PlayFabError::kMalformedAnswer;

Profile& userData()
{
    return *Data_UserState::getInstance()->getUserData();
}

/// One balance of the backend: either a currency, with its three accessors, or a booster.
struct Balance {
    std::string_view code;
    int (Profile::*getCurrency)() const = nullptr;
    void (Profile::*setCurrency)(int) = nullptr;
    S_VG_VALUE NetworkDiff::*currencyChange = nullptr;
    std::optional<E_BONUS_TYPE> bonus;

    int getLocal() const { return bonus ? userData().getBonus(*bonus) : (userData().*getCurrency)(); }
    int& changeIn(NetworkDiff& diff) const { return (bonus ? diff.bonuses[*bonus] : diff.*currencyChange).amount; }

    /// Bypasses the profile's add and drain, which would record the change for the backend again.
    void storeLocal(int value) const
    {
        if (bonus)
            userData().bonuses[*bonus] = value;
        else
            (userData().*setCurrency)(value);
        userData().serializeToDisk();
    }

    void postChange() const
    {
        if (bonus)
            NotificationHelper::getInstance()->onUserStateBonusChanged(*bonus);
        else
            NotificationHelper::getInstance()->onUserStateCurrencyChanged();
    }
};

// In the order of pushing.
constexpr Balance kBalances[] = {
    {"GD", &Profile::getSoftCurrency, &Profile::setSoftCurrency, &NetworkDiff::softCurrency},
    {"DM", &Profile::getHardCurrency, &Profile::setHardCurrency, &NetworkDiff::hardCurrency},
    {"TK", &Profile::getRareCurrency, &Profile::setRareCurrency, &NetworkDiff::rareCurrency},
    {.code = "BH", .bonus = E_BONUS_TYPE::eHammer},
    {.code = "BP", .bonus = E_BONUS_TYPE::eSpawnPower},
};

const Balance* findBalance(std::string_view code)
{
    const auto* found = std::ranges::find(kBalances, code, &Balance::code);
    return found != std::end(kBalances) ? found : nullptr;
}

/// Whether the backend can hold this much of anything.
bool isPlausible(int balance)
{
    return balance >= 0 && balance <= C_CURRENCY_BALANCE_MAX;
}

/// Where the local balance is not the backend's with the changes still to push, nothing explains the gap, and the
/// larger wins: a larger local balance is pushed, a larger one of the backend taken over. True when it changed
/// anything.
bool closeGap(int server, int local, int& change, std::optional<int>& newLocal)
{
    const int expected = saturatingAdd(server, change);
    newLocal.reset();
    if (local == expected)
        return false;
    if (local > expected)
        change = saturatingSubtract(local, server);
    else
        newLocal = expected;
    return true;
}

} // namespace

bool isPushableCode(std::string_view code)
{
    return findBalance(code) != nullptr;
}

bool NetworkHandler::takeInventory(const std::map<std::string, int>& balances)
{
    if (!isAccountUsable())
        return false;
    if (const std::optional<std::string> code = findImplausibleBalance(balances)) {
        errorLogPlayfab(kImplausibleAnswerCode, format("GetUserInventory answer refused: a balance of %d for %s",
                                                       balances.at(*code), code->c_str()));
        return false;
    }
    _shownBalances.clear();
    for (const auto& [code, balance] : balances)
        handleCurrencyServerStateBeforeDiff(code, balance);
    handleVirtualCurrenciesStates();
    return true;
}

std::optional<std::string> NetworkHandler::findImplausibleBalance(const std::map<std::string, int>& balances)
{
    for (const auto& [code, balance] : balances) {
        if (findBalance(code) && !isPlausible(balance))
            return code;
    }
    return std::nullopt;
}

void NetworkHandler::handleCurrencyServerStateBeforeDiff(const std::string& code, int serverBalance)
{
    const Balance* balance = findBalance(code);
    if (!isAccountUsable() || !balance)
        return;
    _shownBalances[code] = serverBalance;
    int& change = balance->changeIn(*_diffInQueue);
    std::optional<S_CURRENCY_PUSH>& push = _diffInQueue->currencyPush;
    if (push && push->code == code) {
        // Its answer never came. The balance tells whether it was booked; either way it is over.
        if (serverBalance == push->balanceAfter())
            change = saturatingSubtract(change, push->amount);
        push.reset();
        setLocalValue_Diff(_diffInQueue);
    }

    // A backend that shows the local balance while something is pending has not booked it: every push is recorded
    // before it leaves. It was gained elsewhere, often the same amount, as a reward that both devices give.
    std::optional<int> newLocal;
    if (!closeGap(serverBalance, balance->getLocal(), change, newLocal))
        return;
    if (newLocal)
        takeLocalBalance(code, *newLocal);
    setLocalValue_Diff(_diffInQueue);
    balance->postChange();
}

void NetworkHandler::handleVirtualCurrenciesStates()
{
    if (!isAccountUsable())
        return;
    for (const Balance& balance : kBalances) {
        // Only a balance that the backend has shown can tell, once an answer is lost, whether a push was booked.
        const std::string code(balance.code);
        if (_shownBalances.contains(code) && handleVirtualCurrencyStateType(code, balance.changeIn(*_diffInQueue)))
            return;
    }
    _currencyPush = {};
    _machine->transitionTo(E_PLAYFAB_ACTIONS::eIdle);
}

bool NetworkHandler::handleVirtualCurrencyStateType(const std::string& code, int amount)
{
    if (!isAccountUsable())
        return false;
    _currencyPush = {code, amount};
    if (amount == 0)
        return false;
    _machine->transitionTo(amount > 0 ? E_PLAYFAB_ACTIONS::eAddUserVirtualCurrency
                                      : E_PLAYFAB_ACTIONS::eSubtractUserVirtualCurrency);
    return true;
}

void NetworkHandler::recordCurrencyPush()
{
    if (!isAccountUsable())
        return;
    const auto shown = _shownBalances.find(_currencyPush.code);
    const int before = shown != _shownBalances.end() ? shown->second : 0;
    _diffInQueue->currencyPush = S_CURRENCY_PUSH{_currencyPush.code, _currencyPush.amount, before};
    setLocalValue_Diff(_diffInQueue);
}

bool NetworkHandler::handleCurrencyServerStateAfterDiff(const std::string& code, int serverBalance)
{
    const Balance* balance = findBalance(code);
    if (!isAccountUsable() || !balance)
        return false;
    std::optional<S_CURRENCY_PUSH>& push = _diffInQueue->currencyPush;
    if (!push || push->code != code || !isPlausible(serverBalance) || serverBalance != push->balanceAfter()) {
        errorLogPlayfab(kImplausibleAnswerCode,
                        format("%s answer refused: a balance of %d for %s, where %d was expected",
                               push && push->amount < 0 ? "SubtractUserVirtualCurrency" : "AddUserVirtualCurrency",
                               serverBalance, code.c_str(), push ? push->balanceAfter() : 0));
        return false;
    }

    int& change = balance->changeIn(*_diffInQueue);
    std::optional<int> newLocal;
    calculateCurrencyStatusAfterDiff(serverBalance, balance->getLocal(), change, newLocal, change);
    push.reset();
    _shownBalances[code] = serverBalance;
    if (newLocal) {
        takeLocalBalance(code, *newLocal);
        balance->postChange();
    }
    setLocalValue_Diff(_diffInQueue);
    return true;
}

void NetworkHandler::takeUnrecordedChanges()
{
    if (!isAccountUsable())
        return;
    const BalancesByCode recorded = std::exchange(_diffInQueue->recordedLocalBalances, {});
    if (!userData().isReadAsSaved()) {
        // Left to the reconciliation. From now on the file names the balances as read, also where an older file
        // named none, so that a later start, once this profile is saved, neither takes what was lost or repaired for
        // a change of the player's nor misses a new profile's starting balances saved before their amounts.
        setLocalValue_Diff(_diffInQueue);
        return;
    }
    if (recorded.empty())
        return;
    bool taken = false;
    for (const Balance& balance : kBalances) {
        const std::string code(balance.code);
        const auto found = recorded.find(code);
        if (found == recorded.end())
            continue;
        const int unrecorded = saturatingSubtract(balance.getLocal(), found->second);
        if (unrecorded == 0)
            continue;
        int& change = balance.changeIn(*_diffInQueue);
        change = saturatingAdd(change, unrecorded);
        log("Backend: the profile holds %d %s where the amounts to push were written against %d, a change saved by a "
            "run that ended before it kept the amount; %+d is to be pushed",
            balance.getLocal(), code.c_str(), found->second, unrecorded);
        taken = true;
    }
    if (taken)
        setLocalValue_Diff(_diffInQueue);
}

BalancesByCode NetworkHandler::getLocalBalances(std::string_view except)
{
    BalancesByCode balances;
    if (!Data_UserState::getInstance()->getUserData())
        return balances;
    for (const Balance& balance : kBalances) {
        if (balance.code != except)
            balances.emplace(balance.code, balance.getLocal());
    }
    return balances;
}

void NetworkHandler::takeLocalBalance(std::string_view code, int value)
{
    // Until the profile holds the new balance, the file compares none of this code with it: a kill between the two
    // writes leaves the old balance or the new one in the profile, and neither is a change that the player made.
    WREN_ASSERT(_consumablesHolds == 0);
    writeConsumables(_diffInQueue, code);
    findBalance(code)->storeLocal(value);
}

void NetworkHandler::calculateCurrencyStatusAfterDiff(int server, int local, int diff, std::optional<int>& newLocal,
                                                      int& newDiff) const
{
    if (!isAccountUsable())
        return;
    // What is left once the booked amount is out is what the player gained or spent since the push left.
    newDiff = saturatingSubtract(diff, _currencyPush.amount);
    closeGap(server, local, newDiff, newLocal);
}

} // namespace game
