/*
 * Declares the provider that leaves starting and showing videos to Java, while the map ad's
 * readiness is a plain flag held here.
 */
#pragma once

#include "online/services/IADsProvider.h"

namespace game {

/// The videos of the Java layer.
class ADsProvider : public IADsProvider {
public:
    void init() override;
    bool getADsAvailable() override;
    bool displayVideoAd(ADS_PLACEMENT placement) override;
    void requestNewVideo() override {}
    bool isMapAdReady() override { return _mapAdReady; }
    void setMapAdIsReady(bool ready) override { _mapAdReady = ready; }

private:
    // Stays false until setMapAdIsReady() says otherwise.
    bool _mapAdReady = false;
};

} // namespace game
