/*
 * Checks drawn shapes, a stencil and a progress bar by reading the middles of ten-point cells from
 * the screen. Outlines run through cell middles where they should be seen, and other edges keep
 * clear of them. The bar is a single node that takes a new midpoint, rate and percentage before
 * each reading.
 */
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/WidgetTest.h"

namespace engine {
namespace {

constexpr Color4F kRedInk{1, 0, 0, 1};
constexpr Color4F kGreenInk{0, 1, 0, 1};

using DrawNodeTest = WidgetTest;
using ProgressTimerTest = WidgetTest;

TEST_F(DrawNodeTest, OutlinesAndFillsUntilItIsCleared)
{
    DrawNode* shapes = show(DrawNode::create());
    shapes->setScale(kCell);
    shapes->drawRect({0.5f, 0.5f}, {4.5f, 2.5f}, kRedInk);
    shapes->drawSolidRect({1, 1}, {2, 2}, kGreenInk);
    EXPECT_EQ(look({0, 10, 60, 10}), Rows{"RG..R."});
    // Scaled by ten, the outline runs at y = 5 and 25. The column read at x = 25 meets it there
    // and misses the green square, which ends at x = 20.
    EXPECT_EQ(look({20, 0, 10, 40}), (Rows{".", "R", ".", "R"}));
    shapes->clear();
    EXPECT_EQ(look({0, 10, 60, 10}), Rows{"......"});
}

TEST_F(DrawNodeTest, ShapesAStencil)
{
    DrawNode* triangle = DrawNode::create();
    // Cell middles on the picture's diagonal have x + y = 30, so a side along x + y = 35 keeps
    // them inside, while the next ones, at 40, fall outside.
    triangle->drawSolidPoly(std::vector<Vec2>{{0, 0}, {35, 0}, {0, 35}}, kRedInk);
    Sprite* sprite = Sprite::createWithSpriteFrame(frameOf({"BBB", "BBB", "BBB"}));
    sprite->setAnchorPoint(kAnchorBottomLeft);
    show(ClippingNode::create(triangle))->addChild(sprite);
    EXPECT_EQ(look({0, 0, 30, 30}), (Rows{"B..", "BB.", "BBB"}));
}

TEST_F(ProgressTimerTest, UncoversItsPictureFromTheMidpoint)
{
    const struct {
        Vec2 midpoint;
        Vec2 rate;
        float percentage;
        Rows expected;
    } cases[] = {
        {kAnchorLeft, {1, 0}, 0, {"....", "...."}},    {kAnchorLeft, {1, 0}, 75, {"WWW.", "RGB."}},
        {kAnchorLeft, {1, 0}, 250, {"WWWW", "RGBR"}},  {kAnchorRight, {1, 0}, 25, {"...W", "...R"}},
        {kAnchorCenter, {1, 0}, 50, {".WW.", ".GB."}}, {kAnchorBottom, {0, 1}, 50, {"....", "RGBR"}},
    };
    Sprite* upsideDown = Sprite::createWithSpriteFrame(frameOf({"RGBR", "WWWW"}));
    upsideDown->setFlippedY(true);
    ProgressTimer* bar = show(ProgressTimer::create(upsideDown));
    bar->setPosition(20, 10);
    for (const auto& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        // A percentage of 250 must look like a full bar. From the centre, 50 uncovers x = 10 to 30
        // of 40, the two middle cells.
        bar->setPercentage(c.percentage);
        EXPECT_EQ(look({0, 0, 40, 20}), c.expected) << c.percentage;
    }
}

} // namespace
} // namespace engine
