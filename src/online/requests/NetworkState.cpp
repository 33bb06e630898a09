/*
 * Gives the request states their timing, their log lines and their guard against late answers.
 * Entry does the work at once, and update() does it again when a timer runs out. Leaving raises
 * the generation shared by all states, so callbacks of calls still under way ignore their answers.
 */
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
    // Cleared before the work, because execute() may set the timer again, as Idle does; clearing
    // it afterwards would stop the repetition.
    resetTimer();
    execute();
}

void NetworkState::onEnter()
{
    handler().logPlayfab("onEnter " + getName());
    execute();
}

void NetworkState::onExit()
{
    handler().logPlayfab("onExit " + getName());
    ++_generation;
}

NetworkHandler& NetworkState::handler()
{
    return *NetworkHandler::getInstance();
}

void NetworkState::logError(const backend::PlayFabError& error) const
{
    handler().errorLogPlayfab(error.ErrorCode,
                              format("%s failed: status %d, error code %d, %s", getName().c_str(), error.HttpCode,
                                     error.ErrorCode, describeReason(error.ErrorMessage).c_str()));
}

std::string NetworkState::getName() const
{
    return EnumTranslators::E_PLAYFAB_ACTIONS_ToString(id);
}

std::string NetworkState::describeReason(const std::string& text)
{
    // The reason comes from outside: one short line of printable letters.
    constexpr std::size_t kLongestReason = 120;
    std::string reason;
    // Works byte by byte: a two-byte UTF-8 letter becomes two question marks, and a line break
    // becomes one.
    for (const char letter : text.substr(0, kLongestReason))
        reason += letter >= ' ' && letter <= '~' ? letter : '?';
    return reason.empty() ? "no reason given" : reason;
}

void NetworkState::retryLater()
{
    setTimerForRepeat(kRetrySeconds);
}

void NetworkState_Idle::execute()
{
    handler().actionCheck();
    // Set even if actionCheck() has moved the machine on; the next entry starts the count from
    // zero again.
    setTimerForRepeat(kQueueCheckSeconds);
}

} // namespace game
