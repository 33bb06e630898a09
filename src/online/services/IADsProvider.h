#pragma once

#include "core/enums/OnlineEnums.h"

namespace game {

/// A source of rewarded videos. How a video ends arrives as an event.
class IADsProvider {
public:
    virtual ~IADsProvider() = default;

    virtual void init() = 0;
    virtual bool getADsAvailable() = 0;
    /// False when no video starts; the caller then posts the failure itself.
    virtual bool displayVideoAd(ADS_PLACEMENT placement) = 0;
    virtual void requestNewVideo() = 0;
    virtual bool isMapAdReady() = 0;
    virtual void setMapAdIsReady(bool ready) = 0;

    /// Where the last video was asked for, since its events do not tell.
    ADS_PLACEMENT getPlacement() const { return _placement; }

protected:
    ADS_PLACEMENT _placement = ADS_PLACEMENT::eNil;
};

} // namespace game
