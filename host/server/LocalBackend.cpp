#include "server/LocalBackend.h"

#include "backend/PlayFabBaseModel.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "server/CloudScript.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace server {

using namespace engine;
using backend::PlayFabBaseModel;

namespace {

/// Ends a call with an error.
struct Refusal {
    HttpStatus status{};
    std::string message;
};

std::string makeTicket()
{
    std::random_device random;
    return format("%08x%08x%08x%08x", random(), random(), random(), random());
}

ValueMap describeFacebookAccount(const Account& account)
{
    return {{"FacebookId", account.userId}};
}

ValueVector listFriends(const Account& player, const Accounts& accounts)
{
    ValueVector friends;
    for (const auto& [userId, other] : accounts) {
        if (userId != player.userId)
            friends.emplace_back(
                ValueMap{{"FriendPlayFabId", other.getPlayerId()}, {"FacebookInfo", describeFacebookAccount(other)}});
    }
    return friends;
}

/// A balance stops at 0.
ValueMap book(const ValueMap& request, int sign, Account& player)
{
    const std::string code = valueAt(request, "VirtualCurrency").asString();
    const int amount = valueAt(request, "Amount").asInt();
    if (!player.balances.contains(code) || amount <= 0)
        throw Refusal{HttpStatus::eBadRequest, "The currency or the amount is invalid"};
    Value& balance = player.balances[code];
    balance = std::max(0, saturatingAdd(balance.asInt(), sign * amount));
    return {{"VirtualCurrency", code}, {"Balance", balance}};
}

ValueMap executeCloudScript(const ValueMap& request, Account& player, Accounts& accounts)
{
    const std::string function = valueAt(request, "FunctionName").asString();
    const Value argument = PlayFabBaseModel::fromJSONString(valueAt(request, "FunctionParameter").asString());
    if (std::optional<Value> result = runCloudScript(function, argument.asValueMap(), player, accounts))
        return {{"FunctionResult", std::move(*result)}};
    return {{"Error", ValueMap{{"Error", "UnknownFunction"}, {"Message", function}}}};
}

} // namespace

LocalBackend::LocalBackend(const std::string& accountsFile, int friendCount)
    : _accountsFile(std::filesystem::absolute(accountsFile)),
      _accounts(std::filesystem::exists(_accountsFile) ? loadAccounts(_accountsFile) : makePretendFriends(friendCount))
{
}

Reply LocalBackend::answer(const Call& call)
try {
    const std::lock_guard lock(_mutex);
    const Value request = PlayFabBaseModel::fromJSONString(call.body);
    const Value result = call.name == "LoginWithFacebook"
                             ? login(request.asValueMap())
                             : serve(call.name, request.asValueMap(), authenticate(call.ticket));
    saveAccounts(_accountsFile, _accounts);
    return {HttpStatus::eOk, PlayFabBaseModel::toJSONString(result)};
} catch (const Refusal& refusal) {
    const ValueMap error = {{"ErrorCode", static_cast<int>(refusal.status)}, {"ErrorMessage", refusal.message}};
    return {refusal.status, PlayFabBaseModel::toJSONString(error)};
}

Account LocalBackend::getAccount(const std::string& userId) const
{
    const std::lock_guard lock(_mutex);
    return _accounts.at(userId);
}

bool LocalBackend::hasAccount(const std::string& userId) const
{
    const std::lock_guard lock(_mutex);
    return _accounts.contains(userId);
}

ValueMap LocalBackend::login(const ValueMap& request)
{
    constexpr std::string_view kTokenPrefix = "sandbox:";
    const std::string token = valueAt(request, "AccessToken").asString();
    if (!token.starts_with(kTokenPrefix) || token == kTokenPrefix)
        throw Refusal{HttpStatus::eUnauthorized, "The access token is invalid"};

    const std::string userId = token.substr(kTokenPrefix.size());
    if (!_accounts.contains(userId) && !valueAt(request, "CreateAccount").asBool())
        throw Refusal{HttpStatus::eNotFound, "There is no such account"};
    const auto [entry, created] = _accounts.try_emplace(userId, Account{userId});

    const std::string ticket = makeTicket();
    _userIdsByTicket[ticket] = userId;
    return {{"PlayFabId", entry->second.getPlayerId()}, {"NewlyCreated", created}, {"Ticket", ticket}};
}

Account& LocalBackend::authenticate(const std::string& ticket)
{
    if (!_userIdsByTicket.contains(ticket))
        throw Refusal{HttpStatus::eUnauthorized, "Not signed in"};
    return _accounts.at(_userIdsByTicket.at(ticket));
}

ValueMap LocalBackend::serve(const std::string& name, const ValueMap& request, Account& player)
{
    if (name == "GetAccountInfo")
        return {{"AccountInfo", ValueMap{{"FacebookInfo", describeFacebookAccount(player)}}}};
    if (name == "GetFriendsList")
        return {{"Friends", listFriends(player, _accounts)}};
    if (name == "GetUserInventory")
        return {{"VirtualCurrency", player.balances}};
    if (name == "AddUserVirtualCurrency")
        return book(request, +1, player);
    if (name == "SubtractUserVirtualCurrency")
        return book(request, -1, player);
    if (name == "ExecuteCloudScript")
        return executeCloudScript(request, player, _accounts);
    if (name == "WritePlayerEvent")
        return {};
    if (name == "GetContentDownloadUrl")
        throw Refusal{HttpStatus::eNotFound, "This backend hosts no content"};
    throw Refusal{HttpStatus::eNotFound, "There is no such call"};
}

} // namespace server
