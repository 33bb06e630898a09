#pragma once

#include "gui/popups/Dialog_ScrollingList.h"

#include <vector>

namespace game {

class UB_WorldTransfer;

/// The chooser of worlds: a scrolling list of the main world and the seven parallel worlds, each with its picture and
/// the levels done; a world that the main map has not reached yet cannot be chosen. A drag scrolls the list and a tap
/// chooses, one finger at a time.
class Dialog_WorldsTransfer : public Dialog_ScrollingList {
public:
    static Dialog_WorldsTransfer* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_WorldsTransfer() : Dialog_ScrollingList(E_DIALOG_TYPE::eWorldsTransfer) {}

    /// The sender is the chosen UB_WorldTransfer.
    void onButtonPressedItem(engine::Ref* sender);

    void onAfterHide(engine::Node* node) override;

    // What tests read.
    const std::vector<UB_WorldTransfer*>& getButtons() const { return _buttons; }
    ScrollZoomLayer* getScrollLayer() const { return _scrollLayer; }

protected:
    void initGUI(bool scroll) override;

private:
    void addButtons();
    /// Gives every item the size of the largest, and the scale that fits it into the window.
    float equalizeButtons();
    void fitDialog();
    void placeList();
    void placeButtons(float scale);

    /// Children of the list menu.
    std::vector<UB_WorldTransfer*> _buttons;
    engine::Size _itemSize;
};

} // namespace game
