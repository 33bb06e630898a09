#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace game {

/// The short cheer of a won level's end sequence. It ignores taps and the back key and lets the level run behind it.
class Dialog_DreamIsSaved : public Dialog_BasicPopupDuv {
public:
    static Dialog_DreamIsSaved* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_DreamIsSaved() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eDreamIsSaved) {}

    /// The cheer sounds once the dialog has slid in.
    void onAfterShow(engine::Node* node) override;

protected:
    void initGUI(bool scroll) override;
};

} // namespace game
