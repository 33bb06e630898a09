#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/scrolling/ListTouchRouter.h"

#include <vector>

namespace game {

class UB_WorldTransfer;

/// The chooser of worlds: a scrolling list of the main world and the seven parallel worlds, each with its picture and
/// the levels done; a world that the main map has not reached yet cannot be chosen. The dialog routes the list's
/// touches itself, so that a drag scrolls and a tap chooses, one finger at a time.
class Dialog_WorldsTransfer : public Dialog_BasicPopupDuv {
public:
    static Dialog_WorldsTransfer* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_WorldsTransfer() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eWorldsTransfer) {}

    /// The sender is the chosen UB_WorldTransfer.
    void onButtonPressedItem(engine::Ref* sender);

    void onBeforeShow(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;
    void touchEnabled() override;

    // The list's touches.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // What tests read.
    const std::vector<UB_WorldTransfer*>& getButtons() const { return _buttons; }
    ScrollZoomLayer* getScrollLayer() const { return _scrollLayer; }

protected:
    void initGUI(bool scroll) override;

private:
    void addButtons();
    void setUpScrollLayer();
    /// Gives every item the size of the largest, and the scale that fits it into the window.
    float equalizeButtons();
    void fitDialog();
    void placeList();
    void placeButtons(float scale);
    bool listScrolls() const;

    /// Children of the list menu.
    std::vector<UB_WorldTransfer*> _buttons;
    engine::Size _itemSize;
    ListTouchRouter _listTouches;
};

} // namespace game
