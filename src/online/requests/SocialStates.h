#pragma once

#include "data/sync/NetworkDiff.h"
#include "engine/base/Ref.h"
#include "online/requests/CloudScriptState.h"

namespace game {

/// Fetches the level results of one batch of friends.
class NetworkState_CloudScript_GetLeaderBoards final : public CloudScriptState {
public:
    explicit NetworkState_CloudScript_GetLeaderBoards(NetworkFSM* machine)
        : CloudScriptState(E_PLAYFAB_ACTIONS::eCloudScript_GetLeaderBoards, machine)
    {
    }
    void execute() override;

private:
    void onSuccess(const Result& result) override;
    void addResults(const std::string& answer);

    /// What the batches of this pass have brought so far.
    engine::RefPtr<NetworkDiff> _passResults = NetworkDiff::create();
};

/// Fetches the inbox. The mailbox hears when a fetch leaves and how it ended, as a claim waits for one that left after
/// it.
class NetworkState_CloudScript_MailViewMessages final : public CloudScriptState {
public:
    explicit NetworkState_CloudScript_MailViewMessages(NetworkFSM* machine)
        : CloudScriptState(E_PLAYFAB_ACTIONS::eCloudScript_MailViewMessages, machine)
    {
    }
    void execute() override;

private:
    void onSuccess(const Result& result) override;
    void onError(const backend::PlayFabError& error) override;
    /// Whether the answer leaves the stored inbox the backend's.
    bool takeAnswer(const Result& result) const;
    bool takeInbox(const std::string& text) const;
    void finish(bool current);
};

/// Sends the oldest few outgoing messages.
class NetworkState_CloudScript_MailSendMessages final : public CloudScriptState {
public:
    explicit NetworkState_CloudScript_MailSendMessages(NetworkFSM* machine)
        : CloudScriptState(E_PLAYFAB_ACTIONS::eCloudScript_MailSendMessages, machine)
    {
    }
    void execute() override;

private:
    void onSuccess(const Result& result) override;
};

/// Redeems the oldest waiting promo code, which is used up whatever the answer.
class NetworkState_CloudScript_RedeemCoupon final : public CloudScriptState {
public:
    explicit NetworkState_CloudScript_RedeemCoupon(NetworkFSM* machine)
        : CloudScriptState(E_PLAYFAB_ACTIONS::eCloudScript_RedeemCoupon, machine)
    {
    }
    void execute() override;

private:
    void onSuccess(const Result& result) override;
    void onError(const backend::PlayFabError& error) override;
    void finish();
};

} // namespace game
