/*
 * Brings the backend's balances in line with the local ones: one state reads them, two others push
 * a gain or a loss. The handler holds the pending push and decides what follows a good answer,
 * while a doubtful push leads back to the read.
 */
#include "online/requests/CurrencyStates.h"

#include "engine/base/Numbers.h"
#include "online/NetworkHandler.h"

#include <utility>

namespace game {

using namespace backend;
using ClientModels::ModifyUserVirtualCurrencyRequest;

void NetworkState_GetUserInventory::execute()
{
    call(PlayFabClientAPI::GetUserInventory);
}

void NetworkState_GetUserInventory::onSuccess(const Result& result)
{
    if (!handler().takeInventory(result.VirtualCurrency))
        retryLater();
}

void CurrencyPushState::onEnter()
{
    // A flag left over from a stay that was cut short during the wait would turn this push into a
    // read.
    _readBalances = false;
    NetworkCallState::onEnter();
}

void CurrencyPushState::execute()
{
    // After the wait update() calls execute() again, and the flag sends it to the balances instead
    // of into a second push.
    if (std::exchange(_readBalances, false)) {
        moveTo(E_PLAYFAB_ACTIONS::eGetUserInventory);
        return;
    }
    handler().recordCurrencyPush();
    push();
}

void CurrencyPushState::onSuccess(const Result& result)
{
    if (handler().handleCurrencyServerStateAfterDiff(result.VirtualCurrency, result.Balance))
        handler().handleVirtualCurrenciesStates();
    else
        readBalancesLater();
}

void CurrencyPushState::readBalancesLater()
{
    _readBalances = true;
    retryLater();
}

void NetworkState_AddUserVirtualCurrency::push()
{
    const auto& [code, amount] = handler().getCurrencyPush();
    call(PlayFabClientAPI::AddUserVirtualCurrency, ModifyUserVirtualCurrencyRequest{code, amount});
}

void NetworkState_SubtractUserVirtualCurrency::push()
{
    const auto& [code, amount] = handler().getCurrencyPush();
    // A loss is held as a negative amount, but the call takes a positive one: -30 goes out as 30.
    // Saturation covers the lowest value, whose positive counterpart does not fit the type.
    call(PlayFabClientAPI::SubtractUserVirtualCurrency,
         ModifyUserVirtualCurrencyRequest{code, engine::saturatingSubtract(0, amount)});
}

} // namespace game
