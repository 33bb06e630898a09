#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Ref;
} // namespace engine

namespace game {

class UB_Icon_Value;
class UB_Icon_ValueToggle;

/// The player's consents: switches for ads, reminders and the online server, and the pages on terms, privacy and
/// help. Turning a consent off is confirmed by the scene first; turning it on happens at once.
class Dialog_Privacy : public Dialog_BasicPopupDuv {
public:
    static Dialog_Privacy* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_Privacy() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::ePrivacy) {}
    ~Dialog_Privacy() override;

    /// A confirmation box or a sign-in may have changed the consents while the dialog was hidden.
    void onBeforeShow(engine::Node* node) override;

    // The switches, which play no button sound.
    void onButtonPressedAds(engine::Ref* sender);
    void onButtonPressedPush(engine::Ref* sender);
    void onButtonPressedServer(engine::Ref* sender);
    // The pages.
    void onButtonPressedTermsOfUse(engine::Ref* sender);
    void onButtonPressedPrivacyStatement(engine::Ref* sender);
    void onButtonPressedHelp(engine::Ref* sender);

    /// Reminders count as allowed only when the player asked for them too.
    static bool isPushOn();

    UB_Icon_ValueToggle* getAdsToggle() const { return _adsToggle; }
    UB_Icon_ValueToggle* getPushToggle() const { return _pushToggle; }
    UB_Icon_ValueToggle* getServerToggle() const { return _serverToggle; }
    UB_Icon_Value* getTermsButton() const { return _termsButton; }
    UB_Icon_Value* getPrivacyButton() const { return _privacyButton; }
    UB_Icon_Value* getHelpButton() const { return _helpButton; }

protected:
    void initGUI(bool scroll) override;

private:
    void addToggles();
    void addPageButtons();
    void showConsents();
    void fitAndLayOut();

    engine::RefPtr<UB_Icon_ValueToggle> _adsToggle;
    engine::RefPtr<UB_Icon_ValueToggle> _pushToggle;
    engine::RefPtr<UB_Icon_ValueToggle> _serverToggle;
    engine::RefPtr<UB_Icon_Value> _termsButton;
    engine::RefPtr<UB_Icon_Value> _privacyButton;
    engine::RefPtr<UB_Icon_Value> _helpButton;
};

} // namespace game
