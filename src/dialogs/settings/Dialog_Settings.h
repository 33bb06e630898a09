#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

#include <string>
#include <vector>

namespace engine {
class Ref;
} // namespace engine

namespace game {

class UB_Icon_Value;
class UniversalButton;
enum class E_LOGIN_TYPE : int;

/// The options menu of the world map: a column of buttons for signing in, inviting friends, privacy and about, and
/// the switches for sounds, music and the look of the board's tiles. The switches change the device settings at once;
/// the other buttons hand over to dialogs that the scene stacks over this one.
class Dialog_Settings : public Dialog_BasicPopupDuv {
public:
    static Dialog_Settings* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_Settings() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eSettings) {}
    ~Dialog_Settings() override;

    /// The sign-in state may have changed while the dialog was hidden under another one.
    void onBeforeShow(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;
    /// Keeps the button's size whatever its text; does nothing without the sign-in button.
    void updateFBButton(E_LOGIN_TYPE login);

    // The buttons.
    void onButtonPressedFacebookLogin(engine::Ref* sender);
    void onButtonPressedFacebookInvite(engine::Ref* sender);
    void onButtonPressedPrivacySupport(engine::Ref* sender);
    void onButtonPressedAbout(engine::Ref* sender);
    void onButtonPressedSounds(engine::Ref* sender);
    void onButtonPressedMusic(engine::Ref* sender);
    void onButtonPressedTiles(engine::Ref* sender);

    /// The buttons from top to bottom; those of switched-off features are left out.
    const std::vector<UniversalButton*>& getColumn() const { return _column; }
    /// Null with the Facebook feature off.
    UB_Icon_Value* getLoginButton() const { return _loginButton; }
    UB_Icon_Value* getInviteButton() const { return _inviteButton; }

protected:
    void initGUI(bool scroll) override;

private:
    void addFacebookButtons();
    void addSupportButtons();
    void addSwitches();
    UB_Icon_Value* addButton(const std::string& textKey, const std::string& icon,
                             void (Dialog_Settings::*handler)(engine::Ref*));
    void addToColumn(UniversalButton* button);
    void fitAndLayOut();
    void placeColumn();

    engine::RefPtr<UB_Icon_Value> _loginButton;
    engine::RefPtr<UB_Icon_Value> _inviteButton;
    /// Owned by the button menu.
    std::vector<UniversalButton*> _column;
};

} // namespace game
