#pragma once

#include "core/events/NotificationKinds.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "support/JavaDevice.h"
#include "support/JavaSandbox.h"

#include <gmock/gmock.h>

namespace game {

/// The started game, with the Java layer's stand-in services and an ear on the bus.
class ServiceTest : public support::GameTest {
protected:
    void SetUp() override
    {
        startGame();
        support::awaitSandbox();
        support::takeDeviceCalls();
        events.clear();
    }

    static Data_UserStateData& userData() { return *Data_UserState::getInstance()->getUserData(); }

    support::EventRecorder events;
};

} // namespace game
