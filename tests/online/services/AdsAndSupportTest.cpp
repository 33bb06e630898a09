#include "core/constants/JavaClasses.h"
#include "core/device/GlobalSettings.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "online/services/ADsHelpers.h"
#include "online/services/CRMHelper.h"
#include "online/services/CRMUserDataCollection.h"
#include "online/services/ServiceTest.h"

namespace game {
namespace {

using namespace engine;
using support::SandboxOutcome;
using AdsAndSupportTest = ServiceTest;

TEST_F(AdsAndSupportTest, AVideoHoldsTheFrameLoopUntilItEndsOneWayOrAnother)
{
    jni::callStatic(kJavaClassADsProvider, "NativeOnRewardedVideoShown", "()V");
    EXPECT_FALSE(Director::getInstance()->isFrameLoopRunning());

    support::setJavaProperty("wren.sandbox.videoMilliseconds", "0");
    for (const SandboxOutcome outcome : {SandboxOutcome::eSucceed, SandboxOutcome::eFail, SandboxOutcome::eCancel}) {
        support::setSandboxOutcome("video", outcome);
        EXPECT_TRUE(ADsHelpers::getInstance()->displayVideoAd(ADS_PLACEMENT::eMagicBox));
        support::awaitSandbox();
        EXPECT_TRUE(Director::getInstance()->isFrameLoopRunning());
    }
    EXPECT_EQ(events.count<Notification_onADsDid_EndSucceeded>(), 1);
    EXPECT_EQ(events.count<Notification_onADsDid_EndFailed>(), 1);
    EXPECT_EQ(events.count<Notification_onADsDid_Close>(), 1);
    EXPECT_EQ(ADsHelpers::getInstance()->getPlacement(), ADS_PLACEMENT::eMagicBox);
}

TEST_F(AdsAndSupportTest, VideoButtonsShowForAVideoOrToAskForTheOptIn)
{
    const struct {
        bool feature, optIn;
        SandboxOutcome supply;
        bool available;
    } cases[] = {
        {true, true, SandboxOutcome::eSucceed, true},
        {true, true, SandboxOutcome::eFail, false},
        {true, false, SandboxOutcome::eFail, true},
        {false, false, SandboxOutcome::eSucceed, false},
    };
    for (const auto& c : cases) {
        GlobalSettings::getInstance()->adsFeature = c.feature;
        GlobalSettings::getInstance()->adsOptIn = c.optIn;
        support::setSandboxOutcome("videoSupply", c.supply);
        EXPECT_EQ(ADsHelpers::getInstance()->getADsAvailable(), c.available) << &c - cases;
    }
}

TEST_F(AdsAndSupportTest, SupportOpensItsArticlesCountsRepliesAndKnowsThePlayer)
{
    CRMHelper::showHelp(E_CRM_CATEGORY::eHowToPlay);
    CRMHelper::showHelp(E_CRM_CATEGORY::eNil);
    CRMHelper::showFeedback();
    support::awaitSandbox();
    EXPECT_THAT(support::takeDeviceCalls(), testing::ElementsAre("showSingleFAQ(10)", "showFAQ()", "showFeedback()"));
    EXPECT_EQ(events.count<Notification_onCRMChanged>(), 1);
    EXPECT_EQ(CRMHelper::getMailCountUnreaded(), 1);
    GlobalSettings::getInstance()->supportFeature = false;
    EXPECT_EQ(CRMHelper::getMailCountUnreaded(), 0);

    EXPECT_THAT(CRMUserDataCollection::getStringListOfParams(),
                testing::MatchesRegex("PlayfabID: \nSoftCurrency: [0-9]+\nHardCurrency: [0-9]+\nRareCurrency: [0-9]+\n"
                                      "LastLevelOpened: 1\nLastLevelPlayed: [01]\nSessionCount: 1\nFriendCount: 0\n"
                                      "Version: 1.00 \\(1.0.0\\)\nLevelPack: [0-9]+\n"));
}

} // namespace
} // namespace game
