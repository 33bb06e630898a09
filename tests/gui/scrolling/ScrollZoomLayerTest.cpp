/*
 * Moves the content of a ScrollZoomLayer by touch and checks its virtual position and scale. The
 * fixture builds a vertical layer that may bounce at its top only, and receives each reported
 * position as the layer's delegate. The tests drag slowly or fast, push past both ends, and pinch
 * with two fingers, letting time pass where the layer coasts or springs back.
 */
#include "gui/scrolling/ScrollZoomLayer.h"

#include "support/EngineTest.h"

namespace game {
namespace {

using namespace engine;

/// A window of 300 x 400 onto content of 300 x 1000.
class ScrollZoomLayerTest : public support::EngineTest, public IScrollZoomLayerDelegate {
protected:
    // At 0 the bottom of the content is in view; its top is reached at 400 - 1000 = -600.
    static constexpr float kTopInView = -600;

    ScrollZoomLayerTest()
    {
        layer->setContentSize({300, 400});
        layer->setVirtualSize({300, 1000});
        layer->setScrollDirection(E_SCROLL_DIRECTION::eVertical);
        layer->setBouncing(E_BOUNCING_MASK::eTop);
        layer->setIsActive(true);
    }

    void onScrollZoomLayerDidScroll(ScrollZoomLayer*, const Vec2& position) override { reported = position; }
    float scrolled() const { return layer->getVirtualPosition().y; }

    ScrollZoomLayer* layer = show(ScrollZoomLayer::create(this));
    Vec2 reported;
};

TEST_F(ScrollZoomLayerTest, FollowsTheFingerAlongItsAxisAndCoastsOnlyAfterAFlick)
{
    // One unit down per move is too slow to coast, so the position stays at -50, and the sideways
    // 100 is ignored.
    drag({100, 300}, {200, 250}, /*moves=*/50);
    advance(2.0f);
    EXPECT_NEAR(scrolled(), -50, 0.01f);
    EXPECT_EQ(reported, Vec2(0, scrolled()));

    drag({100, 300}, {100, 200}, /*moves=*/10);
    advance(2.0f);
    // The drag leads from -50 to -150, and the coasting after it adds about 100 more.
    EXPECT_NEAR(scrolled(), -250, 1.0f);

    const float before = scrolled();
    // This drag begins at x = 400, outside the layer's width of 300, and the next one meets an
    // inactive layer, so neither may scroll.
    drag({400, 300}, {400, 200});
    layer->setIsActive(false);
    drag({100, 300}, {100, 200});
    EXPECT_EQ(scrolled(), before);
}

TEST_F(ScrollZoomLayerTest, StopsHardAtOneEndAndSpringsBackFromTheOther)
{
    drag({100, 100}, {100, 300});
    EXPECT_EQ(scrolled(), 0);

    layer->setVirtualPosition({0, kTopInView}, /*animated=*/false);
    drag({100, 390}, {100, -400}, /*moves=*/40);
    // The finger goes on for 790, but the content gives way by only 100 to 200 beyond its end.
    EXPECT_LT(scrolled(), kTopInView - 100);
    EXPECT_GT(scrolled(), kTopInView - 200);
    advance(4.0f);
    EXPECT_NEAR(scrolled(), kTopInView, 1.0f);
}

TEST_F(ScrollZoomLayerTest, ContentShorterThanTheLayerRestsAtItsTop)
{
    layer->setBouncing(E_BOUNCING_MASK::eVertical);
    layer->setVirtualSize({300, 250});
    tap({100, 100});
    advance(4.0f);
    // The rest position is 400 - 250 = 150, where the upper edge of the content meets that of the
    // layer.
    EXPECT_NEAR(scrolled(), 150, 1.0f);
}

TEST_F(ScrollZoomLayerTest, APinchZoomsAboutTheFingersUpToTheLimit)
{
    layer->setMultitouchEnabled(true);
    touchDown({100, 200}, /*finger=*/0);
    touchDown({199, 200}, /*finger=*/1);
    // The fingers are now 100 apart around x = 150. Spreading them by 60 more gives the scale of
    // 1.2, and the content under (150, 200) stays in place although the middle of the fingers has
    // moved to 180.
    touchMove({200, 200}, /*finger=*/1);
    touchMove({260, 200}, /*finger=*/1);

    const Node* content = layer->getContainer();
    EXPECT_FLOAT_EQ(content->getScale(), 1.2f);
    EXPECT_LT(content->convertToWorldSpace({150, 200}).distance({150, 200}), 0.01f);
    touchMove({2000, 200}, /*finger=*/1);
    EXPECT_EQ(content->getScale(), layer->getZoomMax());
}

} // namespace
} // namespace game
