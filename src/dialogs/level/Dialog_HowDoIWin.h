#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Label;
class Ref;
} // namespace engine

namespace game {

class UB_Icon_Value;

/// Help for a player who keeps losing a level: a hammer, a power tile, or the article on how to win.
class Dialog_HowDoIWin : public Dialog_BasicPopupDuv {
public:
    static Dialog_HowDoIWin* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_HowDoIWin();

    // It follows the events only while it shows.
    void onBeforeShow(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;
    /// The article's window has closed; the dialog stays as it is.
    void onCRMClose(Notification* event) override;

    // The buttons, for tests.
    UB_Icon_Value* getHammerButton() const { return _hammerButton; }
    UB_Icon_Value* getPowerButton() const { return _powerButton; }
    UB_Icon_Value* getHelpButton() const { return _helpButton; }

protected:
    void initGUI(bool scroll) override;

private:
    void onGetHammer(engine::Ref* sender);
    void onGetPower(engine::Ref* sender);
    void onHowDoIWinPressed(engine::Ref* sender);

    engine::RefPtr<engine::Label> _body;
    engine::RefPtr<UB_Icon_Value> _hammerButton;
    engine::RefPtr<UB_Icon_Value> _powerButton;
    engine::RefPtr<UB_Icon_Value> _helpButton;
};

} // namespace game
