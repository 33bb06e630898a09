/*
 * Follows the companion's reward presentation through its phases: the giving animation starts at
 * once, the reward and the bubble come about 1.7 seconds later, idling follows, and hide fades it
 * all out. The probe screen is both the parent of the presentation and the delegate that gets its
 * tutorial message, which lets the tests see the message and the bubble made from it. A
 * presentation has to be placed on the probe before one of its show methods is called, and time
 * then moves only as the tests advance it.
 */
#include "map/rewards/DuvJewelAnimation.h"

#include "animations/effects/EffectSkeletons.h"
#include "animations/heroine/Spine_Duv_Popup.h"
#include "core/constants/ZOrders.h"
#include "core/text/GameText.h"
#include "data/config/Data_GameConfig.h"
#include "engine/actions/InstantActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "gui/ScreenTest.h"
#include "gui/tutorial/TutorialBubble.h"
#include "gui/widgets/ReriravJewel.h"
#include "map/rewards/MagicBoxEffect.h"
#include "rules/RunningRulesTest.h"
#include "rules/progress/Logic_Tutorials.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using namespace engine;
using namespace support;
using Reward = E_MAGIC_BOX_REWARD;

// A key, not the text itself: the presentation has to translate it before it sends the message.
constexpr const char* kCrateText = "Tutorial.ID_TXT_TUT_JWL_04";
constexpr float kRevealSeconds = 1.7f;
constexpr float kFadeSeconds = 0.5f;
// The margin on both sides of a timed event. At 1.7 - 0.1 = 1.6 seconds nothing may be revealed,
// and 0.2 seconds later it must be.
constexpr float kMoment = 0.1f;
/// Longer than the giving animation and one idle after it.
constexpr float kGivingAndIdleSeconds = 6.5f;

/// Lines that the label wrapped besides the breaks written into its text.
long wrappedLines(const Label* label)
{
    // A label 60 high with lines of 20 shows 3 lines. If its text holds one written break, 3 - 1 -
    // 1 = 1 line was wrapped. Rounding absorbs small float errors in the division.
    const long shown = std::lround(label->getContentSize().height / label->getLineHeight());
    return shown - 1 - std::ranges::count(label->getString(), '\n');
}

/// The probe screen, with the tutorial messages it was asked to show.
class MessageProbe : public ProbeScreen {
public:
    // Keeps a copy and then passes the message on, because the tests also look at the bubble that
    // the base screen shows for it.
    void onTutorialShowMessage(const S_TUTORIAL_MESSAGE& message) override
    {
        messages.push_back(message);
        ProbeScreen::onTutorialShowMessage(message);
    }

    std::vector<S_TUTORIAL_MESSAGE> messages;
};

class DuvJewelAnimationTest : public RunningRulesTest {
protected:
    void SetUp() override
    {
        RunningRulesTest::SetUp();
        enterProbe();
    }

    // Runs after each test, so an asset that could not be found fails the test that asked for it,
    // even when no other check looks at it.
    void TearDown() override { EXPECT_EQ(missingAssets(), std::vector<std::string>()); }

    // Replaces the running scene with a new one and points probe at its screen. It can be called
    // again within a test, after which nodes of the earlier probe are no longer the ones shown.
    void enterProbe()
    {
        probe = makeAutoreleased<MessageProbe>();
        probe->init();
        // Loads the figure that the messages name as their girl type, so that the bubble exists
        // when one arrives.
        probe->tutorialLoadElement(E_TUTORIAL_GIRL_TYPE::eOverlay);
        Scene* scene = Scene::create();
        scene->addChild(probe);
        runScene(scene);
        step();
    }

    /// Above the dialogs, in the middle of the screen, as the map places it.
    DuvJewelAnimation* place() const
    {
        constexpr int kAboveDialogs = C_GAME_ZORDER_POPUP + 1;
        DuvJewelAnimation* presentation = DuvJewelAnimation::createWithDelegate(probe);
        presentation->setPosition(winSize().center());
        probe->addChild(presentation, kAboveDialogs);
        return presentation;
    }

    // Gives an empty name when no animation runs, so callers can compare without checking for
    // null.
    static std::string playing(const Spine_Animation* node)
    {
        return node->getCurrent() ? node->getCurrent()->animation->name : "";
    }

    MessageProbe* probe = nullptr;
};

TEST_F(DuvJewelAnimationTest, AGoldCrateShowsTheCompanionGivingThenTheGoldWithItsAmountAndTheBubble)
{
    DuvJewelAnimation* presentation = place();
    EXPECT_FALSE(presentation->isVisible());
    presentation->showWithMagicBoxReward({.type = Reward::eGold, .amount = 300}, kCrateText);
    step();
    EXPECT_TRUE(presentation->isVisible());
    EXPECT_EQ(presentation->getOpacity(), kOpaque);
    EXPECT_EQ(playing(presentation->getCompanion()), "duv giving jewel v.1");
    EXPECT_THAT(audio().playedFiles(), testing::Contains(testing::StartsWith("Duv_Giving_Jewel_v1")));
    EXPECT_EQ(presentation->getCompanion()->getLocalZOrder(), 0);
    // Two flags mark the progress: displayed holds as soon as a show is accepted, revealed only
    // once the reward comes out.
    EXPECT_TRUE(presentation->isDisplayed());
    EXPECT_EQ(presentation->getReward().type, Reward::eGold);

    advance(kRevealSeconds - kMoment);
    EXPECT_FALSE(presentation->isRevealed());
    EXPECT_FALSE(presentation->getEffect()->getDisplayed());
    EXPECT_TRUE(probe->messages.empty());

    advance(2 * kMoment);
    EXPECT_TRUE(presentation->isRevealed());
    const MagicBoxEffect* effect = presentation->getEffect();
    EXPECT_EQ(playing(effect->getRewardSkeleton()), "gold effect");
    EXPECT_EQ(effect->getAmountLabel()->getString(), "300");

    ASSERT_EQ(probe->messages.size(), 1u);
    const S_TUTORIAL_MESSAGE& message = probe->messages.front();
    EXPECT_EQ(message.text, GameText::getTranslation(kCrateText));
    // A lookup that handed the key back would satisfy the line above, since both sides would then
    // be the key.
    EXPECT_NE(message.text, kCrateText);
    EXPECT_EQ(message.placement, E_TUTORIAL_PLACEMENT::eAbovePoint);
    EXPECT_EQ(message.girlType, E_TUTORIAL_GIRL_TYPE::eOverlay);
    EXPECT_EQ(message.bubble, E_TUTORIAL_BUBBLE::eBottom);
    EXPECT_TRUE(message.useBubble);
    EXPECT_EQ(message.position, presentation->getMessagePoint());
    EXPECT_TRUE(probe->_tutorialBubble->isVisible());
    EXPECT_EQ(probe->_tutorialBubble->getText(), message.text);
    // A line that wraps leaves a word or two alone below it.
    const Label* bubbleText = labelShowing(probe->_tutorialBubble, message.text);
    ASSERT_NE(bubbleText, nullptr);
    EXPECT_EQ(wrappedLines(bubbleText), 0);

    advance(1.0f);
    saveScreenshot("companion_gold_crate");
}

// Three shows in a row, of which only the first counts. The pink jewel stays, and the texts of the
// later calls must not bring up a bubble either.
TEST_F(DuvJewelAnimationTest, AJewelWithoutTextShowsNoBubbleAndASecondShowChangesNothing)
{
    DuvJewelAnimation* presentation = place();
    presentation->showWithJewelID(kPinkJewel, "");
    presentation->showWithMagicBoxReward({.type = Reward::eGold, .amount = 300}, kCrateText);
    presentation->showWithJewelID(kBlueJewel, kCrateText);
    // Showing a jewel by its id leaves the reward at eNil, so gold here would mean that the second
    // call got through.
    EXPECT_EQ(presentation->getReward().type, Reward::eNil);
    advance(kRevealSeconds + kMoment);

    EXPECT_TRUE(presentation->isRevealed());
    const ReriravJewel* jewel = presentation->getEffect()->getJewel();
    EXPECT_TRUE(jewel->isVisible());
    // No jewel is gained in this test, so the picture of the first level is expected.
    EXPECT_EQ(jewel->getGraphics().iconFull,
              Data_GameConfig::getInstance()->getJewelCFGByID(kPinkJewel).levels.front().graphics.iconFull);
    EXPECT_FALSE(presentation->getEffect()->getRewardSkeleton()->isVisible());
    EXPECT_TRUE(probe->messages.empty());
    saveScreenshot("companion_jewel");
}

TEST_F(DuvJewelAnimationTest, TheCompanionIdlesOnAfterGiving)
{
    DuvJewelAnimation* presentation = place();
    presentation->showWithJewelID(kPinkJewel, kCrateText);
    advance(kGivingAndIdleSeconds);
    EXPECT_EQ(playing(presentation->getCompanion()), "duv idle");
    EXPECT_EQ(presentation->getCompanion()->getLocalZOrder(), 0);
    // The reward has to stay in front of the companion, also after the change from giving to
    // idling.
    EXPECT_LT(presentation->getCompanion()->getLocalZOrder(), presentation->getEffect()->getLocalZOrder());
}

TEST_F(DuvJewelAnimationTest, HideRunsItsCallbackOnlyForADisplayedPresentationAndAsTheFadeBegins)
{
    int runs = 0;
    // Makes a new action for each hide, all of them counting into the same variable.
    const auto callback = [&] { return CallFunc::create([&] { ++runs; }); };

    DuvJewelAnimation* neverShown = place();
    neverShown->hide(callback());
    // Gives a merely delayed callback the time to show up before the count is read.
    advance(1.0f);
    EXPECT_EQ(runs, 0);

    DuvJewelAnimation* presentation = place();
    presentation->showWithMagicBoxReward({.type = Reward::eTokens, .amount = 5}, kCrateText);
    advance(kRevealSeconds + kMoment);
    presentation->hide(callback());
    // Checked before any frame runs: the callback fires within hide itself and does not wait for
    // the fade.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(presentation->isDisplayed());
    // Hiding clears only the displayed flag. The revealed flag stays set.
    EXPECT_TRUE(presentation->isRevealed());
    step();
    EXPECT_TRUE(presentation->isVisible());
    EXPECT_GT(presentation->getOpacity(), kTransparent);
    EXPECT_EQ(presentation->getCompanion()->getCurrent(), nullptr);
    advance(kFadeSeconds + kMoment);
    EXPECT_FALSE(presentation->isVisible());

    // The presentation is no longer displayed, so a second hide drops its callback just as for one
    // that was never shown.
    presentation->hide(callback());
    EXPECT_EQ(runs, 1);
}

TEST_F(DuvJewelAnimationTest, WithTheTutorialHandShowingHideWaitsForTheHandToFade)
{
    // The hand comes 5 seconds after the reveal and fades in for 0.5. With the reveal and the
    // margin, the test waits 1.7 + 5.5 + 0.1 = 7.3 seconds.
    constexpr float kHandShownSeconds = 5.0f + 0.5f;
    // Needed before the show. Outside this tutorial state no hand appears, and hide would run its
    // callback at once.
    rules().tutorials->JewelPaasive_setTutorialState(E_TUTORIAL_JEWEL_PASSIVE_STATE::eMap);
    int runs = 0;
    DuvJewelAnimation* presentation = place();
    presentation->showWithJewelID(kPinkJewel, "");
    advance(kRevealSeconds + kHandShownSeconds + kMoment);
    saveScreenshot("companion_tutorial_hand");

    presentation->hide(CallFunc::create([&] { ++runs; }));
    // After 0.4 seconds the hand is still fading, so the presentation is untouched. At 0.6 the
    // callback has run and the presentation's own fade has begun.
    advance(kFadeSeconds - kMoment);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(presentation->getOpacity(), kOpaque);
    advance(2 * kMoment);
    EXPECT_EQ(runs, 1);
    EXPECT_LT(presentation->getOpacity(), kOpaque);
}

TEST_F(DuvJewelAnimationTest, TheBackgroundFitsTheWidthOfAWideScreenAndTheHeightOfATallOne)
{
    const struct {
        Size window;
        // Height over width is 2.0, 0.75 and 1.775. Only the first counts as tall, so the change
        // from width to height lies between 1.775 and 2.0.
        bool fitsHeight;
    } cases[] = {{{320, 640}, true}, {{480, 360}, false}, {{320, 568}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.height / c.window.width);
        setWindowSize(c.window.width, c.window.height);
        // The probe from SetUp was built for the old window size, so each case needs a new one.
        enterProbe();
        const Sprite* background = place()->getBackground();
        // Without a picture the box measured below would say nothing about the fit.
        ASSERT_TRUE(background->hasPicture());
        if (c.fitsHeight)
            EXPECT_NEAR(background->getBoundingBox().size.height, c.window.height, 0.5f);
        else
            EXPECT_NEAR(background->getBoundingBox().size.width, c.window.width, 0.5f);
    }
}

} // namespace
} // namespace game
