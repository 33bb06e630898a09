#pragma once

#include "online/requests/NetworkState.h"

namespace game {

/// Reads the backend's balances, which starts the reconciliation.
class NetworkState_GetUserInventory final : public NetworkCallState<backend::ClientModels::GetUserInventoryResult> {
public:
    explicit NetworkState_GetUserInventory(NetworkFSM* machine)
        : NetworkCallState(E_PLAYFAB_ACTIONS::eGetUserInventory, machine)
    {
    }
    void execute() override;

private:
    void onSuccess(const Result& result) override;
    void onError(const backend::PlayFabError&) override { retryLater(); }
};

/// Pushes the amount of one currency. A failed push is not repeated, because it may have been booked all the same: the
/// amount stays queued, and the next reconciliation compares the balances first.
class CurrencyPushState : public NetworkCallState<backend::ClientModels::ModifyUserVirtualCurrencyResult> {
public:
    using NetworkCallState::NetworkCallState;

private:
    void onSuccess(const Result& result) override;
};

/// Pushes a gain.
class NetworkState_AddUserVirtualCurrency final : public CurrencyPushState {
public:
    explicit NetworkState_AddUserVirtualCurrency(NetworkFSM* machine)
        : CurrencyPushState(E_PLAYFAB_ACTIONS::eAddUserVirtualCurrency, machine)
    {
    }
    void execute() override;
};

/// Pushes a loss.
class NetworkState_SubtractUserVirtualCurrency final : public CurrencyPushState {
public:
    explicit NetworkState_SubtractUserVirtualCurrency(NetworkFSM* machine)
        : CurrencyPushState(E_PLAYFAB_ACTIONS::eSubtractUserVirtualCurrency, machine)
    {
    }
    void execute() override;
};

} // namespace game
