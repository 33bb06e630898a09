// Reconciling the currencies and boosters with the backend's balances. Each push is recorded before it leaves, so
// that a balance tells whether one whose answer was lost was booked, and the consumables file names the profile's
// balances that its amounts were written against, so that the next start tells a change that reached the profile but
// not the file, and the backend's balances as the last reconciliation left them, so that a gap that another device
// made is told from one that nothing explains. The rules themselves are in CurrencyReconciliation.

#include "backend/PlayFabClientAPI.h"
#include "core/constants/GameConstants.h"
#include "core/events/NotificationHelper.h"
#include "data/profile/Data_UserState.h"
#include "data/sync/NetworkDiff.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "online/CurrencyReconciliation.h"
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
    E_CURRENCY_TYPE currency = E_CURRENCY_TYPE::eNil;
    int (Profile::*getCurrency)() const = nullptr;
    void (Profile::*setCurrency)(int) = nullptr;
    S_VG_VALUE NetworkDiff::*currencyChange = nullptr;
    std::optional<E_BONUS_TYPE> bonus;

    int getLocal() const { return bonus ? userData().getBonus(*bonus) : (userData().*getCurrency)(); }
    bool isReadAsSaved() const
    {
        return bonus ? userData().isBonusReadAsSaved() : userData().isCurrencyReadAsSaved(currency);
    }
    bool isRepaired() const { return !bonus && userData().isCurrencyRepaired(currency); }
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
    {"GD", E_CURRENCY_TYPE::eSoft, &Profile::getSoftCurrency, &Profile::setSoftCurrency, &NetworkDiff::softCurrency},
    {"DM", E_CURRENCY_TYPE::eHard, &Profile::getHardCurrency, &Profile::setHardCurrency, &NetworkDiff::hardCurrency},
    {"TK", E_CURRENCY_TYPE::eRare, &Profile::getRareCurrency, &Profile::setRareCurrency, &NetworkDiff::rareCurrency},
    {.code = "BH", .bonus = E_BONUS_TYPE::eHammer},
    {.code = "BP", .bonus = E_BONUS_TYPE::eSpawnPower},
};

static_assert(std::ranges::equal(kBalances, kPushableCodes, {}, &Balance::code),
              "the balances are those that the data's records of a push name, in the same order");

const Balance* findBalance(std::string_view code)
{
    const auto* found = std::ranges::find(kBalances, code, &Balance::code);
    return found != std::end(kBalances) ? found : nullptr;
}

} // namespace

bool NetworkHandler::takeInventory(const std::map<std::string, int>& balances)
{
    if (!isAccountUsable())
        return false;
    _shownBalances.clear();
    for (const auto& [code, balance] : balances)
        handleCurrencyServerStateBeforeDiff(code, balance);
    handleVirtualCurrenciesStates();
    return true;
}

void NetworkHandler::handleCurrencyServerStateBeforeDiff(const std::string& code, int serverBalance)
{
    const Balance* balance = findBalance(code);
    if (!isAccountUsable() || !balance)
        return;
    // Only this balance is refused: the others are reconciled, and this one's amount waits for a balance that can be.
    if (!reconciliation::isPlausibleBalance(serverBalance)) {
        errorLogPlayfab(kImplausibleAnswerCode,
                        format("GetUserInventory answer refused for %s: a balance of %d, which none can have; its "
                               "amount stays pending",
                               code.c_str(), serverBalance));
        return;
    }
    _shownBalances[code] = serverBalance;
    int& change = balance->changeIn(*_diffInQueue);
    std::optional<S_CURRENCY_PUSH>& push = _diffInQueue->currencyPush;
    if (push && push->code == code) {
        // Its answer never came. The balance tells whether it was booked; either way it is over.
        if (reconciliation::isBooked(*push, serverBalance)) {
            change = saturatingSubtract(change, push->amount);
            _diffInQueue->backendBalances[code] = push->balanceAfter();
        }
        push.reset();
        setLocalValue_Diff(_diffInQueue);
    }

    const std::optional<int> lastServer = findBackendBalance(code);
    const int local = balance->getLocal();
    // A repaired balance, such as one beyond the cap read as the cap, would otherwise win as the larger.
    const reconciliation::Outcome outcome = balance->isRepaired()
                                                ? reconciliation::compareRepaired(serverBalance, local, change)
                                                : reconciliation::compare(serverBalance, local, change, lastServer);
    if (balance->isRepaired() && outcome.newLocal)
        log("Backend: the profile's %s was repaired as it was read, to %d; it takes the backend's %d with the %+d "
            "still to push",
            code.c_str(), local, serverBalance, change);
    const bool changed = outcome.change != change || outcome.newLocal;
    if (!changed && lastServer == serverBalance)
        return;
    change = outcome.change;
    if (outcome.newLocal)
        takeLocalBalance(code, *outcome.newLocal);
    _diffInQueue->backendBalances[code] = serverBalance;
    setLocalValue_Diff(_diffInQueue);
    if (changed)
        balance->postChange();
}

std::optional<int> NetworkHandler::findBackendBalance(const std::string& code) const
{
    const auto found = _diffInQueue->backendBalances.find(code);
    return found != _diffInQueue->backendBalances.end() ? std::optional(found->second) : std::nullopt;
}

void NetworkHandler::handleVirtualCurrenciesStates()
{
    if (!isAccountUsable())
        return;
    // A push whose booking no balance has told yet keeps its record, which another push would take the place of.
    const bool pushUntold = _diffInQueue->currencyPush.has_value();
    for (const Balance& balance : kBalances) {
        // Only a balance that the backend has shown can tell, once an answer is lost, whether a push was booked.
        const std::string code(balance.code);
        if (!pushUntold && _shownBalances.contains(code) &&
            handleVirtualCurrencyStateType(code, balance.changeIn(*_diffInQueue)))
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
    const std::string call = push && push->amount < 0 ? "SubtractUserVirtualCurrency" : "AddUserVirtualCurrency";
    if (!push || push->code != code)
        return refuseAnswer(call, format("it names %s, where no push of it is on its way", code.c_str()));
    if (!reconciliation::isPlausibleBalance(serverBalance))
        return refuseAnswer(call, format("a balance of %d for %s, which none can have", serverBalance, code.c_str()));

    // Booked: until the profile takes the backend's balance, it holds the one before with what was pushed on top.
    int& change = balance->changeIn(*_diffInQueue);
    std::optional<int> newLocal;
    calculateCurrencyStatusAfterDiff(serverBalance, balance->getLocal(), change, newLocal, change);
    _diffInQueue->backendBalances[code] = push->balanceAfter();
    push.reset();
    _shownBalances[code] = serverBalance;
    if (newLocal)
        takeLocalBalance(code, *newLocal);
    _diffInQueue->backendBalances[code] = serverBalance;
    setLocalValue_Diff(_diffInQueue);
    if (newLocal)
        balance->postChange();
    return true;
}

void NetworkHandler::takeUnrecordedChanges()
{
    if (!isAccountUsable())
        return;
    const BalancesByCode recorded = std::exchange(_diffInQueue->recordedLocalBalances, {});
    bool taken = false;
    // A balance not as saved is left to the reconciliation. From then on the file names the balances as read, also
    // where an older file named none, so that a later start, once this profile is saved, neither takes what was lost
    // or repaired for a change of the player's nor misses a new profile's starting balances saved before their
    // amounts.
    bool notAsSaved = false;
    for (const Balance& balance : kBalances) {
        if (!balance.isReadAsSaved()) {
            notAsSaved = true;
            continue;
        }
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
    if (taken || notAsSaved)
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
    const reconciliation::Outcome outcome = reconciliation::settle(server, local, diff, _currencyPush.amount);
    newDiff = outcome.change;
    newLocal = outcome.newLocal;
}

} // namespace game
