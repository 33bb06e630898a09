/*
 * Puts common messages and framed dialogs on the probe screen and checks their sizes, wording,
 * answers and looks. The plain tests run in PopupTest, where box() gives the message box if it is
 * the current dialog. PopupLooksTest builds on the same fixture, starts the screen itself in SetUp
 * and repeats its tests for each window height. Answers are read back from the notes the probe
 * screen collects.
 */
#include "core/constants/GuiConstants.h"
#include "core/events/NotificationHelper.h"
#include "core/text/GameText.h"
#include "engine/nodes/Label.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Type = E_DIALOG_TYPE;

/// The probe screen, with the message box on top in reach.
class PopupTest : public ScreenTest {
protected:
    // Null when the stack is empty or its current dialog is of another kind, which the tests use
    // to see that the box has gone.
    Dialog_MessageBox* box() const { return dynamic_cast<Dialog_MessageBox*>(stack().getCurrentDialog()); }
};

TEST_F(PopupTest, TheInnerSizeKeepsWithinTheFramesLimits)
{
    start();
    using enum E_DUV_POPUP_TYPE;
    const Size window = winSize();
    // Wishes are held between limits: 100 by 40 grows to 150 by 100, and 2000 by 2000 shrinks to
    // the window less 30 by 119, or less 30 by 30 for eFrameOnly. With eNil the wish is ignored
    // and the window's size is used.
    const struct {
        E_DUV_POPUP_TYPE frame;
        Size wanted;
        Size inner;
        float drop;
    } cases[] = {
        {eWithCompanion, {100, 40}, {150, 100}, 55},
        {eWithOwnCompanion, {2000, 2000}, window - Size(30, 119), 55},
        {eFrameOnly, {2000, 2000}, window - Size(30, 30), 0},
        {eNil, {100, 40}, window, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.frame));
        const auto dialog = open(Type::eAbout, c.frame);
        dialog->templateFitDialogSize(c.wanted);
        EXPECT_EQ(dialog->getTouchRect().size, c.inner);
        EXPECT_NEAR(dialog->getTouchRect().midY(), window.height / 2 - c.drop, 0.01f);
        dialog->closeDialog();
        settle();
    }
}

TEST_F(PopupTest, TheMessageBoxReportsEachAnswerWithItsTag)
{
    start();
    probe->notes.clear();
    const auto answer = [&](void (Scene_Basic::*ask)(), const std::function<void()>& respond) {
        (probe->*ask)();
        settle();
        respond();
        settle();
        EXPECT_EQ(box(), nullptr);
    };
    answer(&Scene_Basic::onButtonPressedLogout, [&] {
        EXPECT_LT(centerOf(box()->getOkButton()).x, centerOf(box()->getCancelButton()).x);
        tap(box()->getOkButton());
    });
    answer(&Scene_Basic::onButtonPressedDissableAds, [&] { tap(box()->getCancelButton()); });
    // A tap outside the box answers as cancel, here with tag 12.
    answer(&Scene_Basic::onButtonPressedDissablePush, [] { tap(Vec2(3, 3)); });
    answer(&Scene_Basic::onDisplayFacebookLoggedIn, [] { pressBack(); });
    // Four answers leave five notes, because the back key on the last message gives both its ok
    // and a back of its own.
    EXPECT_THAT(probe->notes, ElementsAre("ok 4", "cancel 11", "cancel 12", "ok 5", "back"));
}

TEST_F(PopupTest, ANoticeWithoutButtonsFitsItsTitleAndClosesItself)
{
    start();
    probe->showRequestSent();
    // 1.9 seconds is just short of the notice's life and the further 0.2 just past it, so it
    // closes itself at about two seconds.
    advance(1.9f);
    ASSERT_NE(box(), nullptr);
    EXPECT_FALSE(box()->getOkButton()->isVisible());
    EXPECT_NEAR(centerOf(box()->getTitle()).y, winSize().height / 2, 0.01f);
    EXPECT_EQ(box()->getTouchRect().size.width, C_DIALOG_MIN_WIDTH);
    advance(0.2f);
    EXPECT_EQ(box(), nullptr);
}

TEST_F(PopupTest, OnlyTheFirstAnswerToOurOwnPushRequestIsShown)
{
    start();
    NotificationHelper& bus = *NotificationHelper::getInstance();
    // The user has not asked for push on this screen yet, so this answer shows nothing.
    bus.onPushNotificationGranted();
    step();
    EXPECT_EQ(box(), nullptr);

    probe->setPushRequestedByUser(true);
    bus.onPushNotificationNotGranted();
    // Both answers arrive before the next frame; the refusal came first and is the one that stays
    // shown.
    bus.onPushNotificationGranted();
    step();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getTitle()->getString(),
              GameText::getTranslation("Various.ID_TXT_MINPOP_HEAD_NOTIFICATION_REFUSED"));
}

/// The common messages at each window height.
class PopupLooksTest : public LooksTest<PopupTest> {
protected:
    void SetUp() override
    {
        LooksTest::SetUp();
        start();
    }
};

TEST_P(PopupLooksTest, EveryCommonMessageIsWordedAndClearOfItsButtons)
{
    const std::function<void(Scene_Basic*)> messages[] = {
        [](Scene_Basic* scene) { scene->onAdsFailure(/*secondWording=*/true); },
        [](Scene_Basic* scene) { scene->onAdsFailure(/*secondWording=*/false); },
        [](Scene_Basic* scene) { scene->onADsEnabled(); },
        [](Scene_Basic* scene) { scene->onStoreItemsUpdateFailed(); },
        &Scene_Basic::onDisplayFacebookLoggedIn,
        &Scene_Basic::onButtonPressedDissableAds,
        &Scene_Basic::onButtonPressedDissablePush,
        &Scene_Basic::onButtonPressedDissableServer,
        &Scene_Basic::onButtonPressedLogout,
    };
    for (const auto& showMessage : messages) {
        showMessage(probe);
        // No frame passes between asking and reading, so the box has to be current, with its
        // texts, as soon as it is asked for.
        SCOPED_TRACE(box()->getTitle()->getString());
        // Text keys contain ID_TXT, so finding it means a key was shown untranslated.
        EXPECT_THAT(box()->getTitle()->getString() + box()->getBody()->getString(), Not(HasSubstr("ID_TXT")));
        EXPECT_GT(box()->getBody()->getBoundingBox().minY(), box()->getOkButton()->getBoundingBox().maxY());
    }
    photograph("message-box");
}

TEST_P(PopupLooksTest, AFramedDialogShowsTheCompanionAndARowOfRewards)
{
    const auto dialog = open(Type::eSocialMailbox);
    dialog->templateAddCaption("Your prizes", 22, /*translate=*/false);
    dialog->templateFitDialogSize({winSize().width, 190});
    dialog->templatePositionNode(dialog->_caption, E_CORNER::eMiddleTop, C_GUI_DEFAULT_IN_OFFSET);
    const Vec2 center = dialog->getTouchRect().center();
    using enum E_MAGIC_BOX_REWARD;
    dialog->templateRewardIcons_Add({{eGold, 0, 250}, {eJewel, 1, 1}, {eDiamonds, 0, 5}}, /*scale=*/1, /*spacing=*/80,
                                    1);
    dialog->templateRewardIcons_SetPositions(center + Vec2(0, 10));
    dialog->templateRewardIcons_SetVisible(true);
    dialog->templateAddLoadinNode("Various.ID_TXT_MINPOP_BODY_CONNECTING", center - Vec2(0, 62));
    dialog->showConnecting(/*show=*/true, /*animated=*/true);
    photograph("framed-dialog");

    // The row is centred: with three rewards the first and last amounts lie 60 to either side of
    // the middle.
    EXPECT_NEAR(dialog->_rewardRow.at(0).amount->getPositionX(), center.x - 60, 0.01f);
    EXPECT_NEAR(dialog->_rewardRow.at(2).amount->getPositionX(), center.x + 60, 0.01f);
    dialog->showConnecting(/*show=*/false, /*animated=*/false);
    EXPECT_FALSE(dialog->_connectingOverlay->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupLooksTest, everyWindowHeight());

} // namespace
} // namespace game
