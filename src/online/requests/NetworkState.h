#pragma once

#include "backend/PlayFabClientAPI.h"
#include "online/requests/NetworkFSM.h"

namespace game {

class NetworkHandler;

/// A state of the request machine. It does its work on entry, and again when its repeat timer runs out.
class NetworkState : public NetworkFSM::State {
public:
    NetworkState(E_PLAYFAB_ACTIONS action, NetworkFSM* machine) : IFiniteState(action), _machine(machine) {}
    ~NetworkState() override { ++_generation; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void setEvent(NetworkStateEvent) override {}
    virtual void execute() = 0;

    // The repeat timer, which fires once.
    void setTimerForRepeat(float seconds) { _repeat = {.armed = true, .interval = seconds}; }
    void resetTimer() { _repeat = {}; }

protected:
    static NetworkHandler& handler();
    /// As the log and the request machine's lines name it.
    std::string getName() const;
    void logError(const backend::PlayFabError& error) const;
    /// A text of the backend, fit for one line of the log.
    static std::string describeReason(const std::string& text);

    // The ways on.
    void moveTo(E_PLAYFAB_ACTIONS next) { _machine->transitionTo(next); }
    void returnToIdle() { moveTo(E_PLAYFAB_ACTIONS::eIdle); }
    void retryLater();

    /// Changes whenever a state is left or destroyed. The current state alone cannot tell a late answer: after a
    /// sign-out and a new sign-in the machine may be in the same state again, for another account.
    static unsigned getGeneration() { return _generation; }

private:
    struct Repeat {
        bool armed = false;
        float elapsed = 0.0f;
        float interval = 0.0f;
    };

    static inline unsigned _generation = 0;
    NetworkFSM* _machine = nullptr;
    Repeat _repeat;
};

/// A state that makes one call. It hears of the outcome only if the machine has stayed with it since.
template <class TResult>
class NetworkCallState : public NetworkState {
public:
    using NetworkState::NetworkState;

protected:
    using Result = TResult;

    virtual void onSuccess(const Result& result) = 0;
    virtual void onError(const backend::PlayFabError&) { returnToIdle(); }

    /// `function` is one of the backend's calls.
    template <class Function, class... Request>
    void call(Function function, const Request&... request)
    {
        const auto succeed = [this, generation = getGeneration()](const Result& result) {
            if (generation == getGeneration())
                onSuccess(result);
        };
        const auto fail = [this, generation = getGeneration()](const backend::PlayFabError& error) {
            if (generation != getGeneration())
                return;
            logError(error);
            onError(error);
        };
        function(request..., succeed, fail);
    }
};

/// Takes the next action from the queue.
class NetworkState_Idle final : public NetworkState {
public:
    explicit NetworkState_Idle(NetworkFSM* machine) : NetworkState(E_PLAYFAB_ACTIONS::eIdle, machine) {}
    void execute() override;
};

/// The state of an action that has no call; nothing leads to one.
template <E_PLAYFAB_ACTIONS action>
class NetworkStateWithoutCall final : public NetworkState {
public:
    explicit NetworkStateWithoutCall(NetworkFSM* machine) : NetworkState(action, machine) {}
    void execute() override {}
};

using NetworkState_GetPlayFabIDsFromFacebookIDs =
    NetworkStateWithoutCall<E_PLAYFAB_ACTIONS::eGetPlayFabIDsFromFacebookIDs>;
using NetworkState_ConsumeItem = NetworkStateWithoutCall<E_PLAYFAB_ACTIONS::eConsumeItem>;
using NetworkState_PurchaseItem = NetworkStateWithoutCall<E_PLAYFAB_ACTIONS::ePurchaseItem>;

} // namespace game
