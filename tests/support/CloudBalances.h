#pragma once

#include <string>

namespace game {
class Data_UserStateData;
}

namespace support {

class ScriptedBackend;

/// Whether the game is signed in with its account read and its network green, and the player's account on the
/// backend holds the same gold, diamonds, tokens and both boosters as the profile.
bool isInStepWithTheBackend(const ScriptedBackend& backend, const std::string& player, game::Data_UserStateData& data);

} // namespace support
