/*
 * Moves a streak step by step and checks how many points it keeps and what ribbon it draws. Moving
 * adds points and passing time removes them, so the tests vary position and time separately.
 */
#include "engine/nodes/MotionStreak.h"

#include "engine/nodes/WidgetTest.h"

namespace engine {
namespace {

class MotionStreakTest : public WidgetTest {
protected:
    MotionStreak* makeStreak(float fadeSeconds)
    {
        return MotionStreak::create(fadeSeconds, /*minSegment=*/5, /*stroke=*/20, kWhite,
                                    frameOf({"RG"})->getTexture());
    }
};

TEST_F(MotionStreakTest, AddsAPointForEachRealMoveAndDropsFadedOnes)
{
    MotionStreak* streak = show(makeStreak(0.5f));
    stepFrames(3);
    EXPECT_EQ(streak->getPointCount(), 0u) << "no starting position yet";

    // Neither a short step nor a step back to the point before counts.
    const std::pair<float, std::size_t> moves[] = {{0, 1}, {4, 1}, {20, 2}, {6, 2}, {40, 3}};
    // 4 is less than the minimum segment of 5 away from 0. 6 is 14 away from 20, but it leads back
    // close to the point before, at 0.
    for (const auto& [x, points] : moves) {
        streak->setPosition(x, 0);
        stepFrames(1);
        EXPECT_EQ(streak->getPointCount(), points) << x;
    }
    stepFrames(32);
    EXPECT_EQ(streak->getPointCount(), 1u);

    // Updates of zero seconds let nothing fade, so only the upper limit can hold 100 moves down to
    // 32.
    for (int i = 0; i < 100; ++i) {
        streak->setPosition(10.0f * static_cast<float>(i), 50);
        streak->update(0.0f);
    }
    EXPECT_EQ(streak->getPointCount(), 32u) << "as many as half a second has frames, and the two ends";
    EXPECT_EQ(MotionStreak::create(1, 1, 1, kWhite, nullptr), nullptr);
}

TEST_F(MotionStreakTest, LiesAlongItsWayInTheParentsSpace)
{
    Node* parent = show(Node::create());
    parent->setPosition(10, 20);
    for (const bool fast : {true, false}) {
        MotionStreak* streak = makeStreak(10.0f);
        streak->setFastMode(fast);
        parent->removeAllChildren();
        parent->addChild(streak);
        for (const float x : {0.0f, 10.0f, 30.0f}) {
            streak->setPosition(x, 0);
            stepFrames(1);
        }
        // Both modes must draw the same. The way from 0 to 30 starts at the parent's x of 10, and
        // the stroke of 20 reaches 10 to either side of y = 20.
        EXPECT_EQ(look({0, 0, 50, 40}), (Rows{".....", ".RRR.", ".GGG.", "....."})) << fast;
    }
}

} // namespace
} // namespace engine
