#pragma once

#include "engine/base/Singleton.h"
#include "online/services/IADsProvider.h"

#include <memory>

namespace game {

/// The screens' way to rewarded videos. With the ads feature off there are none.
class ADsHelpers : public IADsProvider, public engine::Singleton<ADsHelpers> {
public:
    void init() override;
    /// Also true while the player has not opted in, so that the video buttons can ask for that.
    bool getADsAvailable() override;
    bool displayVideoAd(ADS_PLACEMENT placement) override;
    void requestNewVideo() override;
    /// Goes by the player's progress alone, whatever setMapAdIsReady() was told.
    bool isMapAdReady() override;
    void setMapAdIsReady(bool ready) override;

private:
    /// Null with the feature off, and before init().
    IADsProvider* provider() const;

    std::unique_ptr<IADsProvider> _provider;
};

} // namespace game
