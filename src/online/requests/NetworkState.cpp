#include "online/requests/NetworkState.h"

#include "core/translators/EnumTranslators.h"
#include "engine/base/Log.h"
#include "engine/base/Seconds.h"
#include "online/NetworkHandler.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRetrySeconds = 10.0f;
constexpr float kQueueCheckSeconds = 0.1f;

} // namespace

void NetworkState::update(float dt)
{
    if (!_repeat.armed)
        return;
    _repeat.elapsed += dt;
    if (!hasReached(_repeat.elapsed, _repeat.interval))
        return;
    resetTimer();
    execute();
}

void NetworkState::onEnter()
{
    handler().logPlayfab("onEnter " + EnumTranslators::E_PLAYFAB_ACTIONS_ToString(id));
    execute();
}

void NetworkState::onExit()
{
    handler().logPlayfab("onExit " + EnumTranslators::E_PLAYFAB_ACTIONS_ToString(id));
    ++_generation;
}

NetworkHandler& NetworkState::handler()
{
    return *NetworkHandler::getInstance();
}

void NetworkState::logError(const backend::PlayFabError& error)
{
    handler().errorLogPlayfab(
        error.ErrorCode, format("onError ErrorCode: %d ErrorMessage: %s", error.ErrorCode, error.ErrorMessage.c_str()));
}

void NetworkState::retryLater()
{
    setTimerForRepeat(kRetrySeconds);
}

void NetworkState_Idle::execute()
{
    handler().actionCheck();
    setTimerForRepeat(kQueueCheckSeconds);
}

} // namespace game
