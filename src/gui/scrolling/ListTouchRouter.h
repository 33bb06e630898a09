#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Event;
class Menu;
class Touch;
} // namespace engine

namespace game {

class ScrollZoomLayer;

/// Shares one finger at a time between a scroll layer and the menu of the buttons that it scrolls, for an owner that
/// routes the touches itself: a touch that travels more than C_GAME_CONFIG_MOVING_TRESHOLD_MAP along either axis
/// drags the list and lets the pressed button go without firing it.
class ListTouchRouter {
public:
    bool isTracking() const { return _trackedTouch != kNoTouch; }
    /// Tracks the touch until it ends; the layer and the menu must live as long.
    void begin(engine::Touch* touch, engine::Event* event, ScrollZoomLayer* layer, engine::Menu* menu);
    /// Touches other than the tracked one are ignored.
    void move(engine::Touch* touch, engine::Event* event);
    void end(engine::Touch* touch, engine::Event* event, bool cancelled);
    /// Stops tracking without telling the layer or the menu.
    void forget() { _trackedTouch = kNoTouch; }

private:
    static constexpr int kNoTouch = -1;

    ScrollZoomLayer* _layer = nullptr;
    engine::Menu* _menu = nullptr;
    int _trackedTouch = kNoTouch;
    engine::Vec2 _touchStart;
    bool _menuHasTouch = false;
};

} // namespace game
