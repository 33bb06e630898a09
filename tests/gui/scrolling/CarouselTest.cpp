/*
 * Runs a Carousel with the fixture as both its delegate and its data source. The carousel asks for
 * the number, size and content of its cells, and reports taps, alignments and the scrolled
 * fraction back into the fixture's fields. The tests drag, fling, align or scroll by speed, let
 * time pass, and compare cell centres and those records. Cells are handed out again where
 * possible, and the number of new ones is counted to prove it.
 */
#include "gui/scrolling/Carousel.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// A horizontal strip 300 wide, from (0, 0), of cells 80 wide.
class CarouselTest : public support::EngineTest, public ICarouselDelegate, public ICarouselDataSource {
protected:
    static constexpr Size kCell{80, 60};
    static constexpr float kWidth = 300;

    void build(E_CAROUSEL_TYPE type, long cells)
    {
        // Set before reloadData, which asks the data source for its cells.
        count = cells;
        carousel = show(Carousel::create(this, this, type, E_SCROLL_DIRECTION::eHorizontal));
        carousel->setAnchorPoint(kAnchorBottomLeft);
        carousel->setContentSize({kWidth, kCell.height});
        carousel->setEnabled(true);
        carousel->reloadData();
    }

    float centerOfCell(long index) const { return carousel->cellAtIndex(index)->getPositionX(); }
    // Looks at the outermost cells only, so it shows that both ends are covered but not that there
    // is no gap between cells. At least one cell must be visible, as minmax has no result for an
    // empty range.
    bool viewIsCovered() const
    {
        const auto [left, right] =
            std::ranges::minmax(carousel->getVisibleCells(), {}, [](const Node* cell) { return cell->getPositionX(); });
        return left->getBoundingBox().minX() < 0.1f && right->getBoundingBox().maxX() > kWidth - 0.1f;
    }

    Size cellSizeForCarousel(Carousel*) override { return kCell; }
    long numberOfCellsInCarousel(Carousel*) override { return count; }
    CarouselCell* carouselCellAtIndex(Carousel*, long) override
    {
        // A used cell goes out again without being counted, so made holds the number of cells ever
        // created.
        if (CarouselCell* cell = carousel->dequeueCell())
            return cell;
        ++made;
        auto* cell = makeAutoreleased<CarouselCell>();
        cell->setContentSize(kCell);
        return cell;
    }
    void carouselCellTouched(Carousel*, CarouselCell* cell) override { tapped.push_back(cell->getIndex()); }
    void carouselAutoAlignIndexChanged(long index) override { aligned.push_back(index); }
    void carouselScrollChanged(float fraction) override { scrolled = fraction; }

    Carousel* carousel = nullptr;
    long count = 0;
    int made = 0;
    std::vector<long> tapped;
    std::vector<long> aligned;
    std::optional<float> scrolled;
};

TEST_F(CarouselTest, OnlyATouchThatStaysPutAndEndsIsATap)
{
    build(E_CAROUSEL_TYPE::eList, 20);
    // Cell 2 is drawn from 160 to 240, but answers touches from 120 to 200, so 130 hits it.
    const Vec2 onThirdCell{130, 10}; // Hit boxes lie half a cell to the left.
    touchDown(onThirdCell);
    touchCancel(onThirdCell);
    carousel->setEnabled(false);
    tap(onThirdCell);
    EXPECT_THAT(tapped, IsEmpty());

    carousel->setEnabled(true);
    tap(onThirdCell);
    // Moving the finger by 30 makes this a drag, so the list below holds only the tap before it.
    drag(onThirdCell, {100, 10});
    EXPECT_THAT(tapped, ElementsAre(2));
}

TEST_F(CarouselTest, FlingsReuseCellsAndSpringBackFromBothEnds)
{
    build(E_CAROUSEL_TYPE::eList, 20);
    const auto flingAllTheWay = [](float from, float to) {
        for (int fling = 0; fling < 5; ++fling) {
            drag({from, 10}, {to, 10}, /*moves=*/5);
            advance(4.0f);
        }
    };

    flingAllTheWay(280, 30);
    EXPECT_NEAR(centerOfCell(19), kWidth - kCell.width / 2, 1.5f);
    EXPECT_NEAR(scrolled.value(), 1.0f, 0.01f);
    flingAllTheWay(30, 280);
    EXPECT_NEAR(centerOfCell(0), kCell.width / 2, 1.5f);
    // At most five cells of 80 can show in 300 at once, say 10 + 3 * 80 + 50, so twenty cells need
    // no more than five objects.
    EXPECT_LE(made, 5);
}

TEST_F(CarouselTest, AnEndlessStripWrapsBothWaysWithoutAGap)
{
    build(E_CAROUSEL_TYPE::eEndless, 6);
    for (int turn = 0; turn < 30; ++turn) {
        for (const float speed : {-11.0f, 9.0f}) {
            carousel->setScrollingSpeed(speed);
            for (int frame = 0; frame < 10; ++frame) {
                step();
                ASSERT_TRUE(viewIsCovered()) << turn;
            }
        }
    }
    // Each turn moves the strip by 10 * (-11 + 9) = -20, so 30 turns make -600. One round is 6 *
    // 80 = 480, which leaves -120: cell 2 goes from 200 to 80.
    EXPECT_NEAR(centerOfCell(2), 2.5f * kCell.width - 120, 0.1f);
    // An endless strip has no ends to measure a fraction between, so the delegate was never told
    // one.
    EXPECT_FALSE(scrolled);
}

TEST_F(CarouselTest, CellsThatFitStandFromTheStartOrInTheMiddle)
{
    build(E_CAROUSEL_TYPE::eList, 2);
    drag({200, 10}, {0, 10});
    advance(4.0f);
    EXPECT_NEAR(centerOfCell(0), 40, 1.5f);
    EXPECT_EQ(carousel->getVisibleCells().size(), 2u);

    build(E_CAROUSEL_TYPE::eCenteredList, 1);
    EXPECT_FLOAT_EQ(centerOfCell(0), kWidth / 2);
    build(E_CAROUSEL_TYPE::eCenteredList, 3);
    // A sum equal to the width means that the two cells stand as mirror images about the middle,
    // at 150.
    EXPECT_FLOAT_EQ(centerOfCell(0) + centerOfCell(1), kWidth);
    EXPECT_EQ(carousel->cellAtIndex(2), nullptr);
}

TEST_F(CarouselTest, AligningGlidesToAnItemAndWrapsRoundTheEnds)
{
    build(E_CAROUSEL_TYPE::eList, 20);
    carousel->alignToIndex(7);
    advance(3.0f);
    EXPECT_NEAR(centerOfCell(7), 40, 0.2f);

    // No frame runs between these calls, so the index is reported when the glide is ordered and
    // not when it arrives. Previous from 0 gives 19, and next from 19 gives 0.
    carousel->alignToIndex(0);
    carousel->alignToItem(E_CAROUSEL_AUTOSCROLL::ePrevious);
    carousel->alignToItem(E_CAROUSEL_AUTOSCROLL::eNext);
    EXPECT_THAT(aligned, ElementsAre(7, 0, 19, 0));

    build(E_CAROUSEL_TYPE::eList, 0);
    // With no cells there is no nearest item, and the call must simply leave the strip empty.
    carousel->alignToItem(E_CAROUSEL_AUTOSCROLL::eNearest);
    step();
    EXPECT_THAT(carousel->getVisibleCells(), IsEmpty());
}

} // namespace
} // namespace game
