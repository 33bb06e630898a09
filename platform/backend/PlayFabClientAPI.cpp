#include "backend/PlayFabClientAPI.h"

#include "backend/HttpClient.h"
#include "backend/PlayFabAnswers.h"
#include "backend/PlayFabSettings.h"

#include <algorithm>
#include <utility>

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

PlayFabError describeFailure(const HttpClient::Response& response, const ValueMap& answer)
{
    if (response.status == 0)
        return {0, PlayFabError::kNoAnswer, response.failure};
    if (response.status == kHttpOk)
        return {response.status, PlayFabError::kMalformedAnswer, "The answer is malformed"};
    return {response.status, valueAt(answer, "ErrorCode").asInt(), PlayFabAnswers::textAt(answer, "ErrorMessage")};
}

template <class Result>
void call(const std::string& name, ValueMap request, Reader<Result> read, OnSuccess<Result> onSuccess, OnError onError)
{
    auto onResponse = [read = std::move(read), onSuccess = std::move(onSuccess),
                       onError = std::move(onError)](const HttpClient::Response& response) {
        const Value answer = PlayFabBaseModel::fromJSONString(response.body);
        const bool readable = response.status == kHttpOk && answer.getType() == Value::Type::eMap;
        if (const std::optional<Result> result = readable ? read(answer.asValueMap()) : std::nullopt)
            onSuccess(*result);
        else
            onError(describeFailure(response, answer.asValueMap()));
    };
    HttpClient::getInstance()->post(PlayFabSettings::address + "/calls/" + name, session.ticket,
                                    PlayFabBaseModel::toJSONString(std::move(request)), std::move(onResponse));
}

void modifyBalance(const std::string& name, const ModifyUserVirtualCurrencyRequest& request,
                   OnSuccess<ModifyUserVirtualCurrencyResult> onSuccess, OnError onError)
{
    const std::string code = request.VirtualCurrency;
    const auto read = [code](const ValueMap& answer) { return PlayFabAnswers::readBalance(answer, code); };
    call<ModifyUserVirtualCurrencyResult>(name, {{"VirtualCurrency", code}, {"Amount", request.Amount}}, read,
                                          std::move(onSuccess), std::move(onError));
}

} // namespace

void LoginWithFacebook(const LoginWithFacebookRequest& request, OnSuccess<LoginResult> onSuccess, OnError onError)
{
    forgetSession();
    const auto read = [generation = session.generation](const ValueMap& answer) -> std::optional<LoginResult> {
        std::optional<PlayFabAnswers::LoginAnswer> login = PlayFabAnswers::readLogin(answer);
        if (!login)
            return std::nullopt;
        if (generation == session.generation)
            session.ticket = std::move(login->ticket);
        return login->result;
    };
    const ValueMap fields = {
        {"TitleId", request.TitleId}, {"AccessToken", request.AccessToken}, {"CreateAccount", request.CreateAccount}};
    call<LoginResult>("LoginWithFacebook", fields, read, std::move(onSuccess), std::move(onError));
}

void forgetSession()
{
    session.ticket.clear();
    ++session.generation;
}

void GetAccountInfo(const GetAccountInfoRequest& request, OnSuccess<GetAccountInfoResult> onSuccess, OnError onError)
{
    call<GetAccountInfoResult>("GetAccountInfo", {{"PlayFabId", request.PlayFabId}}, PlayFabAnswers::readAccountInfo,
                               std::move(onSuccess), std::move(onError));
}

void GetFriendsList(const GetFriendsListRequest& request, OnSuccess<GetFriendsListResult> onSuccess, OnError onError)
{
    call<GetFriendsListResult>("GetFriendsList", {{"IncludeFacebookFriends", request.IncludeFacebookFriends}},
                               PlayFabAnswers::readFriends, std::move(onSuccess), std::move(onError));
}

void GetContentDownloadUrl(const GetContentDownloadUrlRequest& request,
                           OnSuccess<GetContentDownloadUrlResult> onSuccess, OnError onError)
{
    call<GetContentDownloadUrlResult>("GetContentDownloadUrl", {{"Key", request.Key}}, PlayFabAnswers::readContentUrl,
                                      std::move(onSuccess), std::move(onError));
}

void GetUserInventory(OnSuccess<GetUserInventoryResult> onSuccess, OnError onError)
{
    call<GetUserInventoryResult>("GetUserInventory", {}, PlayFabAnswers::readInventory, std::move(onSuccess),
                                 std::move(onError));
}

void AddUserVirtualCurrency(const ModifyUserVirtualCurrencyRequest& request,
                            OnSuccess<ModifyUserVirtualCurrencyResult> onSuccess, OnError onError)
{
    modifyBalance("AddUserVirtualCurrency", request, std::move(onSuccess), std::move(onError));
}

void SubtractUserVirtualCurrency(const ModifyUserVirtualCurrencyRequest& request,
                                 OnSuccess<ModifyUserVirtualCurrencyResult> onSuccess, OnError onError)
{
    modifyBalance("SubtractUserVirtualCurrency", request, std::move(onSuccess), std::move(onError));
}

void WritePlayerEvent(const WritePlayerEventRequest& request, OnSuccess<WritePlayerEventResult> onSuccess,
                      OnError onError)
{
    const auto read = [](const ValueMap&) { return WritePlayerEventResult{}; };
    call<WritePlayerEventResult>("WritePlayerEvent", {{"EventName", request.EventName}, {"Body", request.Body}}, read,
                                 std::move(onSuccess), std::move(onError));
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
    call<ExecuteCloudScriptResult>("ExecuteCloudScript", fields, PlayFabAnswers::readScriptResult, std::move(onSuccess),
                                   std::move(onError));
}

} // namespace backend::PlayFabClientAPI
