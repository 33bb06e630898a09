/*
 * Checks the fixture itself: that its frames carry the wall clock along without a graphics
 * context, and that pixels are found by world point.
 */
#include "support/EngineTest.h"

#include "engine/base/Clock.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/View.h"

namespace support {
namespace {

using namespace engine;
using HarnessTest = EngineTest;

TEST_F(HarnessTest, FramesMoveTheWallClockAndNeedNoGraphicsContext)
{
    stage();
    advance(90.0f);
    // 5400 frames of 16,667 microseconds make 90.0018 seconds, which is 90 in whole seconds.
    EXPECT_EQ(Clock::now(), kStartTime + 90);
    EXPECT_FALSE(advanceUntil([] { return false; }, 1.0f));
    EXPECT_FALSE(View::getInstance()->hasContext());
}

TEST_F(HarnessTest, PixelsAreReadInWorldPoints)
{
    constexpr Color4B kRed{255, 0, 0, 255};
    setWindowSize(200, 400);
    View::getInstance()->setDesignResolutionSize({100, 200});
    show(LayerColor::create(kRed))->setContentSize({10, 20});

    const Image screen = screenshot();
    // At two pixels to a point the layer covers 20 x 40 pixels, and these three points lie just
    // inside and just outside its corner.
    EXPECT_EQ(pixelAt(screen, {9.5f, 19.5f}), kRed);
    EXPECT_NE(pixelAt(screen, {10, 19}), kRed);
    EXPECT_NE(pixelAt(screen, {9, 20}), kRed);
}

} // namespace
} // namespace support
