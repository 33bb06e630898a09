/*
 * Fills the machine with the states that the factory makes, and lets the current one, if there is
 * one, repeat its work.
 */
#include "online/requests/NetworkFSM.h"

#include "online/requests/NetworkState.h"
#include "online/requests/NetworkStateFactory.h"

namespace game {

NetworkFSM::NetworkFSM()
{
    // Actions numbered outside this range get no state.
    for (int id = toInt(E_PLAYFAB_ACTIONS::eIdle); id <= toInt(E_PLAYFAB_ACTIONS::eWritePlayerEvent); ++id) {
        if (auto state = NetworkStateFactory::createState(static_cast<E_PLAYFAB_ACTIONS>(id), this))
            addState(std::move(state));
    }
}

void NetworkFSM::execute()
{
    if (auto* state = static_cast<NetworkState*>(getCurrentState()))
        state->execute();
}

} // namespace game
