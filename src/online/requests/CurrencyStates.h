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

/// Pushes the amount of one currency, recorded before it leaves. A push that fails, or whose answer does not show it
/// booked, may have been booked all the same, so it is not made again blindly: after the wait the balances are read
/// again, and they tell.
class CurrencyPushState : public NetworkCallState<backend::ClientModels::ModifyUserVirtualCurrencyResult> {
public:
    using NetworkCallState::NetworkCallState;

    void onEnter() override;
    void execute() final;

private:
    /// Makes the call.
    virtual void push() = 0;
    void onSuccess(const Result& result) override;
    void onError(const backend::PlayFabError&) override { readBalancesLater(); }
    void readBalancesLater();

    bool _readBalances = false;
};

/// Pushes a gain.
class NetworkState_AddUserVirtualCurrency final : public CurrencyPushState {
public:
    explicit NetworkState_AddUserVirtualCurrency(NetworkFSM* machine)
        : CurrencyPushState(E_PLAYFAB_ACTIONS::eAddUserVirtualCurrency, machine)
    {
    }

private:
    void push() override;
};

/// Pushes a loss.
class NetworkState_SubtractUserVirtualCurrency final : public CurrencyPushState {
public:
    explicit NetworkState_SubtractUserVirtualCurrency(NetworkFSM* machine)
        : CurrencyPushState(E_PLAYFAB_ACTIONS::eSubtractUserVirtualCurrency, machine)
    {
    }

private:
    void push() override;
};

} // namespace game
