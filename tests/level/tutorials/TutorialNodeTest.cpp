/*
 * Checks the animated tutorial figures, the message that carries one, and the frame and hand drawn
 * over the board. Time passes only through `step` and `advance`, so each check is tied to a moment
 * of the animation. A running demonstration keeps a timeline of effects, and an empty timeline
 * means that it has stopped.
 */
#include "gui/tutorial/TutorialNode.h"
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "engine/nodes/Scale9Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/WidgetStageTest.h"
#include "gui/tutorial/TutorialLabel.h"
#include "level/tutorials/TutorialGridHint.h"

#include <algorithm>

namespace game {
namespace {

using namespace engine;
using TutorialNodeTest = WidgetStageTest;

/// The skull demonstration's effects all come this long after each start of its loop.
constexpr float kSkullEffectsAt = 3.9f;

Vec2 middle()
{
    return support::EngineTest::winSize().center();
}

int firedEffects(const TutorialNode& node)
{
    // The member pointer serves as the predicate, so entries whose `fired` is true are counted.
    return static_cast<int>(std::ranges::count_if(node.getTimeline(), &S_TUTORIAL_ANIMATION::fired));
}

TEST_F(TutorialNodeTest, AKindWithoutAFigureGivesNoDemonstration)
{
    EXPECT_EQ(TutorialNode::createWithType(E_SPINE_ANIMATION::eNil), nullptr);
    EXPECT_NE(TutorialNode::createWithType(E_SPINE_ANIMATION::eTutorialGoo), nullptr);
}

TEST_F(TutorialNodeTest, TheSkullDemonstrationFiresItsEffectsOnEveryLoopUntilStopped)
{
    TutorialNode* skulls = showAt(TutorialNode::createWithType(E_SPINE_ANIMATION::eTutorialBlackTile), middle());
    ASSERT_NE(skulls, nullptr);
    skulls->playAnimation();
    step();
    EXPECT_EQ(skulls->getContentSize(), Size(160, 168));
    ASSERT_EQ(skulls->getTimeline().size(), 5u);

    // 3.7 seconds in, nothing has fired. Another 0.3 makes 4.0, just past 3.9, and all five have.
    advance(kSkullEffectsAt - 0.2f);
    EXPECT_EQ(firedEffects(*skulls), 0);
    advance(0.3f);
    EXPECT_EQ(firedEffects(*skulls), 5);
    saveScreenshot("tutorial-skull-demonstration");

    // The next loop arms the timeline again.
    ASSERT_TRUE(advanceUntil([&] { return firedEffects(*skulls) == 0; }, 5.0f));
    ASSERT_TRUE(advanceUntil([&] { return firedEffects(*skulls) == 5; }, kSkullEffectsAt + 0.2f));

    skulls->stopAnimation();
    EXPECT_TRUE(skulls->getTimeline().empty());
    // 7.8 seconds would cover another firing, so a loop that was still running would have filled
    // the timeline again.
    advance(2 * kSkullEffectsAt);
    EXPECT_TRUE(skulls->getTimeline().empty());
}

TEST_F(TutorialNodeTest, HidingTheMessageStopsItsDemonstration)
{
    TutorialLabel* label = showAt(TutorialLabel::create(), middle());
    TutorialNode* ice = TutorialNode::createWithType(E_SPINE_ANIMATION::eTutorialIce);
    ice->playAnimation();
    label->show(widthOf(stage()), widthOf(stage()), "Break the ice!", ice, 10);
    advance(1.0f);
    EXPECT_FALSE(ice->getTimeline().empty());
    saveScreenshot("tutorial-ice-message");

    label->hide(nullptr);
    // The timeline empties at once, not when the label has finished hiding, and it stays empty
    // afterwards.
    EXPECT_TRUE(ice->getTimeline().empty());
    advance(4.0f);
    EXPECT_TRUE(ice->getTimeline().empty());
}

TEST_F(TutorialNodeTest, TheBoardHintFramesItsCellsAndDragsTheHandUntilHidden)
{
    TutorialGridHint* hint = show(TutorialGridHint::create());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getOpacity(), kTransparent);

    // Three cells by three, and a drag along the middle row.
    constexpr float kCell = 50.0f;
    const Vec2 centre = middle();
    const Vec2 from = centre - Vec2(kCell, 0);
    const Vec2 to = centre + Vec2(kCell, 0);
    hint->show(centre + Vec2(-kCell, kCell), centre + Vec2(kCell, -kCell), from, to, kCell);
    // The corners passed in are cell centres, 100 apart. Half a cell on each side makes 150, and
    // the frame adds 10 more for 160.
    EXPECT_EQ(hint->getContentSize(), Size(160, 160));
    EXPECT_EQ(hint->getFrame()->getContentSize(), Size(160, 160));
    EXPECT_EQ(hint->getPosition(), centre);
    // The hand's position is relative to the hint, so it is converted before being compared with
    // the world points `from` and `to`.
    const auto handAt = [hint] { return hint->convertToWorldSpace(hint->getHand()->getPosition()); };
    EXPECT_EQ(handAt(), from);
    advance(1.0f);
    EXPECT_EQ(hint->getOpacity(), kOpaque);
    advance(2.5f);
    saveScreenshot("tutorial-board-hint");
    EXPECT_NEAR(handAt().x, to.x, 0.5f);

    hint->hide();
    advance(5.0f);
    EXPECT_EQ(hint->getOpacity(), kTransparent);
    // Being transparent is not enough: the hand's drag must have ended too, or it would go on
    // unseen.
    EXPECT_EQ(hint->getHand()->getNumberOfRunningActions(), 0);
}

} // namespace
} // namespace game
