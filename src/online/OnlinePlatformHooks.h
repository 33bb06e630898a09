#pragma once

#include "core/device/PlatformUtils.h"

namespace game {

/// The device's calls into the game: signing in and out goes to Facebook, a survey's reward through the gate that
/// holds the Java side's credits.
class OnlinePlatformHooks final : public IPlatformGameHooks {
public:
    void enableServer(bool on) override;
    void onSurveyReward(int amount) override;
};

} // namespace game
