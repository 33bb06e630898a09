#pragma once

#include "backend/ClientModels.h"

#include <functional>
#include <string>

namespace backend {

/// Why a call has no result.
struct PlayFabError {
    // The client's own error codes; the backend's are above 0.
    static constexpr int kNoAnswer = -1;
    static constexpr int kMalformedAnswer = -2;

    /// 0 when no answer came.
    int HttpCode = 0;
    int ErrorCode = 0;
    std::string ErrorMessage;
};

template <class Result>
using OnSuccess = std::function<void(const Result&)>;
using OnError = std::function<void(const PlayFabError&)>;

/// The calls of the backend. Each runs exactly one of its two callbacks, later, on the engine's thread.
/// docs/backend.md tells what travels.
namespace PlayFabClientAPI {

using namespace ClientModels;

/// Opens the session that all other calls need.
void LoginWithFacebook(const LoginWithFacebookRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError);
/// Ends the session. A login that is still in flight will not open one.
void forgetSession();

void GetAccountInfo(const GetAccountInfoRequest& request, OnSuccess<GetAccountInfoResult> onSuccess, OnError onError);
void GetFriendsList(const GetFriendsListRequest& request, OnSuccess<GetFriendsListResult> onSuccess, OnError onError);
void GetContentDownloadUrl(const GetContentDownloadUrlRequest& request,
                           OnSuccess<GetContentDownloadUrlResult> onSuccess, OnError onError);

void GetUserInventory(OnSuccess<GetUserInventoryResult> onSuccess, OnError onError);
void AddUserVirtualCurrency(const ModifyUserVirtualCurrencyRequest& request,
                            OnSuccess<ModifyUserVirtualCurrencyResult> onSuccess, OnError onError);
void SubtractUserVirtualCurrency(const ModifyUserVirtualCurrencyRequest& request,
                                 OnSuccess<ModifyUserVirtualCurrencyResult> onSuccess, OnError onError);

void WritePlayerEvent(const WritePlayerEventRequest& request, OnSuccess<WritePlayerEventResult> onSuccess,
                      OnError onError);
void ExecuteCloudScript(const ExecuteCloudScriptRequest& request, OnSuccess<ExecuteCloudScriptResult> onSuccess,
                        OnError onError);

} // namespace PlayFabClientAPI

} // namespace backend
