#include "online/requests/CurrencyStates.h"

#include "engine/base/Numbers.h"
#include "online/NetworkHandler.h"

namespace game {

using namespace backend;
using ClientModels::ModifyUserVirtualCurrencyRequest;

void NetworkState_GetUserInventory::execute()
{
    call(PlayFabClientAPI::GetUserInventory);
}

void NetworkState_GetUserInventory::onSuccess(const Result& result)
{
    for (const auto& [code, balance] : result.VirtualCurrency)
        handler().handleCurrencyServerStateBeforeDiff(code, balance);
    handler().handleVirtualCurrenciesStates();
}

void CurrencyPushState::onSuccess(const Result& result)
{
    handler().handleCurrencyServerStateAfterDiff(result.VirtualCurrency, result.Balance);
    handler().handleVirtualCurrenciesStates();
}

void NetworkState_AddUserVirtualCurrency::execute()
{
    const auto& [code, amount] = handler().getCurrencyPush();
    call(PlayFabClientAPI::AddUserVirtualCurrency, ModifyUserVirtualCurrencyRequest{code, amount});
}

void NetworkState_SubtractUserVirtualCurrency::execute()
{
    const auto& [code, amount] = handler().getCurrencyPush();
    call(PlayFabClientAPI::SubtractUserVirtualCurrency,
         ModifyUserVirtualCurrencyRequest{code, engine::saturatingSubtract(0, amount)});
}

} // namespace game
