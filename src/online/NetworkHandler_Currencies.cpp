// Reconciling the currencies and boosters with the backend's balances. Where nothing explains a gap, the larger wins.

#include "core/events/NotificationHelper.h"
#include "data/profile/Data_UserState.h"
#include "engine/base/Numbers.h"
#include "online/NetworkDiff.h"
#include "online/NetworkHandler.h"
#include "online/requests/NetworkFSM.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

using Profile = Data_UserStateData;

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

int getSurplus(int local, int server)
{
    return std::max(0, saturatingSubtract(local, server));
}

} // namespace

void NetworkHandler::handleCurrencyServerStateBeforeDiff(const std::string& code, int serverBalance)
{
    const Balance* balance = findBalance(code);
    if (!isAccountUsable() || !balance)
        return;
    const int local = balance->getLocal();
    int& change = balance->changeIn(*_diffInQueue);

    if (change != 0 && serverBalance == local) {
        // The backend has it already. Left in the file, it would be credited again after a restart.
        change = 0;
        setLocalValue_Diff(_diffInQueue);
        balance->postChange();
    } else if (change == 0 && serverBalance != local) {
        change = getSurplus(local, serverBalance);
        balance->storeLocal(std::max(local, serverBalance));
        balance->postChange();
    }
}

void NetworkHandler::handleVirtualCurrenciesStates()
{
    if (!isAccountUsable())
        return;
    for (const Balance& balance : kBalances) {
        if (handleVirtualCurrencyStateType(std::string(balance.code), balance.changeIn(*_diffInQueue)))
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

void NetworkHandler::handleCurrencyServerStateAfterDiff(const std::string& code, int serverBalance)
{
    const Balance* balance = findBalance(code);
    if (!isAccountUsable() || !balance)
        return;
    int& change = balance->changeIn(*_diffInQueue);
    std::optional<int> newLocal;
    calculateCurrencyStatusAfterDiff(serverBalance, balance->getLocal(), change, newLocal, change);
    if (newLocal) {
        balance->storeLocal(*newLocal);
        balance->postChange();
    }
    setLocalValue_Diff(_diffInQueue);
}

void NetworkHandler::calculateCurrencyStatusAfterDiff(int server, int local, int diff, std::optional<int>& newLocal,
                                                      int& newDiff) const
{
    if (!isAccountUsable())
        return;
    const int sinceTheCall = saturatingSubtract(diff, _currencyPush.amount);
    newLocal.reset();
    if (server == local) {
        newDiff = 0;
    } else if (sinceTheCall == 0) {
        newDiff = 0;
        newLocal = server;
    } else if (saturatingSubtract(local, server) == sinceTheCall) {
        newDiff = sinceTheCall;
    } else {
        newDiff = getSurplus(local, server);
        newLocal = std::max(local, server);
    }
}

} // namespace game
