/*
 * Compares the balances that the scripted backend holds for a player with those in the running
 * game's profile, and does so only once the network handler reports a signed-in, green state.
 */
#include "support/CloudBalances.h"

#include "core/enums/EconomyEnums.h"
#include "core/enums/OnlineEnums.h"
#include "data/profile/Data_UserStateData.h"
#include "online/NetworkHandler.h"
#include "support/ScriptedBackend.h"

namespace support {

using namespace game;

bool isInStepWithTheBackend(const ScriptedBackend& backend, const std::string& player, Data_UserStateData& data)
{
    const NetworkHandler& network = *NetworkHandler::getInstance();
    if (!network.isLoggedIn() || !network.hasAccountInfo() || network.getNetworkStatus() != E_NETWORK_STATUS::eGreen)
        return false;
    const server::Account account = backend.getAccount(player);
    // One difference is enough: with 100 under "GD" on the backend and 90 in the profile the
    // result is false, even when the other four agree.
    return account.balances.at("GD").asInt() == data.getSoftCurrency() &&
           account.balances.at("DM").asInt() == data.getHardCurrency() &&
           account.balances.at("TK").asInt() == data.getRareCurrency() &&
           account.balances.at("BH").asInt() == data.getBonus(E_BONUS_TYPE::eHammer) &&
           account.balances.at("BP").asInt() == data.getBonus(E_BONUS_TYPE::eSpawnPower);
}

} // namespace support
