/*
 * Exercises video ads, player support and the links that leave the game, with device behavior set
 * through sandbox outcomes and Java properties. Tests call the game's helpers, let the sandbox or
 * the frame loop catch up, then check posted events, recorded device calls or the text of the
 * notice in the window. The order matters: an outcome or property is set before the call it should
 * affect, and a notice is read after a step.
 */
#include "core/constants/JavaClasses.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "engine/jni/Jni.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"
#include "online/services/ADsHelpers.h"
#include "online/services/CRMHelper.h"
#include "online/services/CRMUserDataCollection.h"
#include "online/services/ServiceTest.h"
#include "support/LooksTest.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace game {
namespace {

using namespace engine;
using support::SandboxOutcome;
using AdsAndSupportTest = ServiceTest;

/// What the notice in the window says; empty while none shows.
std::string noticeText()
{
    // Looks only among the direct children of the running scene. A notice without a label below it
    // also reads as empty.
    const Node* notice = Director::getInstance()->getRunningScene()->getChildByName("device notice");
    const Label* text = notice ? support::firstLabelBelow(notice) : nullptr;
    return text ? text->getString() : "";
}

TEST_F(AdsAndSupportTest, AVideoHoldsTheFrameLoopUntilItEndsOneWayOrAnother)
{
    // Calls the Java callback directly, with no video started, so the loop still stands when the
    // first video below begins. That video's end must therefore set it going again.
    jni::callStatic(kJavaClassADsProvider, "NativeOnRewardedVideoShown", "()V");
    EXPECT_FALSE(Director::getInstance()->isFrameLoopRunning());

    support::setJavaProperty("wren.sandbox.videoMilliseconds", "0");
    for (const SandboxOutcome outcome : {SandboxOutcome::eSucceed, SandboxOutcome::eFail, SandboxOutcome::eCancel}) {
        support::setSandboxOutcome("video", outcome);
        EXPECT_TRUE(ADsHelpers::getInstance()->displayVideoAd(ADS_PLACEMENT::eMagicBox));
        support::awaitSandbox();
        EXPECT_TRUE(Director::getInstance()->isFrameLoopRunning());
    }
    // Each outcome ran once, so a count of 1 each shows that no ending was reported twice or as
    // another kind.
    EXPECT_EQ(events.count<Notification_onADsDid_EndSucceeded>(), 1);
    EXPECT_EQ(events.count<Notification_onADsDid_EndFailed>(), 1);
    EXPECT_EQ(events.count<Notification_onADsDid_Close>(), 1);
    EXPECT_EQ(ADsHelpers::getInstance()->getPlacement(), ADS_PLACEMENT::eMagicBox);
}

TEST_F(AdsAndSupportTest, VideoButtonsShowForAVideoOrToAskForTheOptIn)
{
    // The third row is available although no video can be had, because the button then asks for
    // the opt-in. In the fourth the feature is off, which outweighs a video in supply.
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
        // The pointer difference gives the row's index in a failure message; it needs c to be a
        // reference into the array, not a copy.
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
    // The one unread reply counted just before must read as 0 once the feature is off.
    GlobalSettings::getInstance()->supportFeature = false;
    EXPECT_EQ(CRMHelper::getMailCountUnreaded(), 0);

    // The pattern has to match the whole text, so an added, missing or reordered line fails.
    // Balances may vary, but a negative one would not match.
    EXPECT_THAT(CRMUserDataCollection::getStringListOfParams(),
                testing::MatchesRegex("PlayfabID: \nSoftCurrency: [0-9]+\nHardCurrency: [0-9]+\nRareCurrency: [0-9]+\n"
                                      "LastLevelOpened: 1\nLastLevelPlayed: [01]\nSessionCount: 1\nFriendCount: 0\n"
                                      "Version: 1.00 \\(1.0.0\\)\nLevelPack: [0-9]+\n"));
}

TEST_F(AdsAndSupportTest, WhatAPhoneWouldOpenIsNamedInTheWindow)
{
    const struct {
        std::function<void()> call;
        std::string named;
    } cases[] = {
        {[] { CRMHelper::showHelp(E_CRM_CATEGORY::eNil); }, "the help pages"},
        {[] { CRMHelper::showHelp(E_CRM_CATEGORY::eHowDoIWin); }, "the help page \"How do I win?\""},
        {[] { CRMHelper::showHelp(E_CRM_CATEGORY::eTerms); }, "the terms of use"},
        {[] { CRMHelper::showHelp(E_CRM_CATEGORY::ePrivacy); }, "the privacy statement"},
        {[] { CRMHelper::showFeedback(); }, "the feedback form of support"},
        {[] { PlatformUtils::sendEmail("Hello", "", "help@wren.test"); }, "a mail to help@wren.test"},
        {[] { PlatformUtils::showRateUsDialog("1"); }, "the store's page for rating the game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        c.call();
        step();
        EXPECT_EQ(noticeText(), "On a phone, " + c.named + " would open now.");
    }
    // One notice at a time, and it goes by itself.
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getChildren().size(), 2u);
    advance(5.0f);
    EXPECT_EQ(noticeText(), "");
}

TEST_F(AdsAndSupportTest, ALinkGoesToTheDesktopsOpenerWhereThereIsOne)
{
    const std::string received = scratchFolder() + "opened";
    // The script writes to a .part file and renames it, so the wait below, which looks only for
    // the final name, cannot meet a half-written link. With '%s' the shell's printf leaves the
    // percent signs of the link alone.
    const std::string opener = writeScratchFile("opener", "#!/bin/sh\nprintf '%s' \"$1\" > " + received +
                                                              ".part && mv " + received + ".part " + received + "\n");
    ::chmod(opener.c_str(), S_IRWXU);
    support::setJavaProperty("wren.openLinks", "true");
    support::setJavaProperty("wren.opener", opener);

    PlatformUtils::sendEmail("Lost my stars & gold?", "", "help@wren.test");
    // The opener is a process of its own, which takes its time whatever the game's clock says.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(received) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(std::filesystem::exists(received));
    step();
    std::ifstream link(received);
    // A raw & in the subject would start a new field of the link, so it becomes %26, as the
    // question mark becomes %3F. The empty body still leaves its field.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(link), {}),
              "mailto:help%40wren.test?subject=Lost%20my%20stars%20%26%20gold%3F&body=");
    EXPECT_EQ(noticeText(), "");

    // Without an opener the window says what would have opened.
    support::setJavaProperty("wren.opener", scratchFolder() + "no-opener");
    PlatformUtils::sendEmail("Hello", "", "help@wren.test");
    step();
    EXPECT_EQ(noticeText(), "On a phone, a mail to help@wren.test would open now.");
}

} // namespace
} // namespace game
