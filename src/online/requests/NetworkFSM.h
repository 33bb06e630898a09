#pragma once

#include "core/enums/OnlineEnums.h"
#include "core/utils/FiniteStateMachine.h"

namespace game {

/// The machine's event type. Nothing sends one.
struct NetworkStateEvent {};

/// Runs the backend's calls one at a time: each action is a state that makes its call on entry, and the answer moves
/// the machine on. It starts without a current state.
class NetworkFSM final : public FiniteStateMachine<E_PLAYFAB_ACTIONS, NetworkStateEvent> {
public:
    NetworkFSM();

    /// Does the current state's work again.
    void execute();
};

} // namespace game
