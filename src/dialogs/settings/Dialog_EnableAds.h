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

/// Asks for the player's consent to ads before a rewarded video can be offered. Consenting starts no video: the
/// player presses the video button again.
class Dialog_EnableAds : public Dialog_BasicPopupDuv {
public:
    static Dialog_EnableAds* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_EnableAds() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eEnableAds) {}
    ~Dialog_EnableAds() override;

    void onButtonPressedPrivacyStatement(engine::Ref* sender);
    void onButtonPressedEnable(engine::Ref* sender);

    // What tests and the layout read.
    engine::Sprite* getPicture() const { return _picture; }
    UB_Icon_Value* getPrivacyButton() const { return _privacyButton; }
    UB_Value* getEnableButton() const { return _enableButton; }

protected:
    void initGUI(bool scroll) override;

private:
    void addContent();
    void addButtons();
    void fitAndLayOut();

    engine::RefPtr<engine::Label> _bodyLabel;
    engine::RefPtr<engine::Sprite> _picture;
    engine::RefPtr<UB_Icon_Value> _privacyButton;
    engine::RefPtr<UB_Value> _enableButton;
};

} // namespace game
