/*
 * Moves a container of content inside a clipping window. Drags, jumps and glides set _speed and
 * _scrollType, and update() takes the step, keeps it within bounds, slows it and feeds the
 * progress bar. Released content coasts; if it leaves its bounds it brakes, then glides back.
 * Bounds are checked on virtual positions while the container is placed by real ones, and the
 * anchor offset, which a pinch changes, converts between them.
 */
#include "gui/scrolling/ScrollZoomLayer.h"

#include "engine/input/EventListener.h"
#include "gui/scrolling/ScrollMotion.h"

#include <algorithm>

namespace game {

using namespace engine;
using namespace scrolling;

namespace {

/// Content smaller than the layer rests against its top and right.
float limit(float position, float smallest)
{
    // A layer of 300 over content of 500 allows -200 to 0. Over content of 200 the smallest
    // position is 100, which wins over 0, so the result is always 100.
    return std::max(smallest, std::min(position, 0.0f));
}

/// Takes back more of a step the further out it leads, and all of it half a layer beyond the bound.
float rubberBand(float position, float bound, float step, float layerLength)
{
    // The position already includes the step. With a bound of 0, a layer of 200, a position of 50
    // and a step of 10, the resistance is 0.5 and the result 45.
    const float resistance = layerLength > 0.0f ? std::min(std::abs(bound - position) / (layerLength / 2), 1.0f) : 1.0f;
    return (position - step) + step * (1.0f - resistance);
}

/// The extra tenth of a point makes up for the tail of the glide that is cut off at rest speed.
float glideSpeed(float distance, float currentSpeed)
{
    // A way of 100 starts at 10.1 and loses a tenth of its speed per frame; the steps down to a
    // speed of 0.1 add up to about 100.
    return distance == 0.0f ? currentSpeed : distance * kGlideShare + std::copysign(kRestSpeed, distance);
}

} // namespace

ScrollZoomLayer* ScrollZoomLayer::create(IScrollZoomLayerDelegate* delegate)
{
    return make<ScrollZoomLayer>(delegate);
}

bool ScrollZoomLayer::init(IScrollZoomLayerDelegate* delegate)
{
    _delegate = delegate;
    setAnchorPoint(kAnchorBottomLeft);

    _container = Node::create();
    _progressBar = CarouselProgressBar::createWithDirection(E_SCROLL_DIRECTION::eVertical);
    // Called on the base class, because this class's own addChild() would put the container into
    // itself.
    ScissorNode::addChild(_container, 0, kNoTag);
    ScissorNode::addChild(_progressBar, 0, kNoTag);

    addEventListener(MultiTouchListener::createFor(this));
    return true;
}

void ScrollZoomLayer::addChild(Node* child, int localZOrder, int tag)
{
    _container->addChild(child, localZOrder, tag);
}

void ScrollZoomLayer::removeAllChildrenWithCleanup(bool cleanup)
{
    _container->removeAllChildren(cleanup);
}

void ScrollZoomLayer::setVirtualSize(const Size& size)
{
    _virtualSize = size;
    _container->setContentSize(size);
    _progressBar->setContentSize(getContentSize());
    if (!_progressBar->showsDots())
        _progressBar->setProgressContinuousSize(size.height);
}

void ScrollZoomLayer::setProgressType(const S_CAROUSEL_PROGRESS_DEF& definition)
{
    _progressBar->setProgressDef(definition);
}

void ScrollZoomLayer::setProgressVisible(bool visible)
{
    _progressBar->setVisible(visible);
}

void ScrollZoomLayer::setVirtualPosition(const Vec2& position, bool animated)
{
    const Vec2 way = getPosReal(position) - _container->getPosition();
    if (animated) {
        _speed = {glideSpeed(way.x, _speed.x), glideSpeed(way.y, _speed.y)};
        _scrollType = E_SCROLL_TYPE::eMovingToTarget;
        return;
    }
    _speed = way;
    // One drag step covers the whole way within this call, so a jump passes through the same
    // bounds and progress code as a finger's move, and then rests.
    _scrollType = E_SCROLL_TYPE::eDragging;
    update(0.0f);
}

Vec2 ScrollZoomLayer::getVirtualPosition() const
{
    return getPosVirtual(_container->getPosition());
}

void ScrollZoomLayer::setContainerPosition(const Vec2& position)
{
    if (position == _container->getPosition())
        return;
    _container->setPosition(position);

    const Vec2 virtualPosition = getVirtualPosition();
    if (_delegate && virtualPosition.y < 0.0f)
        _delegate->onScrollZoomLayerDidScroll(this, virtualPosition);
}

Vec2 ScrollZoomLayer::anchorOffset() const
{
    // With a size of 400, a scale of 2 and an anchor of 0.5 the offset is 400, so the real
    // position 100 is the virtual position -300.
    const Vec2 anchor = _container->getAnchorPoint() * _container->getScale();
    return {anchor.x * _virtualSize.width, anchor.y * _virtualSize.height};
}

bool ScrollZoomLayer::getPosInBounds(const Vec2& position, Vec2& bounded) const
{
    const Size content = _virtualSize * _container->getScale();
    const Vec2 wanted = getPosVirtual(position);
    bounded = {limit(wanted.x, ratio(getContentSize().width, getScale()) - content.width),
               limit(wanted.y, ratio(getContentSize().height, getScale()) - content.height)};
    return bounded == wanted;
}

void ScrollZoomLayer::updateSpeed(const Vec2& speed)
{
    const bool both = _direction == E_SCROLL_DIRECTION::eBoth;
    _speed = {both || _direction == E_SCROLL_DIRECTION::eHorizontal ? speed.x : 0.0f,
              both || _direction == E_SCROLL_DIRECTION::eVertical ? speed.y : 0.0f};
}

void ScrollZoomLayer::solveTouchEndTresholdSpeed()
{
    // Coasting even at speed 0, because the next update() must still find content that was let go
    // outside its bounds and start its way back.
    _scrollType = E_SCROLL_TYPE::eCoasting;
    if (atMost(_speed, kFlickSpeed))
        _speed = {};
}

void ScrollZoomLayer::update(float)
{
    if (_scrollType == E_SCROLL_TYPE::eRest)
        return;

    Vec2 position = stopAtHardEnds(_container->getPosition() + _speed);
    Vec2 bounded;
    const bool inside = getPosInBounds(position, bounded);
    if (!inside)
        position = resist(position, bounded);

    // Read before slowDown(), which may start the braking in this very frame; the turn back then
    // waits for a later one.
    const bool wasBraking = _scrollType == E_SCROLL_TYPE::eBraking;
    slowDown(inside);
    // Must come before the glide below, which measures its way from the container's position.
    setContainerPosition(position);
    if (wasBraking && atMost(_speed, kBrakedSpeed)) {
        setVirtualPosition(bounded, /*animated=*/true);
        return;
    }

    // Content of 500 in a layer of 300 hides 200: position 0 gives 1, -50 gives 0.75, and -200,
    // the top, gives 0.
    if (const float hidden = _virtualSize.height - getContentSize().height; hidden > 0.0f)
        _progressBar->setProgressPercentage(position.y / hidden + 1.0f);
}

bool ScrollZoomLayer::bounces(E_BOUNCING_MASK end) const
{
    return (toInt(_bouncing) & toInt(end)) != 0;
}

Vec2 ScrollZoomLayer::stopAtHardEnds(Vec2 position) const
{
    if (position.y > 0.0f && !bounces(E_BOUNCING_MASK::eBottom))
        position.y = 0.0f;
    else if (!bounces(E_BOUNCING_MASK::eTop))
        position.y = std::max(position.y, getContentSize().height - _virtualSize.height);
    return position;
}

Vec2 ScrollZoomLayer::resist(const Vec2& position, const Vec2& bounded) const
{
    if (_bouncing == E_BOUNCING_MASK::eNone)
        return getPosReal(bounded);
    // A glide back starts outside the bounds, where resistance would take away part of its steps
    // and leave it short of the target.
    if (_scrollType == E_SCROLL_TYPE::eMovingToTarget)
        return position;

    const Vec2 bound = getPosReal(bounded);
    return {rubberBand(position.x, bound.x, _speed.x, getContentSize().width),
            rubberBand(position.y, bound.y, _speed.y, getContentSize().height)};
}

void ScrollZoomLayer::slowDown(bool inside)
{
    switch (_scrollType) {
    case E_SCROLL_TYPE::eCoasting:
        _speed *= kCoastFriction;
        if (!inside)
            _scrollType = E_SCROLL_TYPE::eBraking;
        else if (atMost(_speed, kRestSpeed))
            _scrollType = E_SCROLL_TYPE::eRest;
        break;
    case E_SCROLL_TYPE::eBraking: _speed *= kBrakeFriction; break;
    case E_SCROLL_TYPE::eMovingToTarget:
        _speed *= kCoastFriction;
        // Back to coasting rather than to rest, so that the next frame checks the bounds once
        // more.
        if (atMost(_speed, kRestSpeed))
            _scrollType = E_SCROLL_TYPE::eCoasting;
        break;
    // A drag step is used up at once. Each touch move sets eDragging again, so a finger held still
    // holds the content still.
    case E_SCROLL_TYPE::eDragging:
    case E_SCROLL_TYPE::eRest: _scrollType = E_SCROLL_TYPE::eRest; break;
    }
}

std::span<Touch* const> ScrollZoomLayer::handledTouches(const Touches& touches) const
{
    // Without multitouch the list ends at the first touch whose id is not 0: of the ids 0, 1 it
    // keeps 0, and of 1, 0 nothing.
    const auto ignored = [this](const Touch* touch) { return !_multitouch && touch->getId() != 0; };
    return {touches.begin(), std::ranges::find_if(touches, ignored)};
}

void ScrollZoomLayer::onTouchesBegan(const Touches& touches, Event*)
{
    if (!isVisible() || !_active)
        return;

    _touchInside = true;
    const Rect bounds = getBoundingBox();
    for (const Touch* touch : handledTouches(touches)) {
        if (!bounds.contains(touch->getLocation())) {
            _touchInside = false;
        } else if (_first.id == Finger::kNone) {
            _first = {touch->getId(), touch->getLocation()};
            // Without this, a release with no move in between could coast on at an old speed.
            _speed = {};
        } else if (_second.id == Finger::kNone) {
            _second = {touch->getId(), touch->getLocation()};
            _lastPinchDistance = 0.0f;
            _pinchStarted = false;
        }
    }

    if (_touchInside && _delegate)
        _delegate->onScrollZoomTouchStart();
    _scrollType = E_SCROLL_TYPE::eRest;
}

void ScrollZoomLayer::onTouchesMoved(const Touches& touches, Event*)
{
    if (!isVisible() || !_active || !_touchInside)
        return;

    for (const Touch* touch : handledTouches(touches)) {
        const bool isSecond = touch->getId() == _second.id;
        if (!isSecond && touch->getId() != _first.id)
            continue;
        // The container lives inside the scaled layer: at a layer scale of 2, a finger's 10 points
        // move it by 5.
        updateSpeed({ratio(touch->getDelta().x, getScale()), ratio(touch->getDelta().y, getScale())});
        (isSecond ? _second : _first).location = touch->getLocation();
        // The second finger's first move fixes the anchor and records the distance, so that the
        // scaling below compares with a real distance and not with 0.
        if (isSecond && !std::exchange(_pinchStarted, true))
            updateScale(/*pinchStart=*/true);
    }

    _scrollType = E_SCROLL_TYPE::eDragging;
    if (_pinchStarted)
        updateScale(/*pinchStart=*/false);
    _progressBar->touchStart();
}

void ScrollZoomLayer::solveTouchEnd(const Touches& touches, Event*)
{
    // Visibility and activity are not checked here, so a layer switched off during a touch still
    // lets go of its fingers.
    if (_touchInside && _delegate)
        _delegate->onScrollZoomTouchEnd();

    _pinchStarted = false;
    _lastPinchDistance = 0.0f;
    _progressBar->touchStop();

    for (const Touch* touch : handledTouches(touches)) {
        for (Finger* finger : {&_first, &_second}) {
            if (finger->id == touch->getId()) {
                finger->id = Finger::kNone;
                solveTouchEndTresholdSpeed();
            }
        }
    }
    _touchInside = false;
}

void ScrollZoomLayer::updateScale(bool pinchStart)
{
    if (_first.id == Finger::kNone || _second.id == Finger::kNone)
        return;

    const float distance = _first.location.distance(_second.location);
    if (pinchStart) {
        anchorAt(_first.location.lerp(_second.location, 0.5f));
    } else {
        // In a layer 400 wide, fingers that go from 100 to 140 points apart add 0.1 to the scale.
        const float scale = _container->getScale() + ratio(distance - _lastPinchDistance, getContentSize().width);
        _container->setScale(std::max(_zoomMin, std::min(scale, _zoomMax)));
    }
    _lastPinchDistance = distance;
}

void ScrollZoomLayer::anchorAt(const Vec2& worldPoint)
{
    // Taken before the anchor changes, as the offset depends on it. Content 400 wide at scale 1,
    // anchor 0 and position -100, pinched at its point 200, gets anchor 0.5 and real position 100,
    // and so does not jump.
    const Vec2 virtualPosition = getVirtualPosition();
    const Vec2 point = _container->convertToNodeSpace(worldPoint);
    _container->setAnchorPoint({ratio(point.x, _virtualSize.width), ratio(point.y, _virtualSize.height)});
    setContainerPosition(getPosReal(virtualPosition));
}

} // namespace game
