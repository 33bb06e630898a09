#include "core/device/GlobalSettings.h"

#include "core/device/PlatformUtils.h"
#include "core/events/NotificationKinds.h"
#include "engine/io/PropertyList.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::PropertyList;
using support::takeDeviceCalls;
using testing::ElementsAre;
using testing::IsEmpty;

class OptInTest : public support::GameTest {
protected:
    static std::string path() { return PlatformUtils::getDocumnetFolder() + "OptInServices.plist"; }

    static std::vector<std::string> savedAsOn()
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : PropertyList::readMap(path())) {
            if (value.asBool())
                keys.push_back(key);
        }
        return keys;
    }
};

TEST_F(OptInTest, NothingStartsOrIsWrittenBeforeThePlayerAgrees)
{
    PlatformUtils::initThirdPartySDK();
    EXPECT_THAT(takeDeviceCalls(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(OptInTest, StoredOptInsStartTheirServicesOnce)
{
    PropertyList::write(path(), engine::ValueMap{{"OptIn_ADS", true}, {"Global_Setting_Stone_Tiles", true}});
    PlatformUtils::initThirdPartySDK();
    PlatformUtils::initThirdPartySDK();

    EXPECT_THAT(takeDeviceCalls(), ElementsAre("initAds()", "enableTracking(true)"));
    EXPECT_TRUE(GlobalSettings::getInstance()->stoneTiles);
    EXPECT_FALSE(GlobalSettings::getInstance()->pushOptIn);
}

TEST_F(OptInTest, AdsBringPushAlongButItStartsOnlyOnceThePlayerWasAsked)
{
    startGame();
    takeDeviceCalls();
    support::EventRecorder events;

    PlatformUtils::enableAds(true);
    EXPECT_THAT(takeDeviceCalls(), ElementsAre("initAds()", "enableTracking(true)"));
    EXPECT_THAT(savedAsOn(), ElementsAre("OptIn_ADS", "OptIn_PUSH"));

    PlatformUtils::enablePush(true);
    EXPECT_THAT(takeDeviceCalls(), ElementsAre("enableTracking(true)", "initPush(true)"));

    PlatformUtils::enableAds(false);
    EXPECT_THAT(takeDeviceCalls(), ElementsAre("initPush(true)", "enableTracking(true)"));
    EXPECT_THAT(savedAsOn(), ElementsAre("OptIn_PUSH", "OptIn_User_PUSH"));

    PlatformUtils::enablePush(false);
    EXPECT_THAT(takeDeviceCalls(), ElementsAre("enableTracking(false)", "initPush(false)"));
    EXPECT_THAT(savedAsOn(), IsEmpty());

    PlatformUtils::onServerEnabled();
    EXPECT_THAT(takeDeviceCalls(), ElementsAre("enableTracking(true)"));
    EXPECT_THAT(savedAsOn(), ElementsAre("OptIn_PUSH", "OptIn_SERVER"));

    step();
    EXPECT_EQ(events.count<Notification_onPushNotificationGranted>(), 1);
}

} // namespace
} // namespace game
