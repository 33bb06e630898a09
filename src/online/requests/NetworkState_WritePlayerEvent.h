#pragma once

#include "online/requests/NetworkState.h"

namespace game {

/// Writes the waiting player events one by one, oldest first, and gives way to any other action.
class NetworkState_WritePlayerEvent final : public NetworkCallState<backend::ClientModels::WritePlayerEventResult> {
public:
    explicit NetworkState_WritePlayerEvent(NetworkFSM* machine)
        : NetworkCallState(E_PLAYFAB_ACTIONS::eWritePlayerEvent, machine)
    {
    }
    void execute() override;

private:
    void onSuccess(const Result& result) override;
};

} // namespace game
