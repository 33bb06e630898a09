/*
 * Moves a strip of cells along one axis and reuses cells as they leave the view. reloadData()
 * measures the content and places the first cells; after that each update settles the speed, moves
 * the cells, recycles those that left and fills the gaps. Touches and alignment calls move nothing
 * themselves: they set the state, speed or target for the next update. A cell stores its progress
 * through the view, not its position, so the view ends and the cell's length must be set before it
 * is placed.
 */
#include "gui/scrolling/Carousel.h"

#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace game {

using namespace engine;
using namespace scrolling;

namespace {

constexpr int kProgressBarZOrder = 1000;
/// An alignment is over this close to its target, in points.
constexpr float kAlignedDistance = 0.1f;
// How far through the aligned item the middle of the view must be for a neighbour to take over.
constexpr float kNextItemShare = 0.65f;
constexpr float kPreviousItemShare = 0.35f;

float toUnit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

void CarouselAnimBasic::updateCell(CarouselCell* cell, Carousel* carousel)
{
    placeFlat(*cell, *carousel, carousel->getDirection(), carousel->getVirtualPositionFromCell(cell));
}

void CarouselAnimCarousel::updateCell(CarouselCell* cell, Carousel* carousel)
{
    placeOnWheel(*cell, *carousel, carousel->getDirection(),
                 {carousel->getVirtualPositionFromCell(cell), cell->getProgress(), carousel->getViewLength(),
                  carousel->getVisibleCells().size()});
}

Carousel* Carousel::create(ICarouselDelegate* delegate, ICarouselDataSource* dataSource, E_CAROUSEL_TYPE type,
                           E_SCROLL_DIRECTION direction)
{
    return makeWith<Carousel>(&Carousel::initCarousel, delegate, dataSource, type, direction);
}

bool Carousel::initCarousel(ICarouselDelegate* delegate, ICarouselDataSource* dataSource, E_CAROUSEL_TYPE type,
                            E_SCROLL_DIRECTION direction)
{
    _delegate = delegate;
    _dataSource = dataSource;
    _type = type;
    _direction = direction;

    addEventListener(TouchListener::createFor(this));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    _progressBar = CarouselProgressBar::createWithDirection(direction);
    addChild(_progressBar, kProgressBarZOrder);
    return true;
}

void Carousel::setEnabled(bool enabled)
{
    _enabled = enabled;
    for (CarouselCell* cell : _cells.visible())
        cell->setCellEnabled(enabled);
}

void Carousel::setDirection(E_SCROLL_DIRECTION direction)
{
    if (std::exchange(_direction, direction) != direction && _loaded)
        reloadData();
}

void Carousel::setContentSize(const Size& size)
{
    ScissorNode::setContentSize(size);
    if (_loaded)
        reloadData();
}

void Carousel::setAnimationType(Animator animator)
{
    _animator = std::move(animator);
    if (_loaded)
        updatePositions();
}

void Carousel::setProgressType(const S_CAROUSEL_PROGRESS_DEF& definition)
{
    _progressBar->setProgressDef(definition);
    if (_loaded)
        updateProgress();
}

Rect Carousel::getViewRect() const
{
    Rect view = ScissorNode::getViewRect();
    if (_direction == E_SCROLL_DIRECTION::eHorizontal) {
        const float windowHeight = Director::getInstance()->getWinSize().height;
        view.origin.y -= (windowHeight - view.size.height) / 2;
        view.size.height = windowHeight;
    }
    return view;
}

// Starts again from offset 0 and with the full view, which fitViewToCells() may have shortened.
// The old cells are recycled first, so that the data source can take them from dequeueCell().
void Carousel::reloadData()
{
    _loaded = false;
    while (!_cells.visible().empty())
        moveCellOutOfSight(_cells.visible().front());

    _first = _last = {};
    _scrollOffset = 0.0f;
    _viewStart = 0.0f;
    _viewEnd = along(_direction, getContentSize());
    measureContent();

    if (_count > 0) {
        addFirstCells();
        if (!_scrollable)
            fitViewToCells();
    }
    _loaded = true;
}

float Carousel::lengthOfCell(long index)
{
    return along(_direction, _dataSource->carouselCellSizeForIndex(this, index));
}

void Carousel::measureContent()
{
    _count = _dataSource->numberOfCellsInCarousel(this);
    _contentLength = 0.0f;
    for (long index = 0; index < _count; ++index)
        _contentLength += lengthOfCell(index);

    // The size goes first, because the bar compares its own length with the content length when it
    // is rebuilt.
    _progressBar->setContentSize(getContentSize());
    if (_progressBar->showsDots())
        _progressBar->setProgressCount(_count);
    else
        _progressBar->setProgressContinuousSize(_contentLength);
}

// Lays cells from the view start until one reaches the view end. In a view of 300, four cells of
// 100 are scrollable: the third reaches the end and one is left over. With just three, a list
// still scrolls, but an endless strip has no spare cell to bring in.
void Carousel::addFirstCells()
{
    _scrollable = false;
    float edge = _viewStart;
    for (long index = 0; index < _count; ++index) {
        edge += addCell(index, edge, /*before=*/false)->getLength();
        if (edge >= _viewEnd) {
            _scrollable = index < _count - 1 || !isEndless();
            return;
        }
    }
}

// For a list the view shrinks to the strip itself. Otherwise three cells of 100 in a length of 500
// give a half view of (250 - 50) / 2 = 100: the view runs from 150 to 350, and the two cells kept
// stand at 200 and 300.
void Carousel::fitViewToCells()
{
    if (_type == E_CAROUSEL_TYPE::eList) {
        _viewStart = _first.start();
        _viewEnd = _last.end();
    } else {
        // The view is one cell shorter than the strip, which leaves a cell to come in at either end.
        float halfView = (_last.center - _first.center) / 2;
        if (_cells.visible().size() == 1)
            halfView += _first.length / 2;
        else
            moveCellOutOfSight(_cells.visible().back());

        const float middle = along(_direction, getContentSize()) / 2;
        _viewStart = middle - halfView;
        _viewEnd = middle + halfView;
    }

    // The progress of the cells was worked out for the old view, so they are placed afresh.
    float edge = _viewStart;
    for (CarouselCell* cell : _cells.visible()) {
        setVirtualPositionAndAnimationToCell(cell, edge + cell->getLength() / 2);
        edge += cell->getLength();
    }
    updateEdges();
}

CarouselCell* Carousel::addCell(long index, float edge, bool before)
{
    const float length = lengthOfCell(index);
    CarouselCell* cell = _dataSource->carouselCellAtIndex(this, index);
    cell->_index = index;
    cell->_length = length;

    // The side tells which end the cell is at; its index does not, where an endless strip wraps round.
    const EdgeCell placed{index, before ? edge - length / 2 : edge + length / 2, length};
    if (before || !_first.exists())
        _first = placed;
    if (!before || !_last.exists())
        _last = placed;

    setVirtualPositionAndAnimationToCell(cell, placed.center);
    _cells.show(*this, cell);
    return cell;
}

// The delegate hears of the cell before it is recycled. The index of an edge cell is remembered
// for getNextIndex() and getPreviousIndex(), which go on from it when given kNoIndex.
void Carousel::moveCellOutOfSight(CarouselCell* cell)
{
    if (_delegate)
        _delegate->carouselCellWillRecycle(this, cell);
    if (cell->getIndex() == _first.index)
        _previousFirstIndex = _first.index;
    if (cell->getIndex() == _last.index)
        _previousLastIndex = _last.index;
    _cells.recycle(*this, cell);
}

// Progress runs over the view plus one cell length. In a view from 0 to 300, a cell of 100 centred
// at 50 has (50 + 50) / 400 = 0.25. Clamping loses how far outside a cell lies, so a list that
// keeps all its cells goes without it and can find them again.
void Carousel::setVirtualPositionAndAnimationToCell(CarouselCell* cell, float center)
{
    const float progress = ratio(center - (_viewStart - cell->_length / 2), cell->_length + getViewLength());
    cell->_progress = keepsAllCells() ? progress : toUnit(progress);
    _animator(cell, this);
}

// The inverse: 0.25 in that view gives 0.25 * 400 - 50 = 50. A clamped cell reads back just
// outside, at -50 or 350.
float Carousel::getVirtualPositionFromCell(const CarouselCell* cell) const
{
    return _viewStart + cell->_progress * (getViewLength() + cell->_length) - cell->_length / 2;
}

void Carousel::updateEdges()
{
    _first = _last = {};
    for (const CarouselCell* cell : _cells.visible()) {
        const EdgeCell placed{cell->_index, getVirtualPositionFromCell(cell), cell->_length};
        if (!_first.exists() || placed.center < _first.center)
            _first = placed;
        if (!_last.exists() || placed.center > _last.center)
            _last = placed;
    }
}

// The empty strip is ruled out before the remainder, which would divide by zero. In an endless
// strip of 5, index 4 leads to 5 % 5 = 0. Refusing a cell already in sight also ends fillEnd()
// when the whole strip is showing.
long Carousel::getNextIndex(long index) const
{
    const long next = (index == kNoIndex ? _previousLastIndex : index) + 1;
    if (_count == 0 || (next >= _count && !isEndless()))
        return kNoIndex;
    return cellAtIndex(next % _count) ? kNoIndex : next % _count;
}

long Carousel::getPreviousIndex(long index) const
{
    const long from = index == kNoIndex ? _previousFirstIndex : index;
    if (_count == 0 || (from <= 0 && !isEndless()))
        return kNoIndex;
    const long previous = from > 0 ? from - 1 : _count - 1;
    return cellAtIndex(previous) ? kNoIndex : previous;
}

// Ten items of 100, an offset of 170 and a view of 200 put item 2.7 in the middle. If item 2 is
// the aligned one, its share of 0.7 is over kNextItemShare, so item 3 takes over; at 2.2 it would
// be item 1. The target offset counts the items as equally long: item 3 aims at 300.
void Carousel::alignToIndex(long index)
{
    const auto count = static_cast<float>(_count);
    const float itemInMiddle = count * toUnit(ratio(_scrollOffset + getViewLength() / 2, _contentLength));

    long target = index == kNoIndex ? static_cast<long>(itemInMiddle) : index;
    if (target == _alignedIndex) {
        const float share = itemInMiddle - static_cast<float>(target);
        if (share > kNextItemShare)
            ++target;
        else if (share < kPreviousItemShare)
            --target;
    }
    // A neighbour may lie past either end. An empty strip gives 0, not -1.
    target = std::max(0L, std::min(target, _count - 1));

    _state = State::eAligning;
    _targetOffset = ratio(static_cast<float>(target) * _contentLength, count);
    if (std::exchange(_alignedIndex, target) != target)
        _delegate->carouselAutoAlignIndexChanged(target);
}

void Carousel::alignToItem(E_CAROUSEL_AUTOSCROLL kind)
{
    switch (kind) {
    case E_CAROUSEL_AUTOSCROLL::eNil:
    case E_CAROUSEL_AUTOSCROLL::eNearest: return alignToIndex(kNoIndex);
    case E_CAROUSEL_AUTOSCROLL::eNext: return alignToIndex(_alignedIndex == _count - 1 ? 0 : _alignedIndex + 1);
    // _count lies past the end and is clamped there, so item 0 wraps round to the last one.
    case E_CAROUSEL_AUTOSCROLL::ePrevious: return alignToIndex(_alignedIndex == 0 ? _count : _alignedIndex - 1);
    }
    alignToIndex(_alignedIndex);
}

void Carousel::scrollToPercentage(float percentage)
{
    _targetOffset = toUnit(percentage) * _contentLength;
    _state = State::eAligning;
}

// updateSpeed() puts no friction on this state, so the strip runs until a touch or another motion
// call, though resistBeyondEnds() still damps it.
void Carousel::setScrollingSpeed(float speed)
{
    _speed = speed;
    _state = State::eConstantSpeed;
}

void Carousel::updatePositions()
{
    if (_state == State::eRest || !_first.exists())
        return;

    updateSpeed(resistBeyondEnds());
    const float distance = fingerToAxis(_direction, _speed);
    moveCells(distance);
    _scrollOffset -= distance;
    updateProgress();
    if (keepsAllCells())
        return;

    recycleLeavingCells();
    // Cells moving towards the start open a gap at the end, and the reverse; a standstill checks
    // both ends.
    if (distance <= 0.0f)
        fillEnd();
    if (distance >= 0.0f)
        fillStart();
}

void Carousel::updateProgress()
{
    // A strip as long as the view would divide by zero below, a shorter one by a negative length.
    if (isEndless() || _contentLength <= getViewLength())
        return;
    // The bar gets the raw fraction, from which it shows the overscroll; the delegate gets it
    // clamped to 0 to 1.
    const float fraction = _scrollOffset / (_contentLength - getViewLength());
    _progressBar->setProgressPercentage(fraction);
    _delegate->carouselScrollChanged(toUnit(fraction));
}

/// Damps the speed the more the nearer an end of the strip has come to the middle of the view, and gives how far that
/// end is from where it belongs.
std::optional<float> Carousel::resistBeyondEnds()
{
    std::optional<float> overshoot;
    if (isEndless() || _state == State::eSpringingBack)
        return overshoot;

    // In a view from 0 to 300 the middle is 150. A first cell pulled to start at 30 leaves 120 of
    // room, so the speed drops to 120 / 150 = 0.8 of itself and the overshoot is 30. At the middle
    // nothing is left of the speed.
    const float middle = _viewStart + getViewLength() / 2;
    const auto resist = [&](float roomToMiddle, float beyond) {
        const float damping = toUnit(ratio(roomToMiddle, middle));
        if (_state != State::eBraking)
            _speed *= damping;
        if (damping < kUndamped)
            overshoot = beyond;
    };
    if (_first.index == 0)
        resist(middle - _first.start(), _first.start() - _viewStart);
    if (_last.index == _count - 1)
        resist(_last.end() - middle, _last.end() - _viewEnd);
    return overshoot;
}

// Steps the state before the cells move. Beyond an end, coasting turns into braking, then into a
// push back by a share of the overshoot, then into coasting again, which brakes anew if the strip
// is still out of place.
void Carousel::updateSpeed(std::optional<float> overshoot)
{
    const auto glideThen = [this](State next) {
        _speed *= kCoastFriction;
        if (atMost(_speed, kRestSpeed))
            _state = next;
    };

    switch (_state) {
    case State::eCoasting:
        if (overshoot)
            _state = State::eBraking;
        else
            glideThen(State::eRest);
        break;
    // Each drag event lasts one update: this step still moves by _speed, and a finger that then
    // holds still leaves the strip at rest.
    case State::eDragging: _state = State::eRest; break;
    case State::eBraking:
        _speed *= kBrakeFriction;
        if (atMost(_speed, kBrakedSpeed)) {
            _speed = fingerToAxis(_direction, -overshoot.value_or(0.0f) * kGlideShare);
            _state = State::eSpringingBack;
        }
        break;
    case State::eSpringingBack: glideThen(State::eCoasting); break;
    case State::eAligning:
        _speed = fingerToAxis(_direction, _scrollOffset - _targetOffset) * kGlideShare;
        if (atMost(_scrollOffset - _targetOffset, kAlignedDistance))
            _state = State::eCoasting;
        break;
    case State::eRest:
    case State::eConstantSpeed: break;
    }
}

void Carousel::moveCells(float distance)
{
    // Leaving cells are just collected here, as recycling them would change the list being walked.
    for (CarouselCell* cell : _cells.visible()) {
        const float center = getVirtualPositionFromCell(cell) + distance;
        setVirtualPositionAndAnimationToCell(cell, center);
        if (cell->_index == _first.index)
            _first.center = center;
        if (cell->_index == _last.index)
            _last.center = center;

        // One cell always stays, for the others to be lined up against.
        const bool outOfSight = center + _first.length / 2 < _viewStart || center - _last.length / 2 > _viewEnd;
        if (outOfSight && !keepsAllCells() && _leavingCells.size() + 1 < _cells.visible().size())
            _leavingCells.emplace_back(cell);
    }
}

void Carousel::recycleLeavingCells()
{
    _previousFirstIndex = _previousLastIndex = kNoIndex;
    if (_leavingCells.empty())
        return;
    for (CarouselCell* cell : std::exchange(_leavingCells, {}))
        moveCellOutOfSight(cell);
    updateEdges();
}

// An end exactly on the view's edge counts as a gap: with both at 300, the next cell of 100 is
// added from 300 to 400, ready to come in. addCell() moves _last on, so the loop ends once the
// view is covered.
void Carousel::fillEnd()
{
    for (long next = getNextIndex(_last.index); next != kNoIndex && _last.end() <= _viewEnd; next = getNextIndex(next))
        addCell(next, _last.end(), /*before=*/false);
}

void Carousel::fillStart()
{
    for (long previous = getPreviousIndex(_first.index); previous != kNoIndex && _first.start() >= _viewStart;
         previous = getPreviousIndex(previous))
        addCell(previous, _first.start(), /*before=*/true);
}

bool Carousel::onTouchBegan(Touch* touch, Event*)
{
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!_enabled || !isVisible() || !Rect({}, getContentSize()).contains(point))
        return false;

    _delegate->carouselTouchBegan(this);
    _state = State::eRest;
    _speed = 0.0f;

    // The hit box lies half a cell to the left of and below the cell, which suits cells anchored at their corner.
    _highlighted = CellPool<CarouselCell>::findFrontmost(*this, [point](const CarouselCell& cell) {
        const Rect box = cell.getBoundingBox();
        return Rect(box.origin - box.size.center(), box.size).contains(point);
    });
    if (const RefPtr<CarouselCell> cell = _highlighted) {
        _delegate->carouselCellHighlight(this, cell);
        cell->onCellHighlight();
        _highlightedCenter = getVirtualPositionFromCell(cell);
    }
    return true;
}

void Carousel::onTouchMoved(Touch* touch, Event*)
{
    _speed = along(_direction, touch->getDelta());
    // The movement of the cell counts, not that of the finger; from kTapSlop on, the touch cannot
    // end as a tap.
    if (_highlighted && std::abs(getVirtualPositionFromCell(_highlighted) - _highlightedCenter) >= kTapSlop)
        endHighlight();
    _progressBar->touchStart();
    _state = State::eDragging;
}

void Carousel::onTouchEnded(Touch*, Event*)
{
    _delegate->carouselTouchEnded(this);
    _progressBar->touchStop();
    if (const RefPtr<CarouselCell> cell = std::exchange(_highlighted, nullptr)) {
        _delegate->carouselCellTouched(this, cell);
        _delegate->carouselCellUnhighlight(this, cell);
        cell->onCellSelected();
        cell->onCellUnHighlight();
    }
    coast();
}

void Carousel::onTouchCancelled(Touch*, Event*)
{
    _progressBar->touchStop();
    endHighlight();
    coast();
}

void Carousel::endHighlight()
{
    if (const RefPtr<CarouselCell> cell = std::exchange(_highlighted, nullptr)) {
        _delegate->carouselCellUnhighlight(this, cell);
        cell->onCellUnHighlight();
    }
}

void Carousel::coast()
{
    _state = State::eCoasting;
    // A slow release does not creep on. The state is still eCoasting, not eRest, so that a strip
    // pulled beyond its end springs back.
    if (atMost(_speed, kFlickSpeed))
        _speed = 0.0f;
}

} // namespace game
