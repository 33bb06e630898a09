#pragma once

#include "gui/scrolling/CellPool.h"
#include "gui/scrolling/DT_Cell.h"
#include "gui/scrolling/ScissorNode.h"

#include <functional>

namespace engine {
class Event;
class Touch;
} // namespace engine

namespace game {

class DynamicTable;

/// How a dynamic table scrolls, snaps and reports.
struct S_DYNAMIC_TABLE_CFG {
    E_SCROLL_DIRECTION direction = E_SCROLL_DIRECTION::eHorizontal;
    /// The touch area is this much larger than the table, half on each side.
    engine::Size touchMargin;
    /// After a release or a reload, the table settles with a cell on the alignment point and reports its index.
    bool snapToCells = false;
    /// Reports that index when it is chosen, not when the motion stops.
    bool reportAtOnce = false;
    /// The virtual position at which the first cell is laid out and to which cells are aligned.
    float alignmentPoint = 0.0f;
    /// How far beyond the alignment point the content can be pulled, in view lengths.
    float overscrollLimit = 0.4f;
};

enum class E_DYNAMIC_TABLE_ALIGN : int { eNext = 1, eNearest = 2, ePrevious = 3 };

/// What a dynamic table tells its owner: taps, highlights, recycled cells, touches and the aligned index.
class IDynamicTableDelegate {
public:
    virtual ~IDynamicTableDelegate() = default;

    /// The touch ended, or was cancelled, while the cell was still highlighted.
    virtual void onDynamicTableCellTouched(DynamicTable*, DT_Cell*) {}
    virtual void onDynamicTableCellHighlight(DynamicTable*, DT_Cell*) {}
    virtual void onDynamicTableCellUnhighlight(DynamicTable*, DT_Cell*) {}
    virtual void onDynamicTableCellWillRecycle(DynamicTable*, DT_Cell*) {}
    virtual void onDynamicTableTouchBegan(DynamicTable*) {}
    virtual void onDynamicTableTouchEnded(DynamicTable*) {}
    virtual void onDynamicTableAutoAlignIndexChanged(DynamicTable*, long /*index*/) {}
};

/// What a dynamic table asks its owner for: the number of cells, each cell and its size.
class IDynamicTableDataSource {
public:
    virtual ~IDynamicTableDataSource() = default;

    virtual engine::Size dynamicTableCellSizeForIndex(DynamicTable* table, long /*index*/)
    {
        return dynamicTableCellSizeForTable(table);
    }
    virtual engine::Size dynamicTableCellSizeForTable(DynamicTable* table) = 0;
    /// Takes a cell from dequeueCell() before it makes a new one.
    virtual DT_Cell* dynamicTableCellAtIndex(DynamicTable* table, long index) = 0;
    virtual long dynamicTablenumberOfCells(DynamicTable* table) = 0;
};

/// Places a cell where its virtual position says.
struct DynamicTableAnim_Basic {
    static void updateCell(DynamicTable* table, DT_Cell* cell);
};

/// Also shrinks the cells towards the ends and lays the middle ones on top.
struct DynamicTableAnim_Carousel {
    static void updateCell(DynamicTable* table, DT_Cell* cell);
};

/// A scrolling list that keeps only the cells in sight and can snap to them. Virtual positions are fractions of the
/// view (see DT_Cell), growing to the right or downwards. It does not swallow touches.
class DynamicTable : public ScissorNode {
public:
    using UpdateMethod = std::function<void(DynamicTable*, DT_Cell*)>;

    /// The delegate may be null. Both it and the data source must outlive the table's use.
    static DynamicTable* create(IDynamicTableDelegate* delegate, IDynamicTableDataSource* dataSource,
                                const S_DYNAMIC_TABLE_CFG& config);
    bool init(IDynamicTableDelegate* delegate, IDynamicTableDataSource* dataSource, const S_DYNAMIC_TABLE_CFG& config);

    // Settings. A new size or update method reloads a loaded table from its first cell.
    void setContentSize(const engine::Size& size) override;
    void setUpdateMethod(UpdateMethod method);
    E_SCROLL_DIRECTION getDirection() const { return _config.direction; }
    bool touchEnabled = true;

    // Cells.
    void reloadData(long start);
    /// Leaves a gap until updateCurrentView().
    void removeCell(DT_Cell* cell);
    /// Measures again after the data changed, and lines the cells in sight up behind the first.
    void updateCurrentView();
    DT_Cell* dequeueCell() { return _cells.dequeue(); }
    const CellPool<DT_Cell>::Cells& getVisibleCells() const { return _cells.visible(); }

    // Positions.
    float getViewLength() const { return _viewLength; }
    /// The cell's centre, in points along the axis.
    float getVirtualPositionFromCell(const DT_Cell* cell) const;
    /// The virtual position that a cell has, or would have if it were in sight.
    float getCellVirtualProgressForIndex(long index);
    void setVirtualPosition(DT_Cell* cell, float position);

    // Alignment. A kind counts from the cell nearest to the alignment point.
    void alignToCell(long index, bool animated) { alignToCellInternal(index, animated, /*report=*/false); }
    void alignToCell(E_DYNAMIC_TABLE_ALIGN kind, bool animated, bool stayAtEnds);
    void alignToCellInternal(E_DYNAMIC_TABLE_ALIGN kind, bool animated, bool stayAtEnds, bool report);
    void alignToCellInternal(long index, bool animated, bool report);
    /// The index that `kind` leads to from `index`, or kNoIndex.
    long getIndex(E_DYNAMIC_TABLE_ALIGN kind, long index, bool skipVisible, bool stayAtEnds) const;
    /// The speed that moves the cells `factor` of the way from one virtual position to another in a frame.
    float getSpeedForAlign(float from, float to, float factor) const;

    void update(float deltaSeconds) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event*) { proccessTouchEnd(/*ended=*/true, touch); }
    void onTouchCancelled(engine::Touch* touch, engine::Event*) { proccessTouchEnd(/*ended=*/false, touch); }

private:
    enum class State { eRest, eDragging, eCoasting, eBrakingAtStart, eBrakingAtEnd, eAligning, eJumping };
    enum class Report { eNothing, eArmed, eWhenAtRest };

    /// The cell in sight with the lowest or the highest index.
    struct EdgeCell {
        long index = scrolling::kNoIndex;
        float position = 0.0f;
        float step = 0.0f;
    };

    float lengthOfCell(long index);
    float stepOf(float cellLength) const { return scrolling::ratio(cellLength, _viewLength - cellLength); }
    /// The change of virtual position in this frame.
    float frameStep() const;
    DT_Cell* nearestCell() const;

    void startOver();
    void shrinkViewToCells(long start);
    DT_Cell* addCell(long index, float position);
    void place(DT_Cell* cell, float length, float position);
    void updateEdgeCellsOptim(const DT_Cell* cell);
    void findEdgeCells();

    std::optional<State> resistBeyondEnds();
    void updateSpeed(std::optional<State> bounce);
    void coast();
    void brake(float edgePosition, float target);
    void snap();
    void reportAligned(long index);
    void moveCells(float step);
    void fillEnd();
    void fillStart();

    void proccessTouchEnd(bool ended, engine::Touch* touch);

    IDynamicTableDelegate* _delegate = nullptr;
    IDynamicTableDataSource* _dataSource = nullptr;
    S_DYNAMIC_TABLE_CFG _config;
    UpdateMethod _updateMethod = &DynamicTableAnim_Basic::updateCell;
    bool _loaded = false;

    CellPool<DT_Cell> _cells;
    CellPool<DT_Cell>::Cells _leavingCells;
    long _count = 0;
    float _viewLength = 0.0f;
    /// Lets a table's only cell count as standing at both ends.
    float _singleCellPad = 0.0f;
    EdgeCell _first;
    EdgeCell _last;

    State _state = State::eRest;
    /// As the finger moves: x for a horizontal table, y for a vertical one.
    float _speed = 0.0f;
    Report _report = Report::eNothing;
    long _pendingIndex = scrolling::kNoIndex;

    engine::RefPtr<DT_Cell> _highlighted;
    float _highlightedCenter = 0.0f;
};

} // namespace game
