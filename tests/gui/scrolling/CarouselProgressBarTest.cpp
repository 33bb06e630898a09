/*
 * Checks the two looks of the scroll indicator, a continuous bar and a row of dots, by reading the
 * boxes and opacities of its child nodes. The picture is written to a scratch folder first, since
 * both looks are built from a file. A definition comes first, then the size or count, and then the
 * percentage that places the bar or lights a dot.
 */
#include "gui/scrolling/CarouselProgressBar.h"

#include "engine/render/Image.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;

/// A vertical track of 200, with a picture of 4 x 4.
class CarouselProgressBarTest : public support::EngineTest {
protected:
    CarouselProgressBarTest()
    {
        Image(4, 4).savePng(picture);
        indicator->setContentSize({100, 200});
    }

    std::string picture = scratchFolder() + "dot.png";
    CarouselProgressBar* indicator = show(CarouselProgressBar::createWithDirection(E_SCROLL_DIRECTION::eVertical));
};

TEST_F(CarouselProgressBarTest, TheBarShowsTheVisibleShareAndShrinksBeyondTheEnds)
{
    indicator->setProgressDef({E_CAROUSEL_PROGRESS_TYPE::eContinuous, picture});
    EXPECT_FALSE(indicator->isVisible());
    indicator->setProgressContinuousSize(500);

    // The bar is 200 * 200 / 500 = 80 long and keeps 4 clear of both ends, so it runs from 116-196
    // down to 4-84. Past an end it stays there and shrinks: to 40 at -0.2, and at 1.5 to 10, not
    // to nothing.
    const struct {
        float percentage, bottom, top;
    } cases[] = {{0.0f, 116, 196}, {1.0f, 4, 84}, {-0.2f, 156, 196}, {1.5f, 4, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentage);
        indicator->setProgressPercentage(c.percentage);
        const Rect bar = indicator->getChildren().front()->getBoundingBox();
        EXPECT_NEAR(bar.minY(), c.bottom, 0.01f);
        EXPECT_NEAR(bar.maxY(), c.top, 0.01f);
    }

    indicator->touchStart();
    indicator->touchStop();
    // After the touch ends the bar stays fully visible for a while, and has faded out 1.6 seconds
    // later.
    advance(0.6f);
    EXPECT_EQ(indicator->getOpacity(), kOpaque);
    advance(1.0f);
    EXPECT_EQ(indicator->getOpacity(), kTransparent);
}

TEST_F(CarouselProgressBarTest, OneDotIsLitAndAMissingPictureHidesThemAll)
{
    indicator->setProgressDef({E_CAROUSEL_PROGRESS_TYPE::eDots, picture});
    indicator->setProgressCount(3);
    indicator->setProgressPercentage(1.0f);
    std::vector<int> opacities;
    for (const Node* dot : indicator->getChildren())
        opacities.push_back(dot->getOpacity());
    EXPECT_THAT(opacities, testing::ElementsAre(60, 60, kOpaque));

    indicator->setProgressDef({E_CAROUSEL_PROGRESS_TYPE::eDots, "missing.png"});
    EXPECT_FALSE(indicator->isVisible());
    EXPECT_TRUE(indicator->getChildren().empty());
}

} // namespace
} // namespace game
