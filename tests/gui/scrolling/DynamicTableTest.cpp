/*
 * Runs a DynamicTable as a vertical list and as a horizontal strip that snaps to its middle. The
 * fixture supplies the cells and records touches and alignments, while each Row remembers where it
 * was selected. The tests build a table, move it by touch or by call, let time pass, and compare
 * the positions of the rows in sight. Removing a row takes several steps that the caller must do
 * in order, and one test spells them out.
 */
#include "gui/scrolling/DynamicTable.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;

// Keeps the point of its last selection, in the row's own coordinates; it stays empty until the
// row is selected.
struct Row : DT_Cell {
    void onCellSelected(const Vec2& point) override { selectedAt = point; }
    std::optional<Vec2> selectedAt;
};

/// A table of 300 x 300, from (0, 0), of cells of 70 x 70.
class DynamicTableTest : public support::EngineTest, public IDynamicTableDelegate, public IDynamicTableDataSource {
protected:
    static constexpr Size kCell{70, 70};
    // The centre of a row at the top of the table: 300 - 70 / 2.
    static constexpr float kTopRowY = 265;
    static constexpr S_DYNAMIC_TABLE_CFG kList{.direction = E_SCROLL_DIRECTION::eVertical};
    static constexpr S_DYNAMIC_TABLE_CFG kSnappingStrip{.snapToCells = true, .alignmentPoint = 0.5f};

    // Replaces the former table, but leaves made, touched and aligned as they are, so a test that
    // builds twice goes on adding to them.
    void build(const S_DYNAMIC_TABLE_CFG& config, long cells, long start = 0)
    {
        count = cells;
        stage()->removeAllChildren();
        table = show(DynamicTable::create(this, this, config));
        table->setAnchorPoint(kAnchorBottomLeft);
        table->setContentSize({300, 300});
        table->reloadData(start);
        step();
    }

    // Finds a row by its present index among the visible cells, and throws for one out of sight,
    // which fails the test. The cast holds because the data source below creates nothing but Rows.
    // The row may later be reused under another index, so ask again after scrolling.
    Row& row(long index) const
    {
        for (DT_Cell* cell : table->getVisibleCells()) {
            if (cell->getIndex() == index)
                return static_cast<Row&>(*cell);
        }
        throw std::out_of_range("not in sight: " + std::to_string(index));
    }

    Size dynamicTableCellSizeForTable(DynamicTable*) override { return kCell; }
    long dynamicTablenumberOfCells(DynamicTable*) override { return count; }
    DT_Cell* dynamicTableCellAtIndex(DynamicTable*, long) override
    {
        // Uses the member and not the argument, so table must be assigned before reloadData asks
        // for cells, as build does.
        if (DT_Cell* cell = table->dequeueCell())
            return cell;
        ++made;
        auto* cell = makeAutoreleased<Row>();
        cell->setContentSize(kCell);
        return cell;
    }
    void onDynamicTableCellTouched(DynamicTable*, DT_Cell* cell) override { touched.push_back(cell->getIndex()); }
    void onDynamicTableAutoAlignIndexChanged(DynamicTable*, long index) override { aligned.push_back(index); }

    DynamicTable* table = nullptr;
    long count = 0;
    int made = 0;
    std::vector<long> touched;
    std::vector<long> aligned;
};

TEST_F(DynamicTableTest, ACancelledTouchReachesTheDelegateButSelectsNoRow)
{
    build(kList, 30);
    touchDown({150, 200});
    touchCancel({150, 200});
    EXPECT_FALSE(row(1).selectedAt);

    tap({150, 200});
    // Row 1 reaches from 160 to 230, so a tap at 200 lies 40 above its lower edge.
    EXPECT_NEAR(row(1).selectedAt.value().y, 40, 0.01f);
    drag({150, 200}, {150, 260});
    table->touchEnabled = false;
    tap({150, 200});
    // The two entries are the cancelled touch and the tap. The drag and the tap on the disabled
    // table add none.
    EXPECT_THAT(touched, ElementsAre(1, 1));
}

TEST_F(DynamicTableTest, FlingsReuseRowsAndStopAtTheLastOne)
{
    build(kList, 30);
    for (int fling = 0; fling < 6; ++fling) {
        drag({150, 20}, {150, 290}, /*moves=*/5);
        advance(4.0f);
    }
    EXPECT_NEAR(row(29).getPositionY(), kCell.height / 2, 25.0f);
    EXPECT_NEAR(row(28).getPositionY() - row(29).getPositionY(), kCell.height, 0.01f);
    // At most six rows of 70 can show in 300 at once, say 10 + 4 * 70 + 10.
    EXPECT_LE(made, 6);
}

TEST_F(DynamicTableTest, ShortListsResistAPullAndSpringBack)
{
    for (const long rows : {1, 3}) {
        for (const float pullTo : {-600.0f, 900.0f}) {
            SCOPED_TRACE(testing::Message() << rows << " rows to " << pullTo);
            build(kList, rows);
            drag({150, 150}, {150, pullTo}, /*moves=*/100);
            const float pulled = std::abs(row(0).getPositionY() - kTopRowY);
            // However far the finger goes, the pull stops at a fixed share of the view length less
            // one row.
            EXPECT_NEAR(pulled, kList.overscrollLimit * (table->getViewLength() - kCell.height), 1.0f);

            advance(8.0f);
            EXPECT_LT(std::abs(row(0).getPositionY() - kTopRowY), pulled / 2);
        }
    }
}

TEST_F(DynamicTableTest, AStripSnapsToTheMiddleAndReportsWhenAtRest)
{
    build(kSnappingStrip, 12, /*start=*/3);
    EXPECT_THAT(aligned, ElementsAre(3));
    // Cell 3 stands at the alignment point, 0.5 * 300 = 150, so its neighbour is centred at 80.
    EXPECT_FLOAT_EQ(row(2).getPositionX(), 150 - kCell.width);

    // The finger covers only 20, which would leave cell 3 at 130 and still nearest to the middle.
    // The motion after the release brings cell 4 there, and it is reported only once that motion
    // is over.
    drag({200, 150}, {180, 150}, /*moves=*/2);
    step(5);
    EXPECT_THAT(aligned, ElementsAre(3));
    advance(4.0f);
    EXPECT_THAT(aligned, ElementsAre(3, 4));
    EXPECT_NEAR(row(4).getPositionX(), 150, 12.0f);

    table->alignToCell(9, /*animated=*/true);
    advance(6.0f);
    EXPECT_THAT(aligned, ElementsAre(3, 4, 9));
}

TEST_F(DynamicTableTest, RemovingRowsClosesTheGapDownToNone)
{
    build(kList, 2);
    table->removeCell(&row(0));
    // The caller renumbers the remaining row itself, after the removal; from here on row(0) means
    // that row. Its new place and the lower count must be set before updateCurrentView lays the
    // table out again.
    row(1).setIndex(0);
    row(0).setVirtualPosition(0.0f);
    count = 1;
    table->updateCurrentView();
    advance(1.0f);
    EXPECT_FLOAT_EQ(row(0).getPositionY(), kTopRowY);

    table->removeCell(&row(0));
    count = 0;
    table->updateCurrentView();
    step();
    EXPECT_TRUE(table->getChildren().empty());
}

TEST_F(DynamicTableTest, AStartBeyondTheListShowsItsLastRow)
{
    build(kList, 30, /*start=*/99);
    // The 30 rows end at index 29, so a start of 99 is brought back to that one, which then stands
    // at the top.
    EXPECT_FLOAT_EQ(row(29).getPositionY(), kTopRowY);
    EXPECT_FLOAT_EQ(table->getViewLength(), 2 * kCell.height);
}

} // namespace
} // namespace game
