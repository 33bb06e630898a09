#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Label;
class Ref;
} // namespace engine

namespace game {

class UB_Value;

/// The information page: the app's version, the terms and the privacy statement, redeeming a promo code, the support
/// address and the player's backend id. Which of these exist is decided when the dialog is built.
class Dialog_About : public Dialog_BasicPopupDuv {
public:
    static Dialog_About* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_About() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eAbout) {}
    ~Dialog_About() override;

    /// The backend id is known only after the first login.
    void onBeforeShow(engine::Node* node) override;

    // The buttons; the dialog stays open after each.
    void onButtonPressedTermsOfUse(engine::Ref* sender);
    void onButtonPressedPrivacyStatement(engine::Ref* sender);
    void onButtonPressedRedeemCode(engine::Ref* sender);
    void onButtonPressedSupportEmail(engine::Ref* sender);

    engine::Label* getVersionLabel() const { return _versionLabel; }
    UB_Value* getTermsButton() const { return _termsButton; }
    UB_Value* getPrivacyButton() const { return _privacyButton; }
    /// Null, like the backend id, without the backend or the player's consent to it.
    UB_Value* getRedeemButton() const { return _redeemButton; }
    engine::Label* getBackendIdLabel() const { return _backendIdLabel; }
    /// Null, like the support label, without the customer-support feature.
    UB_Value* getSupportButton() const { return _supportButton; }
    engine::Label* getSupportLabel() const { return _supportLabel; }

protected:
    void initGUI(bool scroll) override;

private:
    void addVersion();
    void addButtons();
    void addSupport();
    UB_Value* addPageButton(const char* textKey, void (Dialog_About::*handler)(engine::Ref*));
    void sizeButtons();
    void fitAndLayOut();

    engine::RefPtr<engine::Label> _versionCaption;
    engine::RefPtr<engine::Label> _versionLabel;
    engine::RefPtr<UB_Value> _termsButton;
    engine::RefPtr<UB_Value> _privacyButton;
    engine::RefPtr<UB_Value> _redeemButton;
    engine::RefPtr<engine::Label> _backendIdLabel;
    engine::RefPtr<engine::Label> _supportLabel;
    engine::RefPtr<UB_Value> _supportButton;
};

} // namespace game
