#pragma once

#include "core/enums/LayoutEnums.h"
#include "gui/scrolling/CarouselProgressBar.h"
#include "gui/scrolling/ScissorNode.h"

#include <span>
#include <vector>

namespace engine {
class Event;
class Touch;
} // namespace engine

namespace game {

class ScrollZoomLayer;

/// The ends beyond which the content can be pulled.
enum class E_BOUNCING_MASK : int {
    eNone = 1, ///< No rubber band at all: content that leaves its bounds is put straight back.
    eTop = 2,
    eBottom = 8,
    eVertical = eTop | eBottom,
    eAll = 30,
};

enum class E_SCROLL_TYPE : int { eRest, eCoasting, eDragging, eBraking, eMovingToTarget };

/// Hears of the moves of a scroll-and-zoom layer, and of the start and end of its touches.
class IScrollZoomLayerDelegate {
public:
    virtual ~IScrollZoomLayerDelegate() = default;

    /// Only moves to a virtual y below 0 are reported.
    virtual void onScrollZoomLayerDidScroll(ScrollZoomLayer* layer, const engine::Vec2& position) = 0;
    virtual void onScrollZoomTouchStart() {}
    virtual void onScrollZoomTouchEnd() {}
};

/// A window onto larger content, which can be dragged, flung and pinched. The virtual position is that of the content's
/// bottom-left corner: 0 with its lower end in view, and negative as the view climbs.
class ScrollZoomLayer : public ScissorNode {
public:
    using Touches = std::vector<engine::Touch*>;

    static ScrollZoomLayer* create(IScrollZoomLayerDelegate* delegate);
    bool init(IScrollZoomLayerDelegate* delegate);

    // The content: children go into an inner container.
    using ScissorNode::addChild;
    void addChild(engine::Node* child, int localZOrder, int tag) override;
    void removeAllChildrenWithCleanup(bool cleanup);
    engine::Node* getContainer() const { return _container; }
    void setVirtualSize(const engine::Size& size);
    const engine::Size& getVirtualSize() const { return _virtualSize; }

    // Where the content is. "Real" positions are the container's; they differ once a pinch has moved its anchor.
    void setVirtualPosition(const engine::Vec2& position, bool animated);
    engine::Vec2 getVirtualPosition() const;
    void setContainerPosition(const engine::Vec2& position);
    engine::Vec2 getPosReal(const engine::Vec2& virtualPosition) const { return virtualPosition + anchorOffset(); }
    engine::Vec2 getPosVirtual(const engine::Vec2& position) const { return position - anchorOffset(); }
    /// Gives the nearest allowed virtual position in `bounded`, and whether the real `position` was allowed.
    bool getPosInBounds(const engine::Vec2& position, engine::Vec2& bounded) const;

    // Settings. The layer ignores touches until it is made active.
    bool getIsActive() const { return _active; }
    void setIsActive(bool active) { _active = active; }
    bool getIsZoomEnabled() const { return _zoomEnabled; }
    void setIsZoomEnabled(bool enabled) { _zoomEnabled = enabled; }
    /// This, not the zoom switch, is what allows a pinch.
    bool getMultitouchEnabled() const { return _multitouch; }
    void setMultitouchEnabled(bool enabled) { _multitouch = enabled; }
    E_BOUNCING_MASK getBouncing() const { return _bouncing; }
    void setBouncing(E_BOUNCING_MASK mask) { _bouncing = mask; }
    float getZoomMin() const { return _zoomMin; }
    void setZoomMin(float scale) { _zoomMin = scale; }
    float getZoomMax() const { return _zoomMax; }
    void setZoomMax(float scale) { _zoomMax = scale; }
    E_SCROLL_DIRECTION getScrollDirection() const { return _direction; }
    void setScrollDirection(E_SCROLL_DIRECTION direction) { _direction = direction; }
    void setProgressType(const S_CAROUSEL_PROGRESS_DEF& definition);
    void setProgressVisible(bool visible);

    // Motion.
    void setScrollType(E_SCROLL_TYPE type) { _scrollType = type; }
    /// Keeps only the components along which the layer scrolls.
    void updateSpeed(const engine::Vec2& speed);
    void solveTouchEndTresholdSpeed();
    void update(float deltaSeconds) override;

    // An owner that routes touches itself calls removeEventListeners() and then these.
    void onTouchesBegan(const Touches& touches, engine::Event* event);
    void onTouchesMoved(const Touches& touches, engine::Event* event);
    void onTouchesEnded(const Touches& touches, engine::Event* event) { solveTouchEnd(touches, event); }
    void onTouchesCancelled(const Touches& touches, engine::Event* event) { solveTouchEnd(touches, event); }
    void solveTouchEnd(const Touches& touches, engine::Event* event);
    void updateScale(bool pinchStart);

private:
    struct Finger {
        static constexpr int kNone = -1;

        int id = kNone;
        engine::Vec2 location;
    };

    std::span<engine::Touch* const> handledTouches(const Touches& touches) const;
    void anchorAt(const engine::Vec2& worldPoint);
    engine::Vec2 anchorOffset() const;

    bool bounces(E_BOUNCING_MASK end) const;
    engine::Vec2 stopAtHardEnds(engine::Vec2 position) const;
    engine::Vec2 resist(const engine::Vec2& position, const engine::Vec2& bounded) const;
    void slowDown(bool inside);

    bool _active = false;
    bool _zoomEnabled = false;
    bool _multitouch = false;
    E_BOUNCING_MASK _bouncing = E_BOUNCING_MASK::eAll;
    float _zoomMin = 0.5f;
    float _zoomMax = 2.0f;
    E_SCROLL_DIRECTION _direction = E_SCROLL_DIRECTION::eBoth;
    IScrollZoomLayerDelegate* _delegate = nullptr;

    engine::Size _virtualSize;
    engine::RefPtr<engine::Node> _container;
    engine::RefPtr<CarouselProgressBar> _progressBar;

    E_SCROLL_TYPE _scrollType = E_SCROLL_TYPE::eRest;
    engine::Vec2 _speed;
    bool _touchInside = false;
    bool _pinchStarted = false;
    Finger _first;
    Finger _second;
    float _lastPinchDistance = 0.0f;
};

} // namespace game
