/*
 * Checks how nodes enter and leave the screen, how one is placed beside another, and how a shake
 * moves several at once. The fixture is itself the transition delegate: each callback adds a word
 * to a list, so a test can compare the order of events as well as positions. Animations move on
 * only when a test advances time, which lets it look at the state right after a call and again
 * after the animation's end.
 */
#include "gui/NodeAnimator.h"

#include "gui/ActionShake.h"
#include "gui/ITransitionDelegate.h"
#include "gui/NodePositionSystem.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;

class NodeMotionTest : public support::EngineTest, public ITransitionDelegate {
protected:
    static Node* showBox()
    {
        Node* box = show(Node::create());
        box->setContentSize({100, 40});
        box->setAnchorPoint(kAnchorCenter);
        box->setPosition(200, 300);
        return box;
    }

    bool onCanBeShown(Node*) override { return true; }
    void onBeforeShow(Node*) override { calls.emplace_back("showing"); }
    void onAfterShow(Node*) override { calls.emplace_back("shown"); }
    void onBeforeHide(Node*) override { calls.emplace_back("hiding"); }
    // Notes the visibility at the moment of the call, since a transition can end with the node
    // still visible.
    void onAfterHide(Node* node) override { calls.emplace_back(node->isVisible() ? "out but visible" : "hidden"); }

    std::vector<std::string> calls;
};

TEST_F(NodeMotionTest, SlidesBetweenJustOffAndJustOnEachEdge)
{
    // The box is 100 by 40 and anchored at its centre, on a stage of 540 by 960. Just on the right
    // edge its centre is at 540 - 50 = 490; just off it, one unit further than touching, at 540 +
    // 50 + 1 = 591. The other coordinate keeps its value, and the centre case does not move at
    // all.
    const struct {
        E_SIDE side;
        Vec2 off;
        Vec2 on;
    } cases[] = {
        {E_SIDE::eLeft, {-51, 300}, {50, 300}},    {E_SIDE::eRight, {591, 300}, {490, 300}},
        {E_SIDE::eAbove, {200, 981}, {200, 940}},  {E_SIDE::eBelow, {200, -21}, {200, 20}},
        {E_SIDE::eCenter, {200, 300}, {200, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.side));
        calls.clear();
        Node* box = showBox();
        NodeAnimator::nodeMoveOnScreen(box, c.side, this, /*animated=*/true);
        // No time has passed yet: the call itself puts the box at its starting point.
        EXPECT_EQ(box->getPosition(), c.off);
        advance(0.55f);
        EXPECT_EQ(box->getPosition(), c.on);
        NodeAnimator::nodeMoveOutOfScreen(box, c.side, this, /*animated=*/true);
        advance(0.2f);
        EXPECT_EQ(box->getPosition(), c.off);
        EXPECT_THAT(calls, ElementsAre("showing", "shown", "hiding", "hidden"));
    }
}

TEST_F(NodeMotionTest, ANewTransitionCancelsTheRunningOneWithItsEnding)
{
    Node* box = showBox();
    NodeAnimator::nodeFadeOut(box, this, /*animated=*/true);
    // The fade-out is still running here. Its "hidden" must be absent from the list below, or a
    // cancelled ending would hide a box that is fading in.
    advance(0.3f);
    NodeAnimator::nodeFadeIn(box, this, /*animated=*/true, 0.2f);
    advance(0.25f);
    EXPECT_FALSE(NodeAnimator::nodeIsAnimationRunning(box));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getOpacity(), kOpaque);

    NodeAnimator::nodeFlashing(box);
    // Without animation both callbacks come within the call, and the endless flashing is stopped
    // too.
    NodeAnimator::nodeScaleOut(box, this, /*animated=*/false);
    EXPECT_FALSE(NodeAnimator::nodeIsAnimationRunning(box));
    EXPECT_THAT(calls, ElementsAre("hiding", "showing", "shown", "hiding", "out but visible"));
}

TEST_F(NodeMotionTest, PlacesANodeBesideAScaledOne)
{
    Node* other = showBox();
    other->setScale(2.0f);
    Node* node = showBox();
    node->setAnchorPoint(kAnchorBottomLeft);
    // Doubled in scale, the other box covers x 100 to 300 and y 260 to 340. With a gap of 5, the
    // node goes to 100 - 5 - 100 = -5 on the left and to 260 - 5 - 40 = 215 below. The other
    // coordinate is the position of the other box, whatever the two anchors are.
    const std::pair<E_SIDE, Vec2> cases[] = {{E_SIDE::eLeft, {-5, 300}},
                                             {E_SIDE::eRight, {305, 300}},
                                             {E_SIDE::eAbove, {200, 345}},
                                             {E_SIDE::eBelow, {200, 215}}};
    for (const auto& [side, expected] : cases) {
        NodePositionSystem::nodeNearToAnother(node, other, side, 5.0f);
        EXPECT_EQ(node->getPosition(), expected) << toInt(side);
    }
}

TEST_F(NodeMotionTest, AShakeMovesItsNodesTogetherAndPutsThemBack)
{
    Node* first = showBox();
    Node* second = showBox();
    const Vec2 rest = first->getPosition();
    stage()->runAction(ActionShake::create(0.3f, {2, 2}, {first, second}));
    for (int frame = 0; frame < 10; ++frame) {
        step();
        const Vec2 offset = first->getPosition() - rest;
        EXPECT_NE(offset, Vec2());
        EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), 2.0f);
        // Both boxes started from the same place, so equal positions mean equal offsets.
        EXPECT_EQ(second->getPosition(), first->getPosition());
    }
    advance(0.3f);
    EXPECT_EQ(first->getPosition(), rest);
}

} // namespace
} // namespace game
