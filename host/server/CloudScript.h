#pragma once

#include "server/Accounts.h"

#include <optional>

namespace server {

/// Runs one of the game's five cloud-script functions for a player; nothing when there is none of that name.
std::optional<engine::Value> runCloudScript(const std::string& function, const engine::ValueMap& argument,
                                            Account& player, Accounts& accounts);

} // namespace server
