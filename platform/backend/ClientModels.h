#pragma once

#include "backend/PlayFabBaseModel.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The requests and answers of the backend's calls. The fields are named as they travel.
namespace backend::ClientModels {

// The account.
struct LoginWithFacebookRequest {
    std::string TitleId;
    std::string AccessToken;
    bool CreateAccount = false;
};

struct LoginResult {
    std::string PlayFabId;
    bool NewlyCreated = false;
};

struct FacebookAccount {
    std::string FacebookId;
};

struct GetAccountInfoRequest {
    std::string PlayFabId;
};

struct GetAccountInfoResult {
    struct {
        std::optional<FacebookAccount> FacebookInfo;
    } AccountInfo;
};

// Friends.
struct GetFriendsListRequest {
    bool IncludeFacebookFriends = false;
};

struct Friend {
    std::string FriendPlayFabId;
    std::optional<FacebookAccount> FacebookInfo;
};

struct GetFriendsListResult {
    std::vector<Friend> Friends;
};

// Content.
struct GetContentDownloadUrlRequest {
    std::string Key;
};

struct GetContentDownloadUrlResult {
    std::string URL;
};

// Balances.
struct GetUserInventoryResult {
    /// Balances by currency code.
    std::map<std::string, int> VirtualCurrency;
};

struct ModifyUserVirtualCurrencyRequest {
    std::string VirtualCurrency;
    /// Above 0.
    int Amount = 0;
};

struct ModifyUserVirtualCurrencyResult {
    std::string VirtualCurrency;
    int Balance = 0;
};

// Player events.
struct WritePlayerEventRequest {
    std::string EventName;
    engine::ValueMap Body;
};

struct WritePlayerEventResult {};

// Cloud scripts.
enum class CloudScriptRevisionOption { eLive = 0, eLatest = 1 };

struct ExecuteCloudScriptRequest {
    std::string FunctionName;
    MultitypeVar FunctionParameter;
    bool GeneratePlayStreamEvent = false;
    CloudScriptRevisionOption RevisionSelection = CloudScriptRevisionOption::eLive;
};

struct ScriptError {
    std::string Error;
    std::string Message;
    std::string StackTrace;
};

struct ExecuteCloudScriptResult {
    MultitypeVar FunctionResult;
    /// Set when the call got through but the script failed.
    std::optional<ScriptError> Error;
};

} // namespace backend::ClientModels
