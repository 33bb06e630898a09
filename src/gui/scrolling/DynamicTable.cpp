/*
 * Lays out the cells of a scrolling list along one axis and moves them frame by frame. Touches,
 * alignment calls and reloads only set a speed and a state; update() then brakes or steers that
 * speed, shifts the cells by it, recycles those that have left and asks the data source for new
 * ones at the side that opened up. Positions are virtual: 0 to 1 spans the room a cell has beside
 * it, so a change of view length means that steps must be worked out again. The records of the
 * lowest and highest placed cell drive both the filling and the resistance at the ends, and must
 * be rebuilt after cells are removed.
 */
#include "gui/scrolling/DynamicTable.h"

#include "engine/input/EventListener.h"

#include <algorithm>
#include <limits>

namespace game {

using namespace engine;
using namespace scrolling;

namespace {

/// A fling turns into a snap at this speed.
constexpr float kSnapSpeed = 15.0f;
/// A glide whose first frame already has friction must start this much faster.
constexpr float kFullGlideShare = 0.1112f;
/// A jump is a whole glide in one frame.
constexpr float kJumpFactor = 10.0f;

// Shared by the tables created without a delegate. It holds no state, and its empty callbacks let
// the table call _delegate without a null check.
IDynamicTableDelegate silentDelegate;

} // namespace

void DynamicTableAnim_Basic::updateCell(DynamicTable* table, DT_Cell* cell)
{
    placeFlat(*cell, *table, table->getDirection(), table->getVirtualPositionFromCell(cell));
}

void DynamicTableAnim_Carousel::updateCell(DynamicTable* table, DT_Cell* cell)
{
    // addCell() places a cell before it joins the visible list, so on that first call the count
    // passed here does not include the cell itself.
    placeOnWheel(*cell, *table, table->getDirection(),
                 {table->getVirtualPositionFromCell(cell), cell->getVirtualPosition(), table->getViewLength(),
                  table->getVisibleCells().size()});
}

DynamicTable* DynamicTable::create(IDynamicTableDelegate* delegate, IDynamicTableDataSource* dataSource,
                                   const S_DYNAMIC_TABLE_CFG& config)
{
    return make<DynamicTable>(delegate, dataSource, config);
}

bool DynamicTable::init(IDynamicTableDelegate* delegate, IDynamicTableDataSource* dataSource,
                        const S_DYNAMIC_TABLE_CFG& config)
{
    _delegate = delegate ? delegate : &silentDelegate;
    _dataSource = dataSource;
    _config = config;

    addEventListener(TouchListener::createFor(this));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void DynamicTable::setContentSize(const Size& size)
{
    ScissorNode::setContentSize(size);
    // Before the first load there is nothing to lay out. During a reload the flag is down, so a
    // size change made from a data source callback does not start a second reload inside the
    // first.
    if (_loaded)
        reloadData(0);
}

void DynamicTable::setUpdateMethod(UpdateMethod method)
{
    _updateMethod = std::move(method);
    if (_loaded)
        reloadData(0);
}

void DynamicTable::reloadData(long start)
{
    _loaded = false;
    // removeCell() erases from the list being read, so the loop fetches the front anew each time
    // instead of iterating.
    while (!_cells.visible().empty())
        removeCell(_cells.visible().front());
    startOver();
    if (_count == 0) {
        _loaded = true;
        return;
    }

    start = std::clamp(start, 0L, _count - 1);
    shrinkViewToCells(start);
    float position = _config.alignmentPoint;
    // Lays cells out from the alignment point towards the end and stops after the first one placed
    // beyond 1. With a view of 500 and cells of 100 the step is 100 / 400 = 0.25, so from 0 the
    // positions run to 1.25, six cells in all. Cells before the start index come from fillStart()
    // in the next update.
    for (long index = start; index < _count; ++index) {
        const float step = addCell(index, position)->_step;
        position += step;
        if (position > step + 1.0f)
            break;
    }

    if (_config.snapToCells)
        _report = Report::eArmed;
    if (const DT_Cell* nearest = nearestCell()) {
        _state = State::eJumping;
        // The factor 1 covers the whole distance in one frame. Even at zero speed the jump is
        // useful, as it makes the next update run and fill both sides.
        _speed = getSpeedForAlign(nearest->_virtualPosition, _config.alignmentPoint, 1.0f);
        if (_report == Report::eArmed)
            reportAligned(nearest->_index);
    }
    _loaded = true;
}

void DynamicTable::updateCurrentView()
{
    // Visible cells are kept in order of arrival, but the layout below starts from the front one
    // and needs it to have the lowest index. Indices must already match the changed data, since
    // each cell is measured by its own.
    _cells.sortByIndex();
    _loaded = false;
    const float oldViewLength = _viewLength;
    startOver();
    shrinkViewToCells(0);

    if (!_cells.visible().empty()) {
        // Scales the first position to the new view length: 0.5 in a view of 400 becomes 0.25 in a
        // view of 800. The others follow step by step, which closes gaps left by removed cells.
        float position = ratio(_cells.visible().front()->_virtualPosition * oldViewLength, _viewLength);
        for (DT_Cell* cell : _cells.visible()) {
            place(cell, lengthOfCell(cell->_index), position);
            position += cell->_step;
        }
    }

    findEdgeCells();
    _speed = 0.0f;
    // Coasting at zero speed gives the next update a chance to fill both sides, to pull back
    // content that now lies beyond an end, or to snap if a report is armed.
    _state = State::eCoasting;
    _loaded = true;
}

void DynamicTable::startOver()
{
    _count = std::max(0L, _dataSource->dynamicTablenumberOfCells(this));
    _viewLength = along(_config.direction, getContentSize());
    _singleCellPad = 0.0f;
    _first = _last = {};
}

/// Cells that do not fill a plain list get a view of their own length, so that they have nowhere to scroll to.
void DynamicTable::shrinkViewToCells(long start)
{
    // A snapping list, or one aligned elsewhere than at the start, must keep its full view so that
    // its end cells can still reach the alignment point.
    if (_count == 0 || _config.snapToCells || _config.alignmentPoint != 0.0f)
        return;

    float total = 0.0f;
    float longest = 0.0f;
    long index = start;
    do {
        const float length = lengthOfCell(index);
        total += length;
        longest = std::max(longest, length);
    } while (++index < _count && total < _viewLength);
    // Two cells of 100 in a view of 500 give a view of 200 and a step of 1. They stand at 0 and 1,
    // so the first is at the start and the last at the end.
    _viewLength = std::min(total, _viewLength);

    // A lone cell at 0 must satisfy the end test as well, which expects 1; the pad supplies the
    // difference.
    if (_count == 1)
        _singleCellPad = 1.0f;
    // Virtual positions are shares of the room beside a cell, so there must be some.
    if (_viewLength <= longest)
        _viewLength = 2 * longest;
}

float DynamicTable::lengthOfCell(long index)
{
    return along(_config.direction, _dataSource->dynamicTableCellSizeForIndex(this, index));
}

DT_Cell* DynamicTable::addCell(long index, float position)
{
    const float length = lengthOfCell(index);
    DT_Cell* cell = _dataSource->dynamicTableCellAtIndex(this, index);
    // The index is set before place(), whose update method may read it, and the edge records
    // follow place() because they copy the position and step it sets. The data source must return
    // a cell, not null.
    cell->_index = index;
    place(cell, length, position);
    updateEdgeCellsOptim(cell);
    _cells.show(*this, cell);
    return cell;
}

void DynamicTable::removeCell(DT_Cell* cell)
{
    // The delegate hears first, while the cell still has its index; recycling resets it. The edge
    // records are left alone, so a caller that goes on scrolling has to refresh them.
    _delegate->onDynamicTableCellWillRecycle(this, cell);
    _cells.recycle(*this, cell);
}

void DynamicTable::place(DT_Cell* cell, float length, float position)
{
    // Size and step come before the position, because the sight test needs the step and the update
    // method may need the size.
    cell->_relativeSize = ratio(length, _viewLength);
    cell->_step = stepOf(length);
    setVirtualPosition(cell, position);
}

void DynamicTable::setVirtualPosition(DT_Cell* cell, float position)
{
    cell->_virtualPosition = position;
    // At one step outside the range a cell just touches the view's edge from outside. With a view
    // of 500 and a cell of 100, position -0.25 puts the centre at 50 - 0.25 * 400 = -50 and the
    // trailing edge at 0.
    cell->_inSight = position >= -cell->_step && position <= 1.0f + cell->_step;
    _updateMethod(this, cell);
}

void DynamicTable::updateEdgeCellsOptim(const DT_Cell* cell)
{
    const EdgeCell placed{cell->_index, cell->_virtualPosition, cell->_step};
    // Equality counts too, so that moving the edge cell refreshes its own record. The records only
    // ever widen here; findEdgeCells() narrows them again.
    if (_first.index == kNoIndex || placed.index <= _first.index)
        _first = placed;
    if (_last.index == kNoIndex || placed.index >= _last.index)
        _last = placed;
}

void DynamicTable::findEdgeCells()
{
    _first = _last = {};
    for (const DT_Cell* cell : _cells.visible())
        updateEdgeCellsOptim(cell);
}

float DynamicTable::getVirtualPositionFromCell(const DT_Cell* cell) const
{
    const float length = _viewLength * cell->_relativeSize;
    // Position 0 puts the centre half a length from the start, and 1 half a length from the end.
    // Adding one step, length / (view - length), moves the centre by exactly one length.
    return length / 2 + cell->_virtualPosition * (_viewLength - length);
}

float DynamicTable::getCellVirtualProgressForIndex(long index)
{
    if (const DT_Cell* cell = _cells.find(index))
        return cell->_virtualPosition;
    if (_cells.visible().empty())
        return _config.alignmentPoint;

    const auto [lowest, highest] =
        std::ranges::minmax(_cells.visible(), {}, [](const DT_Cell* cell) { return cell->_index; });
    // Walks outwards from the nearer edge of the visible cells, measuring each cell on the way. If
    // the highest is index 5 at 1.0 and steps are 0.25, index 8 gets 1.75. An index outside the
    // data stops at the first or last cell.
    float position = (index > highest->_index ? highest : lowest)->_virtualPosition;
    for (long i = highest->_index + 1; i <= std::min(index, _count - 1); ++i)
        position += stepOf(lengthOfCell(i));
    for (long i = lowest->_index - 1; i >= std::max(index, 0L); --i)
        position -= stepOf(lengthOfCell(i));
    return position;
}

DT_Cell* DynamicTable::nearestCell() const
{
    DT_Cell* nearest = nullptr;
    float best = 1.0f;
    for (DT_Cell* cell : _cells.visible()) {
        // Cells more than 1 away from the alignment point are ignored, so the result can be null
        // even with cells visible. On a tie the later one in the list wins.
        if (const float distance = std::abs(cell->_virtualPosition - _config.alignmentPoint); distance <= best) {
            best = distance;
            nearest = cell;
        }
    }
    return nearest;
}

long DynamicTable::getIndex(E_DYNAMIC_TABLE_ALIGN kind, long index, bool skipVisible, bool stayAtEnds) const
{
    if (_count == 0)
        return kNoIndex;

    const long atEnd = stayAtEnds ? index : kNoIndex;
    long result = kNoIndex;
    switch (kind) {
    // With five cells, the next after index 4 is 4 itself if stayAtEnds is set, and kNoIndex
    // otherwise.
    case E_DYNAMIC_TABLE_ALIGN::eNext: result = index == _count - 1 ? atEnd : index + 1; break;
    case E_DYNAMIC_TABLE_ALIGN::eNearest: result = index; break;
    case E_DYNAMIC_TABLE_ALIGN::ePrevious: result = index == 0 ? atEnd : index - 1; break;
    }
    return skipVisible && _cells.find(result) ? kNoIndex : result;
}

float DynamicTable::getSpeedForAlign(float from, float to, float factor) const
{
    return -fingerToAxis(_config.direction, _viewLength * (from - to) * factor);
}

void DynamicTable::alignToCell(E_DYNAMIC_TABLE_ALIGN kind, bool animated, bool stayAtEnds)
{
    alignToCellInternal(kind, animated, stayAtEnds, /*report=*/false);
}

void DynamicTable::alignToCellInternal(E_DYNAMIC_TABLE_ALIGN kind, bool animated, bool stayAtEnds, bool report)
{
    const DT_Cell* nearest = nearestCell();
    if (!nearest)
        return;
    if (const long target = getIndex(kind, nearest->_index, /*skipVisible=*/false, stayAtEnds); target != kNoIndex)
        alignToCellInternal(target, animated, report);
}

void DynamicTable::alignToCellInternal(long index, bool animated, bool report)
{
    // A snap sets the speed inside updateSpeed(), so its first move is undamped. A call from
    // outside meets the friction in the next update before any cell moves, hence the larger share.
    _speed = getSpeedForAlign(getCellVirtualProgressForIndex(index), _config.alignmentPoint,
                              report ? kGlideShare : kFullGlideShare);
    _state = animated ? State::eAligning : State::eJumping;
    if (!animated)
        _speed *= kJumpFactor;

    // An alignment asked for from outside arms the report. Once its glide has slowed to coasting,
    // coast() snaps, and that second call, with report set, announces the index.
    if (animated && !report) {
        _report = Report::eArmed;
        _pendingIndex = kNoIndex;
    }
    if (!report || _report != Report::eArmed)
        return;

    if (_config.reportAtOnce || !animated) {
        reportAligned(index);
    } else {
        _report = Report::eWhenAtRest;
        _pendingIndex = index;
    }
}

void DynamicTable::reportAligned(long index)
{
    _delegate->onDynamicTableAutoAlignIndexChanged(this, index);
    _report = Report::eNothing;
    _pendingIndex = kNoIndex;
}

void DynamicTable::update(float)
{
    if (_state == State::eRest || _count == 0)
        return;

    // The resistance is worked out first because it may damp the speed that updateSpeed() goes on
    // to change. The step is taken after both, so the cells move by the final speed.
    updateSpeed(resistBeyondEnds());
    const float step = frameStep();
    moveCells(step);

    // Leaving cells are removed only after the move, as removal would upset the loop over the
    // visible cells, and before filling, so that the data source can dequeue them for the new
    // places.
    const auto leavingCells = std::exchange(_leavingCells, {});
    for (DT_Cell* cell : leavingCells)
        removeCell(cell);
    if (step <= 0.0f)
        fillEnd();
    if (step >= 0.0f)
        fillStart();
    // This must come after filling. If every cell left in one fast frame, the old records are all
    // that tells the fill where to go on.
    if (!leavingCells.empty())
        findEdgeCells();
}

float DynamicTable::frameStep() const
{
    return ratio(fingerToAxis(_config.direction, _speed), _viewLength);
}

/// Damps a drag or a fling that leads further beyond an end, and gives the state that would brake it there.
std::optional<DynamicTable::State> DynamicTable::resistBeyondEnds()
{
    if (_state != State::eDragging && _state != State::eCoasting)
        return std::nullopt;

    const auto resist = [this](float beyond, State braking) {
        // Keeps the division below valid for a limit of zero, where any overshoot then stops the
        // motion. With a limit of 0.4, an overshoot of 0.1 leaves 0.75 of the speed.
        const float limit = std::max(_config.overscrollLimit, std::numeric_limits<float>::min());
        const float damping = std::clamp(1.0f - beyond / limit, 0.0f, 1.0f);
        _speed *= damping;
        return damping < kUndamped ? std::optional(braking) : std::nullopt;
    };

    const float step = frameStep();
    const float start = _config.alignmentPoint;
    const float end = 1.0f - _config.alignmentPoint;
    if (_first.index == 0 && step >= 0.0f && _first.position + step > start)
        return resist(_first.position - start, State::eBrakingAtStart);
    if (_last.index == _count - 1 && step <= 0.0f && _last.position + step < end)
        return resist(end - (_last.position + _singleCellPad), State::eBrakingAtEnd);
    return std::nullopt;
}

void DynamicTable::updateSpeed(std::optional<State> bounce)
{
    switch (_state) {
    case State::eCoasting:
        // An armed report takes precedence over the bounce, since the snap that follows brings a
        // cell to the alignment point anyway.
        if (bounce && _report != Report::eArmed)
            _state = *bounce;
        else
            coast();
        break;
    case State::eBrakingAtStart: brake(_first.position, _config.alignmentPoint); break;
    case State::eBrakingAtEnd: brake(_last.position + _singleCellPad, 1.0f - _config.alignmentPoint); break;
    case State::eAligning:
        // Each frame covers a fixed share of the one before, which is why a glide starts with a
        // share of its distance.
        _speed *= kCoastFriction;
        if (atMost(_speed, kRestSpeed))
            _state = State::eCoasting;
        break;
    case State::eRest:
    case State::eDragging:
    // The speed stays set, so the cells still move in this frame and then stop. A drag therefore
    // needs a new touch move for each further step, and a resting finger holds the content still.
    case State::eJumping: _state = State::eRest; break;
    }
}

void DynamicTable::coast()
{
    _speed *= kCoastFriction;
    if (_report == Report::eArmed && atMost(_speed, kSnapSpeed)) {
        snap();
    } else if (atMost(_speed, kRestSpeed)) {
        if (_report == Report::eWhenAtRest)
            reportAligned(_pendingIndex);
        _state = State::eRest;
    }
}

void DynamicTable::brake(float edgePosition, float target)
{
    // The overshoot first slows down in its own direction; only then does the speed turn towards
    // the target, as a glide.
    _speed *= kBrakeFriction;
    if (!atMost(_speed, kBrakedSpeed))
        return;
    _speed = getSpeedForAlign(edgePosition, target, kGlideShare);
    _state = State::eAligning;
}

void DynamicTable::snap()
{
    auto kind = E_DYNAMIC_TABLE_ALIGN::eNearest;
    // A fast enough motion goes on to the neighbour in its direction. A negative step moves the
    // content towards the start and so brings up the next cell.
    if (std::abs(_speed) >= kFlickSpeed)
        kind = frameStep() < 0.0f ? E_DYNAMIC_TABLE_ALIGN::eNext : E_DYNAMIC_TABLE_ALIGN::ePrevious;
    alignToCellInternal(kind, /*animated=*/true, /*stayAtEnds=*/true, /*report=*/true);
}

void DynamicTable::moveCells(float step)
{
    // The update method runs inside this loop, so it must not add or remove cells.
    for (DT_Cell* cell : _cells.visible()) {
        setVirtualPosition(cell, cell->_virtualPosition + step);
        updateEdgeCellsOptim(cell);

        // An end of the list stays when it is the only cell left, for the bounce to bring back.
        const bool isEndOfList = cell->_index == 0 || cell->_index == _count - 1;
        const bool isOnlyOneLeft = _leavingCells.size() + 1 >= _cells.visible().size();
        if (!cell->_inSight && !(isEndOfList && isOnlyOneLeft))
            _leavingCells.emplace_back(cell);
    }
}

void DynamicTable::fillEnd()
{
    while (_last.position < 1.0f && _last.index < _count - 1 && !_cells.find(_last.index + 1))
        addCell(_last.index + 1, std::max(_last.position + _last.step, -_last.step));
}

void DynamicTable::fillStart()
{
    // Mirrors fillEnd(): new cells go in before the first, no further out than one step beyond the
    // end.
    while (_first.position > 0.0f && _first.index > 0 && !_cells.find(_first.index - 1))
        addCell(_first.index - 1, std::min(_first.position - _first.step, _first.step + 1.0f));
}

bool DynamicTable::onTouchBegan(Touch* touch, Event*)
{
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    const Rect touchArea(-_config.touchMargin.center(), getContentSize() + _config.touchMargin);
    if (!touchEnabled || !isVisible() || !touchArea.contains(point))
        return false;

    _delegate->onDynamicTableTouchBegan(this);
    // A touch stops any motion at once, but only after it has passed the area test; a rejected
    // touch leaves the table moving.
    _state = State::eRest;
    _speed = 0.0f;

    _highlighted = CellPool<DT_Cell>::findFrontmost(
        *this, [point](const DT_Cell& cell) { return cell.getBoundingBox().contains(point); });
    if (const RefPtr<DT_Cell> cell = _highlighted) {
        _delegate->onDynamicTableCellHighlight(this, cell);
        cell->onCellHighlight(cell->convertToNodeSpace(touch->getLocation()));
        _highlightedCenter = getVirtualPositionFromCell(cell);
    }
    return true;
}

void DynamicTable::onTouchMoved(Touch* touch, Event*)
{
    _speed = along(_config.direction, touch->getDelta());
    // Measures how far the cell has moved, not the finger, so a finger sliding across the axis
    // keeps the highlight and can still end in a tap.
    if (_highlighted && std::abs(getVirtualPositionFromCell(_highlighted) - _highlightedCenter) >= kTapSlop) {
        const RefPtr<DT_Cell> cell = std::exchange(_highlighted, nullptr);
        _delegate->onDynamicTableCellUnhighlight(this, cell);
        cell->onCellUnHighlight(cell->convertToNodeSpace(touch->getLocation()));
    }
    _state = State::eDragging;
}

void DynamicTable::proccessTouchEnd(bool ended, Touch* touch)
{
    _delegate->onDynamicTableTouchEnded(this);
    // Clears the member before the callbacks run, while the local reference keeps the cell alive
    // even if one of them removes it.
    if (const RefPtr<DT_Cell> cell = std::exchange(_highlighted, nullptr)) {
        _delegate->onDynamicTableCellTouched(this, cell);
        _delegate->onDynamicTableCellUnhighlight(this, cell);
        const Vec2 point = cell->convertToNodeSpace(touch->getLocation());
        if (ended)
            cell->onCellSelected(point);
        cell->onCellUnHighlight(point);
    }

    // Coasting is set even without a drag, so that the next update can bounce or snap. A slow
    // release counts as no fling, and a snapping table then settles on the nearest cell.
    _state = State::eCoasting;
    if (atMost(_speed, kFlickSpeed))
        _speed = 0.0f;
    // Reporting clears this, so each release has to arm it again.
    if (_config.snapToCells)
        _report = Report::eArmed;
}

} // namespace game
