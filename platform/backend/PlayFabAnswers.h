#pragma once

#include "backend/ClientModels.h"

#include <optional>
#include <string>

/// How the client reads the backend's answers, apart from the network: each reader gives nothing for an answer that
/// is malformed.
namespace backend::PlayFabAnswers {

using namespace ClientModels;

/// A login's result, and the ticket that the session is to send.
struct LoginAnswer {
    LoginResult result;
    std::string ticket;
};

std::optional<LoginAnswer> readLogin(const engine::ValueMap& answer);
std::optional<GetAccountInfoResult> readAccountInfo(const engine::ValueMap& answer);
std::optional<GetFriendsListResult> readFriends(const engine::ValueMap& answer);
std::optional<GetContentDownloadUrlResult> readContentUrl(const engine::ValueMap& answer);
std::optional<GetUserInventoryResult> readInventory(const engine::ValueMap& answer);
/// The answer to an add or a subtract on the balance of `code`.
std::optional<ModifyUserVirtualCurrencyResult> readBalance(const engine::ValueMap& answer, const std::string& code);
std::optional<ExecuteCloudScriptResult> readScriptResult(const engine::ValueMap& answer);
/// The text of a member; empty when it is missing or no text.
std::string textAt(const engine::ValueMap& object, const std::string& key);

} // namespace backend::PlayFabAnswers
