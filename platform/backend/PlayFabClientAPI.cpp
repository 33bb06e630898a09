#include "backend/PlayFabClientAPI.h"

#include "backend/HttpClient.h"
#include "backend/PlayFabSettings.h"

#include <algorithm>

namespace backend::PlayFabClientAPI {

using namespace engine;

namespace {

constexpr int kHttpOk = 200;

struct Session {
    std::string ticket;
    unsigned generation = 0;
} session;

/// Makes the result of an answer, or nothing of one that is malformed.
template <class Result>
using Reader = std::function<std::optional<Result>(const ValueMap& answer)>;

bool holds(const ValueMap& object, const std::string& key, Value::Type type)
{
    return valueAt(object, key).getType() == type;
}

std::string textAt(const ValueMap& object, const std::string& key)
{
    return holds(object, key, Value::Type::eString) ? object.at(key).asString() : std::string();
}

PlayFabError describeFailure(const HttpClient::Response& response, const ValueMap& answer)
{
    if (response.status == 0)
        return {0, PlayFabError::kNoAnswer, response.failure};
    if (response.status == kHttpOk)
        return {response.status, PlayFabError::kMalformedAnswer, "The answer is malformed"};
    return {response.status, valueAt(answer, "ErrorCode").asInt(), textAt(answer, "ErrorMessage")};
}

template <class Result>
void call(const std::string& name, ValueMap request, Reader<Result> read, OnSuccess<Result> onSuccess, OnError onError)
{
    const auto onResponse = [=](const HttpClient::Response& response) {
        const Value answer = PlayFabBaseModel::fromJSONString(response.body);
        const bool readable = response.status == kHttpOk && answer.getType() == Value::Type::eMap;
        if (const std::optional<Result> result = readable ? read(answer.asValueMap()) : std::nullopt)
            onSuccess(*result);
        else
            onError(describeFailure(response, answer.asValueMap()));
    };
    HttpClient::getInstance()->post(PlayFabSettings::address + "/calls/" + name, session.ticket,
                                    PlayFabBaseModel::toJSONString(std::move(request)), onResponse);
}

/// A ticket goes back in a header, where a blank or a control character could start another.
bool isTicket(const std::string& text)
{
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter <= '~'; });
}

std::optional<FacebookAccount> readFacebookInfo(const ValueMap& owner)
{
    if (!holds(owner, "FacebookInfo", Value::Type::eMap))
        return std::nullopt;
    return FacebookAccount{textAt(owner.at("FacebookInfo").asValueMap(), "FacebookId")};
}

std::optional<GetAccountInfoResult> readAccountInfo(const ValueMap& answer)
{
    if (!holds(answer, "AccountInfo", Value::Type::eMap))
        return std::nullopt;
    return GetAccountInfoResult{{readFacebookInfo(answer.at("AccountInfo").asValueMap())}};
}

std::optional<GetFriendsListResult> readFriends(const ValueMap& answer)
{
    if (!holds(answer, "Friends", Value::Type::eVector))
        return std::nullopt;
    GetFriendsListResult result;
    for (const Value& entry : answer.at("Friends").asValueVector())
        result.Friends.push_back({textAt(entry.asValueMap(), "FriendPlayFabId"), readFacebookInfo(entry.asValueMap())});
    return result;
}

std::optional<GetUserInventoryResult> readInventory(const ValueMap& answer)
{
    if (!holds(answer, "VirtualCurrency", Value::Type::eMap))
        return std::nullopt;
    GetUserInventoryResult result;
    for (const auto& [code, balance] : answer.at("VirtualCurrency").asValueMap()) {
        if (balance.getType() != Value::Type::eInteger)
            return std::nullopt;
        result.VirtualCurrency[code] = balance.asInt();
    }
    return result;
}

std::optional<ExecuteCloudScriptResult> readScriptResult(const ValueMap& answer)
{
    ExecuteCloudScriptResult result{valueAt(answer, "FunctionResult")};
    if (const Value& error = valueAt(answer, "Error"); !error.isNull()) {
        const ValueMap& fields = error.asValueMap();
        result.Error = {textAt(fields, "Error"), textAt(fields, "Message"), textAt(fields, "StackTrace")};
    }
    return result;
}

void modifyBalance(const std::string& name, const ModifyUserVirtualCurrencyRequest& request,
                   OnSuccess<ModifyUserVirtualCurrencyResult> onSuccess, OnError onError)
{
    const std::string code = request.VirtualCurrency;
    const auto read = [code](const ValueMap& answer) -> std::optional<ModifyUserVirtualCurrencyResult> {
        if (textAt(answer, "VirtualCurrency") != code || !holds(answer, "Balance", Value::Type::eInteger))
            return std::nullopt;
        return ModifyUserVirtualCurrencyResult{code, answer.at("Balance").asInt()};
    };
    call<ModifyUserVirtualCurrencyResult>(name, {{"VirtualCurrency", code}, {"Amount", request.Amount}}, read,
                                          onSuccess, onError);
}

} // namespace

void LoginWithFacebook(const LoginWithFacebookRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError)
{
    forgetSession();
    const auto read = [generation = session.generation](const ValueMap& answer) -> std::optional<LoginResult> {
        const std::string id = textAt(answer, "PlayFabId");
        const std::string ticket = textAt(answer, "Ticket");
        if (id.empty() || !isTicket(ticket))
            return std::nullopt;
        if (generation == session.generation)
            session.ticket = ticket;
        return LoginResult{id, valueAt(answer, "NewlyCreated").asBool()};
    };
    const ValueMap fields = {
        {"TitleId", request.TitleId}, {"AccessToken", request.AccessToken}, {"CreateAccount", request.CreateAccount}};
    call<LoginResult>("LoginWithFacebook", fields, read, onSuccess, onError);
}

void forgetSession()
{
    session.ticket.clear();
    ++session.generation;
}

void GetAccountInfo(const GetAccountInfoRequest& request, OnSuccess<GetAccountInfoResult> onSuccess, OnError onError)
{
    call<GetAccountInfoResult>("GetAccountInfo", {{"PlayFabId", request.PlayFabId}}, readAccountInfo, onSuccess,
                               onError);
}

void GetFriendsList(const GetFriendsListRequest& request, OnSuccess<GetFriendsListResult> onSuccess, OnError onError)
{
    call<GetFriendsListResult>("GetFriendsList", {{"IncludeFacebookFriends", request.IncludeFacebookFriends}},
                               readFriends, onSuccess, onError);
}

void GetContentDownloadUrl(const GetContentDownloadUrlRequest& request,
                           OnSuccess<GetContentDownloadUrlResult> onSuccess, OnError onError)
{
    const auto read = [](const ValueMap& answer) { return GetContentDownloadUrlResult{textAt(answer, "URL")}; };
    call<GetContentDownloadUrlResult>("GetContentDownloadUrl", {{"Key", request.Key}}, read, onSuccess, onError);
}

void GetUserInventory(OnSuccess<GetUserInventoryResult> onSuccess, OnError onError)
{
    call<GetUserInventoryResult>("GetUserInventory", {}, readInventory, onSuccess, onError);
}

void AddUserVirtualCurrency(const ModifyUserVirtualCurrencyRequest& request,
                            OnSuccess<ModifyUserVirtualCurrencyResult> onSuccess, OnError onError)
{
    modifyBalance("AddUserVirtualCurrency", request, onSuccess, onError);
}

void SubtractUserVirtualCurrency(const ModifyUserVirtualCurrencyRequest& request,
                                 OnSuccess<ModifyUserVirtualCurrencyResult> onSuccess, OnError onError)
{
    modifyBalance("SubtractUserVirtualCurrency", request, onSuccess, onError);
}

void WritePlayerEvent(const WritePlayerEventRequest& request, OnSuccess<WritePlayerEventResult> onSuccess,
                      OnError onError)
{
    const auto read = [](const ValueMap&) { return WritePlayerEventResult{}; };
    call<WritePlayerEventResult>("WritePlayerEvent", {{"EventName", request.EventName}, {"Body", request.Body}}, read,
                                 onSuccess, onError);
}

void ExecuteCloudScript(const ExecuteCloudScriptRequest& request, OnSuccess<ExecuteCloudScriptResult> onSuccess,
                        OnError onError)
{
    const ValueMap fields = {
        {"FunctionName", request.FunctionName},
        {"FunctionParameter", request.FunctionParameter},
        {"GeneratePlayStreamEvent", request.GeneratePlayStreamEvent},
        {"RevisionSelection", static_cast<int>(request.RevisionSelection)},
    };
    call<ExecuteCloudScriptResult>("ExecuteCloudScript", fields, readScriptResult, onSuccess, onError);
}

} // namespace backend::PlayFabClientAPI
