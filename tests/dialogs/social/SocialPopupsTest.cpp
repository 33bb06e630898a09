/*
 * Opens the invitation, sharing and notification popups through the probe screen and checks what
 * they show, what they ask of the device and when they close. A test starts the game, opens a
 * popup, lets the screen settle and takes the typed dialog from the top of the stack before it
 * presses buttons. Device calls are recorded as text, so the record is emptied before a press and
 * compared as a whole afterwards. The answer of a share sheet comes later, once the sandbox is
 * awaited. The last test checks the layout of the popups at different window heights.
 */
#include "animations/effects/EffectSkeletons.h"
#include "core/CMain.h"
#include "core/constants/ProductSettings.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationKinds.h"
#include "data/config/Data_GameConfig.h"
#include "dialogs/social/DialogSocial_AllowNotify.h"
#include "dialogs/social/DialogSocial_Invite.h"
#include "dialogs/social/DialogSocial_Share.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "gui/buttons/UB_Value.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/text/AdvancedLabel.h"
#include "online/services/FacebookKit.h"
#include "support/Dialogs.h"
#include "support/EventRecorder.h"
#include "support/JavaDevice.h"
#include "support/JavaSandbox.h"
#include "support/LooksTest.h"
#include "support/PageNotice.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The three popups on the probe screen, opened as the game opens them.
class SocialPopupsTest : public ScreenTest {
protected:
    template <class Dialog>
    Dialog* top() const
    {
        // Null stands both for an empty stack and for a dialog of another type, so callers that go
        // on to use the result assert it first.
        return dynamic_cast<Dialog*>(stack().getCurrentDialog());
    }

    /// Makes the device speak a language of the test's own, of which only these texts exist.
    void speak(const std::string& code, const ValueMap& groups) const
    {
        // The file, the search path and the emptied cache must be in place before initLanguages
        // runs for the new code. The search path is replaced, not extended, which puts the game's
        // own language files out of reach.
        writeScratchFile("texts/Language_" + code + ".plist", PropertyList::serialize(groups));
        FileUtils::getInstance()->setSearchPaths({scratchFolder() + "texts/"});
        FileUtils::getInstance()->purgeCachedEntries();
        setDeviceLanguage(code);
        cmain().initLanguages();
    }

    static std::string shareCall(const std::string& message)
    {
        return "shareSocial(" + CMain::getTranslation("OtherPopups.ID_TXT_POP_HEAD_SHARE_MSG") + ", " + message + ", " +
               C_FACEBOOK_SHARE_IMAGE_URL + ")";
    }

    static S_CFG_SOCIAL_FEATURES& socialFeatures()
    {
        // The getter hands out a const reference to the shared configuration, and the cast lets a
        // test write to it. A new value has to be set before the popup that shows it is opened.
        return const_cast<S_CFG_SOCIAL_FEATURES&>(Data_GameConfig::getInstance()->getCFGJSocialFeatures());
    }
};

TEST_F(SocialPopupsTest, TheInvitationSharesUntilTheShareSheetClosesIt)
{
    start();
    // Only a signed-in player is invited to invite.
    FacebookKit::getInstance()->login(/*interactive=*/true);
    awaitSandbox();
    settle();
    closeEveryDialog();
    const std::string invitation = shareCall(CMain::getTranslation("OtherPopups.ID_TXT_POP_BODY_INVITE_MSG"));
    // Two different rewards show that the label follows the configuration at each opening and
    // holds no remembered number.
    for (const int reward : {40, 75}) {
        SCOPED_TRACE(reward);
        socialFeatures().friendReward = reward;
        probe->showSocialInvite();
        settle();
        auto* invite = top<DialogSocial_Invite>();
        ASSERT_NE(invite, nullptr);
        EXPECT_EQ(invite->getAmountLabel()->getString(), std::to_string(reward));
        EXPECT_TRUE(invite->getRewardEffect()->isVisible());
        support::closePageNotice();
        takeDeviceCalls();

        // Two presses before the first sheet has answered open two sheets.
        tap(invite->getInviteButton());
        tap(invite->getInviteButton());
        EXPECT_THAT(takeDeviceCalls(), ElementsAre(invitation, invitation));
        // A press by itself leaves the dialog open; it goes when a sheet reports back, which
        // awaitSandbox lets happen. With two sheets open, the later report has to cope with a
        // dialog that the earlier one closed.
        EXPECT_EQ(top<DialogSocial_Invite>(), invite);
        awaitSandbox();
        settle();
        EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    }
}

TEST_F(SocialPopupsTest, TheInvitationListensOnlyWhileItShows)
{
    start();
    probe->showSocialInvite();
    settle();
    const RefPtr<DialogSocial_Invite> invite = top<DialogSocial_Invite>();
    ASSERT_NE(invite, nullptr);

    // Covered by another dialog, it hears no sheet closing; uncovered, it does again.
    probe->showRateUs();
    settle();
    ASSERT_NE(stack().getCurrentDialog(), invite.get());
    // Had the covered dialog still been listening, this notice would have closed it, and the check
    // that it comes back on top would fail.
    NotificationHelper::getInstance()->onSocialInviteDialogClosed();
    settle();
    // The visibility of the reward effect goes along with the listening: off while covered, on
    // again once the cover has closed.
    EXPECT_FALSE(invite->getRewardEffect()->isVisible());
    stack().getCurrentDialog()->closeDialog();
    settle();
    ASSERT_EQ(stack().getCurrentDialog(), invite.get());
    EXPECT_TRUE(invite->getRewardEffect()->isVisible());
    NotificationHelper::getInstance()->onSocialInviteDialogClosed();
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
}

TEST_F(SocialPopupsTest, TheShareTextTakesTheLevelAndTheScoreWhereverItMarksThem)
{
    start();
    // The cases use each mark twice, not at all and in reverse order. With level 17 and score
    // 4200, "[lvl] [lvl] / [scr][scr]" becomes "17 17 / 42004200": each occurrence is replaced,
    // and nothing is put between them.
    const struct {
        const char* translation;
        const char* shared;
    } cases[] = {
        {"Level [lvl]: [scr]!", "Level 17: 4200!"},
        {"[lvl] [lvl] / [scr][scr]", "17 17 / 42004200"},
        {"No numbers here", "No numbers here"},
        {"[scr] before [lvl]", "4200 before 17"},
    };
    int language = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translation);
        // Each case gets a language code of its own, x1 to x4, so it cannot be answered with texts
        // loaded for the case before.
        speak("x" + std::to_string(++language),
              ValueMap{{"OtherPopups", ValueMap{{"ID_TXT_POP_BODY_SHARE_MSG", c.translation}}}});
        probe->showShareAchievement(17, 4200);
        settle();
        auto* share = top<DialogSocial_Share>();
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->getTranslatedInfo(), c.shared);
        EXPECT_EQ(share->getBody()->getString(), c.shared);
        share->closeDialog();
        settle();
    }
}

TEST_F(SocialPopupsTest, SharingAWinSendsItsTextAndCloses)
{
    start();
    probe->showShareAchievement(23, 9150);
    settle();
    auto* share = top<DialogSocial_Share>();
    ASSERT_NE(share, nullptr);
    const std::string text = share->getBody()->getString();
    EXPECT_THAT(text, HasSubstr("23"));
    EXPECT_THAT(text, HasSubstr("9150"));
    takeDeviceCalls();
    tap(share->getShareButton());
    // The call is made during the press itself, before any settling. Unlike the invitation, this
    // popup then closes without waiting for the sheet's answer.
    EXPECT_THAT(takeDeviceCalls(), ElementsAre(shareCall(text)));
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    // The sheet's closing finds no invitation to close.
    awaitSandbox();
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
}

TEST_F(SocialPopupsTest, YesAllowsNotificationsAndAnyOtherWayOutChangesNothing)
{
    start();
    GlobalSettings& settings = *GlobalSettings::getInstance();
    const std::string saved = PlatformUtils::getDocumnetFolder() + "OptInServices.plist";

    // The first round visits the privacy page and leaves by the back key, which must keep both
    // settings false. It has to run before the Yes round, because that one sets them.
    probe->showAllowNotify();
    settle();
    auto* ask = top<DialogSocial_AllowNotify>();
    ASSERT_NE(ask, nullptr);
    takeDeviceCalls();
    tap(ask->getPrivacyButton());
    settle();
    EXPECT_EQ(top<DialogSocial_AllowNotify>(), ask);
    EXPECT_THAT(takeDeviceCalls(), ElementsAre("showSingleFAQ(PRIVACY)"));
    support::closePageNotice();
    pressBack();
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    EXPECT_FALSE(settings.pushOptIn);
    EXPECT_FALSE(settings.pushAskedByUser);
    EXPECT_THAT(takeDeviceCalls(), Not(Contains(HasSubstr("initPush"))));

    // Created after the first round, so the count of one below belongs to the Yes press alone.
    EventRecorder events;
    probe->showAllowNotify();
    settle();
    ask = top<DialogSocial_AllowNotify>();
    ASSERT_NE(ask, nullptr);
    tap(ask->getYesButton());
    EXPECT_TRUE(settings.pushOptIn);
    EXPECT_TRUE(settings.pushAskedByUser);
    // Read back before anything settles, so the choice must have been written to disk during the
    // press and not later.
    const ValueMap file = PropertyList::readMap(saved);
    EXPECT_TRUE(file.at("OptIn_PUSH").asBool());
    EXPECT_TRUE(file.at("OptIn_User_PUSH").asBool());
    EXPECT_THAT(takeDeviceCalls(), ElementsAre("enableTracking(true)", "initPush(true)"));
    settle();
    EXPECT_EQ(events.count<Notification_onPushNotificationGranted>(), 1);
    // The scene, which knows that it asked, confirms.
    const auto* confirmation = top<Dialog_MessageBox>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->getTitle()->getString(),
              CMain::getTranslation("Various.ID_TXT_MINPOP_HEAD_NOTIFICATION_ALLOWED"));
}

TEST_F(SocialPopupsTest, TheNotificationButtonsAreAlikeWhateverTheirTexts)
{
    start();
    // The wider text is on the privacy button in the first case, on the Yes button in the second
    // and on neither in the third. In the second, the button that reads "P" must grow to the width
    // its neighbour's sentence needs.
    const struct {
        const char* privacy;
        const char* yes;
    } cases[] = {
        {"Privacy statement", "Allow"},
        {"P", "Yes, please remind me every single time"},
        {"Privacy", "Privacy"},
    };
    int language = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yes);
        speak("y" + std::to_string(++language),
              ValueMap{{"Options",
                        ValueMap{{"ID_TXT_POP_BUTT_ABOUT_PRIVACY", c.privacy}, {"ID_TXT_POP_BUTT_ENABLE", c.yes}}}});
        probe->showAllowNotify();
        settle();
        auto* ask = top<DialogSocial_AllowNotify>();
        ASSERT_NE(ask, nullptr);
        const Size privacy = ask->getPrivacyButton()->getContentSize();
        const Size yes = ask->getYesButton()->getContentSize();
        EXPECT_EQ(privacy, yes);
        EXPECT_GE(privacy.width, widthOf(ask->getYesButton()->valueLabel));
        EXPECT_GE(privacy.width, widthOf(ask->getPrivacyButton()->valueLabel));
        ask->closeDialog();
        settle();
    }
}

/// The three popups at each window height.
class SocialPopupsLooksTest : public LooksTest<SocialPopupsTest> {};

TEST_P(SocialPopupsLooksTest, EachPopupFitsItsFrameAndTheWindow)
{
    start();
    const Rect window({}, winSize());
    const struct {
        const char* name;
        std::function<void()> open;
    } popups[] = {
        {"invite", [this] { probe->showSocialInvite(); }},
        {"share", [this] { probe->showShareAchievement(120, 98765); }},
        {"allow_notify", [this] { probe->showAllowNotify(); }},
    };
    for (const auto& popup : popups) {
        SCOPED_TRACE(popup.name);
        popup.open();
        settle();
        Dialog_BasicPopupDuv* dialog = stack().getCurrentDialog();
        ASSERT_NE(dialog, nullptr);
        saveScreenshot(std::string("social_") + popup.name + "_" + std::to_string(GetParam()));

        const Rect frame = dialog->getTouchRect();
        EXPECT_TRUE(window.contains(frame.origin) && window.contains({frame.maxX(), frame.maxY()}));
        // Menu items hang under the menu node, so its children are joined to the dialog's own.
        // Parts nested deeper are not looked at.
        std::vector<Node*> parts(dialog->getChildren().begin(), dialog->getChildren().end());
        parts.insert(parts.end(), dialog->getMenu()->getChildren().begin(), dialog->getMenu()->getChildren().end());
        std::vector<Rect> texts;
        for (const Node* part : parts) {
            // Sprites count as content just at z-order 0; labels, menu items and advanced labels
            // count at any order. Other parts may reach beyond the frame.
            const bool content = dynamic_cast<const Label*>(part) || dynamic_cast<const MenuItem*>(part) ||
                                 dynamic_cast<const AdvancedLabel*>(part) ||
                                 (dynamic_cast<const Sprite*>(part) && part->getLocalZOrder() == 0);
            if (!part->isVisible() || !content)
                continue;
            // Converting both corners takes in the scale of the part and of its parents. The pair
            // describes a box only while nothing is rotated.
            const Vec2 lowerLeft = part->convertToWorldSpace({});
            const Vec2 upperRight = part->convertToWorldSpace(Vec2(widthOf(part), heightOf(part)));
            EXPECT_TRUE(frame.contains(lowerLeft) && frame.contains(upperRight))
                << lowerLeft.x << "," << lowerLeft.y << " " << upperRight.x << "," << upperRight.y << " in "
                << frame.minX() << "," << frame.minY() << " " << frame.maxX() << "," << frame.maxY();
            // Sprites and advanced labels are held to the frame but may overlap other parts, so
            // they stay out of this list.
            if (dynamic_cast<const Label*>(part) || dynamic_cast<const MenuItem*>(part))
                texts.emplace_back(lowerLeft, Size(upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y));
        }
        for (std::size_t one = 0; one < texts.size(); ++one) {
            // Starting at one + 1 compares each pair once and no part with itself: three texts
            // give 0-1, 0-2 and 1-2.
            for (std::size_t other = one + 1; other < texts.size(); ++other)
                EXPECT_FALSE(texts[one].intersects(texts[other])) << "texts and buttons " << one << " and " << other;
        }
        dialog->closeDialog();
        settle();
    }
    EXPECT_THAT(missingAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, SocialPopupsLooksTest, everyWindowHeight());

} // namespace
} // namespace game
