#pragma once

#include "online/requests/NetworkState.h"

namespace game {

/// Signs in with the social user's access token, trying until that works.
class NetworkState_LoginWithFacebook final : public NetworkCallState<backend::ClientModels::LoginResult> {
public:
    explicit NetworkState_LoginWithFacebook(NetworkFSM* machine)
        : NetworkCallState(E_PLAYFAB_ACTIONS::eLoginWithFacebook, machine)
    {
    }
    void execute() override;

private:
    void onSuccess(const Result& result) override;
    void onError(const backend::PlayFabError& error) override;
};

/// Asks whether the account is linked to the social network; if it is, the whole profile is uploaded next.
class NetworkState_GetAccountInfo final : public NetworkCallState<backend::ClientModels::GetAccountInfoResult> {
public:
    explicit NetworkState_GetAccountInfo(NetworkFSM* machine)
        : NetworkCallState(E_PLAYFAB_ACTIONS::eGetAccountInfo, machine)
    {
    }
    void execute() override;

private:
    void onSuccess(const Result& result) override;
    void onError(const backend::PlayFabError& error) override;
};

/// Learns the backend ids of the player's friends.
class NetworkState_GetFriendsList final : public NetworkCallState<backend::ClientModels::GetFriendsListResult> {
public:
    explicit NetworkState_GetFriendsList(NetworkFSM* machine)
        : NetworkCallState(E_PLAYFAB_ACTIONS::eGetFriendsList, machine)
    {
    }
    void execute() override;

private:
    void onSuccess(const Result& result) override;
};

/// Asks for the address of the oldest content request, and drops the request whatever the answer.
class NetworkState_GetContentDownloadUrl final
    : public NetworkCallState<backend::ClientModels::GetContentDownloadUrlResult> {
public:
    explicit NetworkState_GetContentDownloadUrl(NetworkFSM* machine)
        : NetworkCallState(E_PLAYFAB_ACTIONS::eGetContentDownloadUrl, machine)
    {
    }
    void execute() override;

private:
    void onSuccess(const Result&) override { dropRequest(); }
    void onError(const backend::PlayFabError&) override { dropRequest(); }
    void dropRequest();
};

} // namespace game
