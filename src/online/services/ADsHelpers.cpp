/*
 * Stands between the screens and the ad provider, and lets calls through only while the ads
 * feature is on. Calls that need the provider fetch it through provider() and do nothing or answer
 * false when that gives null. The setting is read anew on each call, so switching it off takes
 * effect at once.
 */
#include "online/services/ADsHelpers.h"

#include "core/device/GlobalSettings.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "online/services/ADsProvider.h"

namespace game {

namespace {

/// Counted from 0.
constexpr int kFirstLevelWithMapAd = 12;

bool isOn()
{
    return GlobalSettings::getInstance()->adsFeature;
}

} // namespace

void ADsHelpers::init()
{
    if (!isOn())
        return;
    _provider = std::make_unique<ADsProvider>();
    _provider->init();
}

IADsProvider* ADsHelpers::provider() const
{
    return isOn() ? _provider.get() : nullptr;
}

bool ADsHelpers::getADsAvailable()
{
    return provider() && (provider()->getADsAvailable() || !GlobalSettings::getInstance()->adsOptIn);
}

bool ADsHelpers::displayVideoAd(ADS_PLACEMENT placement)
{
    if (!provider())
        return false;
    _placement = placement;
    return provider()->displayVideoAd(placement);
}

void ADsHelpers::requestNewVideo()
{
    if (provider())
        provider()->requestNewVideo();
}

bool ADsHelpers::isMapAdReady()
{
    const Data_UserStateData* data = Data_UserState::getInstance()->getUserData();
    // Level 11 as the last opened gives false, level 12, the thirteenth, gives true.
    return isOn() && data->getLastLevelOpened(E_LEVEL_WORLD_TYPE::eMap).level >= kFirstLevelWithMapAd;
}

void ADsHelpers::setMapAdIsReady(bool ready)
{
    if (provider())
        provider()->setMapAdIsReady(ready);
}

} // namespace game
