#pragma once

#include "core/enums/OnlineEnums.h"

#include <memory>

namespace game {

class NetworkFSM;
class NetworkState;

/// Makes the states of the request machine, each with the states that may follow it.
class NetworkStateFactory {
public:
    /// Null for an action that has no state.
    static std::unique_ptr<NetworkState> createState(E_PLAYFAB_ACTIONS action, NetworkFSM* machine);
};

} // namespace game
