#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class EditBox;
class Label;
} // namespace engine

namespace game {

class UB_Value;

/// Redeems a promo code: the player types it, the backend credits what it gives, and the dialog shows the outcome.
/// Another code needs the dialog opened anew.
class Dialog_PromoCodes : public Dialog_BasicPopupDuv {
public:
    static Dialog_PromoCodes* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_PromoCodes() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::ePromoCodes) {}

    void onBeforeShow(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;
    /// Showing the overlay also takes away the field and the button; hiding it does not bring them back.
    void showConnecting(bool show, bool animated) override;

    void onButtonPressedSend(engine::Ref* sender);
    void onRedeemCouponSuccess(Notification* event) override;
    void onRedeemCouponFailed(Notification* event) override;

    // What tests and the layout read.
    engine::EditBox* getCodeField() const { return _codeField; }
    UB_Value* getRedeemButton() const { return _redeemButton; }
    engine::Label* getResultLabel() const { return _resultLabel; }

protected:
    void initGUI(bool scroll) override;

private:
    void addCodeField();
    void addRedeemButton();
    void fitAndPlace();
    void addResultLabel();
    void showResult(const std::string& textKey);

    engine::RefPtr<engine::EditBox> _codeField;
    engine::RefPtr<UB_Value> _redeemButton;
    engine::RefPtr<engine::Label> _resultLabel;
};

} // namespace game
