#include "backend/PlayFabAnswers.h"

#include <algorithm>

namespace backend::PlayFabAnswers {

using namespace engine;

namespace {

bool holds(const ValueMap& object, const std::string& key, Value::Type type)
{
    return valueAt(object, key).getType() == type;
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

} // namespace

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

std::string textAt(const ValueMap& object, const std::string& key)
{
    return holds(object, key, Value::Type::eString) ? object.at(key).asString() : std::string();
}

std::optional<LoginAnswer> readLogin(const ValueMap& answer)
{
    const std::string id = textAt(answer, "PlayFabId");
    std::string ticket = textAt(answer, "Ticket");
    if (id.empty() || !isTicket(ticket))
        return std::nullopt;
    return LoginAnswer{{id, valueAt(answer, "NewlyCreated").asBool()}, std::move(ticket)};
}

std::optional<GetContentDownloadUrlResult> readContentUrl(const ValueMap& answer)
{
    return GetContentDownloadUrlResult{textAt(answer, "URL")};
}

std::optional<ModifyUserVirtualCurrencyResult> readBalance(const ValueMap& answer, const std::string& code)
{
    if (textAt(answer, "VirtualCurrency") != code || !holds(answer, "Balance", Value::Type::eInteger))
        return std::nullopt;
    return ModifyUserVirtualCurrencyResult{code, answer.at("Balance").asInt()};
}

} // namespace backend::PlayFabAnswers
