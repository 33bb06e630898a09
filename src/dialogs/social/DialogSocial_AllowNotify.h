#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Label;
class Ref;
class Sprite;
} // namespace engine

namespace game {

class UB_Icon_Value;
class UB_Value;

/// Asks the player to allow push notifications. Only its yes button changes a setting; closing it any other way
/// leaves them as they were.
class DialogSocial_AllowNotify : public Dialog_BasicPopupDuv {
public:
    static DialogSocial_AllowNotify* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    DialogSocial_AllowNotify() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eSocialAllowNotify) {}

    void onButtonPressedPrivacyStatement(engine::Ref* sender);
    void onButtonPressedYes(engine::Ref* sender);

    // What tests and the layout read.
    engine::Label* getBody() const { return _body; }
    engine::Sprite* getPicture() const { return _picture; }
    UB_Icon_Value* getPrivacyButton() const { return _privacyButton; }
    UB_Value* getYesButton() const { return _yesButton; }

protected:
    void initGUI(bool scroll) override;

private:
    void addContent();
    void addButtons();
    void fitAndPlace();

    engine::RefPtr<engine::Label> _body;
    engine::RefPtr<engine::Sprite> _picture;
    engine::RefPtr<UB_Icon_Value> _privacyButton;
    engine::RefPtr<UB_Value> _yesButton;
};

} // namespace game
