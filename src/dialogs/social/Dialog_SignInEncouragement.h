#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Label;
class Node;
} // namespace engine

namespace game {

class UB_Icon_Value;

/// Asks the player to sign in with the social network, for friends and the diamonds that signing in brings. However
/// it closes, the prompt is not shown again until the rule raises it anew.
class Dialog_SignInEncouragement : public Dialog_BasicPopupDuv {
public:
    static Dialog_SignInEncouragement* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_SignInEncouragement() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eSignInEncouragement) {}

    void onBeforeHide(engine::Node* node) override;
    void onButtonPressedPrivacyStatement(engine::Ref* sender);
    void onButtonPressedFacebookLogin(engine::Ref* sender);

    // What tests and the layout read.
    UB_Icon_Value* getPrivacyButton() const { return _privacyButton; }
    UB_Icon_Value* getFacebookButton() const { return _facebookButton; }

protected:
    void initGUI(bool scroll) override;

private:
    void addLabels();
    void addButtons();
    void addDiamondRow();
    void fitAndPlace();

    engine::RefPtr<engine::Label> _diamonds;
    engine::RefPtr<engine::Label> _smallPrint;
    engine::RefPtr<engine::Label> _description;
    engine::RefPtr<engine::Sprite> _diamondPicture;
    engine::RefPtr<engine::Node> _diamondRow;
    engine::RefPtr<UB_Icon_Value> _privacyButton;
    engine::RefPtr<UB_Icon_Value> _facebookButton;
};

} // namespace game
