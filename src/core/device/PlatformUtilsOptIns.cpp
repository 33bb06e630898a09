// The opt-in rules of PlatformUtils: which consent starts which service, and which brings another along.

#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "engine/base/Assert.h"

#include <utility>

namespace game {
namespace {

// The pointer lives inside the function, so it is constructed on first use whichever caller comes
// first; it stays empty until setGameHooks fills it.
std::unique_ptr<IPlatformGameHooks>& installedHooks()
{
    static std::unique_ptr<IPlatformGameHooks> hooks;
    return hooks;
}

IPlatformGameHooks& gameHooks()
{
    WREN_ASSERT(installedHooks() != nullptr);
    return *installedHooks();
}

GlobalSettings& settings()
{
    return *GlobalSettings::getInstance();
}

void startPushIfAllowed()
{
    // Both flags are needed because carryPushAlong can set pushOptIn without the player having
    // been asked. With ads accepted and the push question still open, the flags are true and
    // false, and nothing starts.
    if (settings().pushOptIn && settings().pushAskedByUser)
        PlatformUtils::initPush(true);
}

/// Any opt-in brings the push opt-in along, but push starts only once the player has answered the push question.
void carryPushAlong()
{
    if (settings().hasAnyOptIn()) {
        settings().pushOptIn = true;
        settings().serialize();
    }
    startPushIfAllowed();
}

} // namespace

void PlatformUtils::initThirdPartySDK()
{
    static bool done = false;
    // The flag is set before the work begins, so every later call returns here; later consent
    // changes take effect through enableAds, enablePush and onServerEnabled.
    if (std::exchange(done, true))
        return;

    if (settings().adsOptIn)
        initAds();
    startPushIfAllowed();
    if (settings().hasAnyOptIn())
        enableTracking(true);
}

void PlatformUtils::enableAds(bool on)
{
    settings().adsOptIn = on;
    settings().serialize();
    if (on)
        initAds();
    carryPushAlong();
    enableTracking(settings().hasAnyOptIn());
}

void PlatformUtils::enablePush(bool on)
{
    settings().pushOptIn = on;
    // A refusal clears this flag too. If carryPushAlong later sets pushOptIn again,
    // startPushIfAllowed still holds push back.
    settings().pushAskedByUser = on;
    settings().serialize();
    if (on)
        NotificationHelper::getInstance()->onPushNotificationGranted();
    enableTracking(settings().hasAnyOptIn());
    initPush(on);
}

void PlatformUtils::onServerEnabled()
{
    settings().serverOptIn = true;
    settings().serialize();
    enableTracking(settings().hasAnyOptIn());
    carryPushAlong();
}

// Destroys any hooks installed before. Must run before enableServer or onSurveyReward, which
// dereference the pointer.
void PlatformUtils::setGameHooks(std::unique_ptr<IPlatformGameHooks> hooks)
{
    installedHooks() = std::move(hooks);
}

void PlatformUtils::enableServer(bool on)
{
    gameHooks().enableServer(on);
}

void PlatformUtils::onSurveyReward(int amount)
{
    gameHooks().onSurveyReward(amount);
}

} // namespace game
