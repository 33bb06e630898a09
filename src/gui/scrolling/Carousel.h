#pragma once

#include "gui/scrolling/CarouselCell.h"
#include "gui/scrolling/CarouselProgressBar.h"
#include "gui/scrolling/CellPool.h"
#include "gui/scrolling/ScissorNode.h"

#include <functional>

namespace engine {
class Event;
class Touch;
} // namespace engine

namespace game {

class Carousel;

enum class E_CAROUSEL_TYPE : int {
    eList = 1,         ///< Bounces at both ends; cells that all fit stand from the start.
    eCenteredList = 2, ///< Bounces at both ends; cells that all fit are centred.
    eEndless = 3,      ///< The first cell follows the last.
};

enum class E_CAROUSEL_AUTOSCROLL : int { eNil = 0, eNext = 1, eNearest = 2, ePrevious = 3 };

/// What a carousel tells its owner: taps, highlights, recycled cells, touches and the scrolled share.
class ICarouselDelegate {
public:
    virtual ~ICarouselDelegate() = default;

    /// A tap: the touch ended while the cell was still highlighted.
    virtual void carouselCellTouched(Carousel* carousel, CarouselCell* cell) = 0;
    virtual void carouselCellHighlight(Carousel*, CarouselCell*) {}
    virtual void carouselCellUnhighlight(Carousel*, CarouselCell*) {}
    virtual void carouselCellWillRecycle(Carousel*, CarouselCell*) {}
    virtual void carouselTouchBegan(Carousel*) {}
    /// Not called for a cancelled touch.
    virtual void carouselTouchEnded(Carousel*) {}
    virtual void carouselAutoAlignIndexChanged(long /*index*/) {}
    /// From 0 at the start of the strip to 1 at its end.
    virtual void carouselScrollChanged(float /*fraction*/) {}
};

/// What a carousel asks its owner for: the number of cells, each cell and its size.
class ICarouselDataSource {
public:
    virtual ~ICarouselDataSource() = default;

    virtual engine::Size carouselCellSizeForIndex(Carousel* carousel, long) { return cellSizeForCarousel(carousel); }
    virtual engine::Size cellSizeForCarousel(Carousel* carousel) = 0;
    /// Takes a cell from dequeueCell() before it makes a new one.
    virtual CarouselCell* carouselCellAtIndex(Carousel* carousel, long index) = 0;
    virtual long numberOfCellsInCarousel(Carousel* carousel) = 0;
};

/// Places a cell where its progress says.
struct CarouselAnimBasic {
    static void updateCell(CarouselCell* cell, Carousel* carousel);
};

/// Also shrinks the cells towards the ends and lays the middle ones on top.
struct CarouselAnimCarousel {
    static void updateCell(CarouselCell* cell, Carousel* carousel);
};

/// A scrolling strip that keeps only the cells in sight. Virtual positions are points along the strip, growing to the
/// right or downwards.
class Carousel : public ScissorNode {
public:
    using Animator = std::function<void(CarouselCell*, Carousel*)>;

    /// The delegate and the data source must outlive the carousel's use.
    static Carousel* create(ICarouselDelegate* delegate, ICarouselDataSource* dataSource, E_CAROUSEL_TYPE type,
                            E_SCROLL_DIRECTION direction);
    bool initCarousel(ICarouselDelegate* delegate, ICarouselDataSource* dataSource, E_CAROUSEL_TYPE type,
                      E_SCROLL_DIRECTION direction);

    // Settings. A loaded carousel follows them at once.
    /// A new carousel ignores touches.
    void setEnabled(bool enabled);
    void setDirection(E_SCROLL_DIRECTION direction);
    E_SCROLL_DIRECTION getDirection() const { return _direction; }
    void setContentSize(const engine::Size& size) override;
    void setAnimationType(Animator animator);
    void setProgressType(const S_CAROUSEL_PROGRESS_DEF& definition);
    /// A horizontal carousel clips only at its sides.
    engine::Rect getViewRect() const override;

    // Cells.
    void reloadData();
    CarouselCell* dequeueCell() { return _cells.dequeue(); }
    /// Null when that cell is not in sight.
    CarouselCell* cellAtIndex(long index) const { return _cells.find(index); }
    const CellPool<CarouselCell>::Cells& getVisibleCells() const { return _cells.visible(); }
    float getVirtualPositionFromCell(const CarouselCell* cell) const;
    float getViewLength() const { return _viewEnd - _viewStart; }
    /// The neighbour that could come into sight: kNoIndex when there is none or it is in sight already. Given kNoIndex,
    /// they go on from the edge cell that was recycled last.
    long getNextIndex(long index) const;
    long getPreviousIndex(long index) const;

    // Motion.
    /// kNoIndex stands for the item in the middle of the view.
    void alignToIndex(long index);
    void alignToItem(E_CAROUSEL_AUTOSCROLL kind);
    void scrollToPercentage(float percentage);
    void setScrollingSpeed(float speed);
    void update(float /*deltaSeconds*/) override { updatePositions(); }
    void updatePositions();
    void updateProgress();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

private:
    enum class State { eRest, eCoasting, eDragging, eBraking, eSpringingBack, eConstantSpeed, eAligning };

    /// The cell at one end of those in sight.
    struct EdgeCell {
        long index = scrolling::kNoIndex;
        float center = 0.0f;
        float length = 0.0f;

        bool exists() const { return index != scrolling::kNoIndex; }
        float start() const { return center - length / 2; }
        float end() const { return center + length / 2; }
    };

    bool isEndless() const { return _type == E_CAROUSEL_TYPE::eEndless; }
    /// A list that is short enough keeps all its cells, wherever they are pulled.
    bool keepsAllCells() const { return _type == E_CAROUSEL_TYPE::eList && !_scrollable; }
    float lengthOfCell(long index);

    void measureContent();
    void addFirstCells();
    void fitViewToCells();
    CarouselCell* addCell(long index, float edge, bool before);
    void moveCellOutOfSight(CarouselCell* cell);
    void setVirtualPositionAndAnimationToCell(CarouselCell* cell, float center);
    void updateEdges();

    std::optional<float> resistBeyondEnds();
    void updateSpeed(std::optional<float> overshoot);
    void moveCells(float distance);
    void recycleLeavingCells();
    void fillEnd();
    void fillStart();

    void endHighlight();
    void coast();

    Animator _animator = &CarouselAnimBasic::updateCell;
    ICarouselDataSource* _dataSource = nullptr;
    ICarouselDelegate* _delegate = nullptr;
    E_CAROUSEL_TYPE _type = E_CAROUSEL_TYPE::eList;
    E_SCROLL_DIRECTION _direction = E_SCROLL_DIRECTION::eHorizontal;
    engine::RefPtr<CarouselProgressBar> _progressBar;
    bool _loaded = false;
    bool _enabled = false;

    CellPool<CarouselCell> _cells;
    CellPool<CarouselCell>::Cells _leavingCells;
    long _count = 0;
    float _contentLength = 0.0f;
    bool _scrollable = false;
    float _viewStart = 0.0f;
    float _viewEnd = 0.0f;
    EdgeCell _first;
    EdgeCell _last;
    long _previousFirstIndex = scrolling::kNoIndex;
    long _previousLastIndex = scrolling::kNoIndex;

    State _state = State::eRest;
    /// As the finger moves: x for a horizontal strip, y for a vertical one.
    float _speed = 0.0f;
    float _scrollOffset = 0.0f;
    float _targetOffset = 0.0f;
    long _alignedIndex = 0;

    engine::RefPtr<CarouselCell> _highlighted;
    float _highlightedCenter = 0.0f;
};

} // namespace game
