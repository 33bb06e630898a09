/*
 * Checks the tutorial's text boxes: when a bubble accepts a text, how long texts wrap, and how a
 * demonstration node gets its room. Showing and hiding take time, so the tests advance the clock
 * before they look at a settled bubble. Label and bubble both receive the demonstration through
 * show, and scale or place it along with the text.
 */
#include "animations/Spine_Animation.h"
#include "gui/NodeLayout.h"
#include "gui/WidgetStageTest.h"
#include "gui/tutorial/TutorialBubble.h"
#include "gui/tutorial/TutorialLabel.h"
#include "gui/tutorial/TutorialNode.h"

namespace game {
namespace {

using namespace engine;
using TutorialTextsTest = WidgetStageTest;

const std::string kLongText = "Slide a whole row or column to line up three tiles of one colour.";

TEST_F(TutorialTextsTest, ABubbleKeepsItsTextUntilHiddenAndCallsBackOnce)
{
    TutorialBubble* bubble = showAt(TutorialBubble::create(), {150, 300});
    int calls = 0;
    bubble->hide([&] { ++calls; });
    bubble->show(E_TUTORIAL_BUBBLE::eBottom, 160, "First", nullptr, 10);
    // A bubble that already has a text ignores a further show, so "First" stays.
    bubble->show(E_TUTORIAL_BUBBLE::eTop, 160, "Second", nullptr, 10);
    EXPECT_FALSE(bubble->isHidingOrShowing());
    advance(1.1f);
    // Whatever its name suggests, the flag is expected to be false right after show and true once
    // 1.1 seconds have passed.
    EXPECT_TRUE(bubble->isHidingOrShowing());
    EXPECT_EQ(bubble->getText(), "First");

    bubble->hide([&] { ++calls; });
    bubble->hide([&] { ++calls; });
    advance(0.5f);
    // Three hides were given a callback, one before any show and two in a row, and together they
    // may add just 1.
    EXPECT_EQ(calls, 1);
}

TEST_F(TutorialTextsTest, TextsWrapAndOnlyAWideDemonstrationShrinks)
{
    TutorialLabel* label = showAt(TutorialLabel::create(), {150, 430});
    // The wide node shrinks to 264 * 0.5 = 132; one of 100 is below that and keeps its scale, so
    // nothing is ever enlarged to fit.
    for (const auto& [width, scale] : {std::pair{264.0f, 0.5f}, {100.0f, 1.0f}}) {
        auto* demonstration = makeAutoreleased<TutorialNode>();
        demonstration->setContentSize({width, 40});
        label->show(160, 230, kLongText, demonstration, 10);
        EXPECT_FLOAT_EQ(demonstration->getScale(), scale);
        EXPECT_LE(label->getContentSize().width, 240);
    }

    float y = 390;
    for (const auto side :
         {E_TUTORIAL_BUBBLE::eTop, E_TUTORIAL_BUBBLE::eRight, E_TUTORIAL_BUBBLE::eLeft, E_TUTORIAL_BUBBLE::eBottom}) {
        // The height drops before it is used, so the bubbles stand at 306, 222, 138 and 54.
        TutorialBubble* bubble = showAt(TutorialBubble::create(), {150, y -= 84});
        bubble->show(side, 160, kLongText, nullptr, 10);
        EXPECT_LE(bubble->getContentSize().width, 168);
    }
    advance(1.1f);
    saveScreenshot("tutorial-texts");
}

TEST_F(TutorialTextsTest, ADemonstrationMakesRoomUnderTheTextBeforeItFirstPlaysAndDrawsInsideItsBox)
{
    TutorialBubble* plain = showAt(TutorialBubble::create(), {150, 150});
    plain->show(E_TUTORIAL_BUBBLE::eTop, 160, "Short", nullptr, 10);
    TutorialBubble* bubble = showAt(TutorialBubble::create(), {150, 350});
    TutorialNode* star = TutorialNode::createWithType(E_SPINE_ANIMATION::eStarEffect);
    ASSERT_NE(star, nullptr);
    bubble->show(E_TUTORIAL_BUBBLE::eTop, 160, "Short", star, 10);
    star->playAnimation();
    // Both bubbles have the same text and width, so the difference in height is the star's. No
    // time has passed since show, which means the room cannot depend on a frame already played.
    EXPECT_GE(heightOf(bubble), heightOf(plain) + heightOf(star) * star->getScale());

    const Rect box{Vec2{}, star->getContentSize()};
    // Eight looks, a quarter of a second apart, cover two seconds of the animation. With both
    // opposite corners inside the box, the whole drawn rectangle is inside.
    for (int frame = 0; frame < 8; ++frame) {
        advance(0.25f);
        const Rect drawn = star->getSkeleton()->getBoundingBox();
        EXPECT_TRUE(box.contains(drawn.origin) && box.contains({drawn.maxX(), drawn.maxY()}));
    }
    saveScreenshot("tutorial-bubble-demonstration");
}

} // namespace
} // namespace game
