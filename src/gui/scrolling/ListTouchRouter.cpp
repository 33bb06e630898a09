/*
 * Passes one touch to a scroll layer and a button menu until it turns into a drag. begin() must
 * come first, since it stores the two receivers that move() and end() call. Once a move counts as
 * a drag, the layer alone hears of the touch.
 */
#include "gui/scrolling/ListTouchRouter.h"

#include "core/constants/GameConstants.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Menu.h"
#include "gui/scrolling/ScrollZoomLayer.h"

#include <cmath>
#include <utility>

namespace game {

using namespace engine;

void ListTouchRouter::begin(Touch* touch, Event* event, ScrollZoomLayer* layer, Menu* menu)
{
    _layer = layer;
    _menu = menu;
    _trackedTouch = touch->getId();
    _layer->onTouchesBegan({touch}, event);
    // A menu that returns false here gets no later call for this touch.
    _menuHasTouch = _menu->onTouchBegan(touch, event);
    _touchStart = touch->getLocation();
}

void ListTouchRouter::move(Touch* touch, Event* event)
{
    if (touch->getId() != _trackedTouch)
        return;
    _layer->onTouchesMoved({touch}, event);
    if (!_menuHasTouch)
        return;
    const Vec2 moved = touch->getLocation() - _touchStart;
    // With a threshold of 10, a move of (10, 10) leaves the button pressed, while (11, 0) is a
    // drag.
    const bool drag =
        std::abs(moved.x) > C_GAME_CONFIG_MOVING_TRESHOLD_MAP || std::abs(moved.y) > C_GAME_CONFIG_MOVING_TRESHOLD_MAP;
    if (drag) {
        _menu->onTouchCancelled(touch, event);
        _menuHasTouch = false;
    } else {
        _menu->onTouchMoved(touch, event);
    }
}

void ListTouchRouter::end(Touch* touch, Event* event, bool cancelled)
{
    if (touch->getId() != _trackedTouch)
        return;
    // Cleared before the calls below, so that code they run already finds isTracking() false.
    _trackedTouch = kNoTouch;
    const bool menuHadTouch = std::exchange(_menuHasTouch, false);
    if (cancelled) {
        _layer->onTouchesCancelled({touch}, event);
        if (menuHadTouch)
            _menu->onTouchCancelled(touch, event);
        return;
    }
    _layer->onTouchesEnded({touch}, event);
    if (menuHadTouch)
        _menu->onTouchEnded(touch, event);
}

} // namespace game
