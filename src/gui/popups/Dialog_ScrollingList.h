#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/scrolling/ListTouchRouter.h"

namespace game {

/// A dialog around one scrolling column of buttons in its scroll layer. It hands the list its touches itself, so that a
/// drag scrolls and a tap presses the button under the finger, one finger at a time; outside the frame a touch does
/// what it does on every dialog.
class Dialog_ScrollingList : public Dialog_BasicPopupDuv {
public:
    using Dialog_BasicPopupDuv::Dialog_BasicPopupDuv;

    void onBeforeShow(engine::Node* node) override;
    void touchEnabled() override;

    // The list's touches.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    /// Takes the touches of the scroll layer and its menu over and gives the layer the look of a list: a slider, a
    /// rubber band at both ends and clipping. Call after the base's build with a scroll layer.
    void setUpScrollingList();
    /// Puts the list into the frame's inner part, from its bottom to `gap` below `top`, with content `contentHeight`
    /// tall shown from its start.
    void fitListBelow(float top, float gap, float contentHeight);
    bool listScrolls() const;

private:
    ListTouchRouter _listTouches;
};

} // namespace game
