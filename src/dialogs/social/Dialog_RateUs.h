#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

class UB_Value;

/// Asks the player to rate the game in the store. The rate button opens the store's page; closing the dialog any
/// other way asks again later.
class Dialog_RateUs : public Dialog_BasicPopupDuv {
public:
    static Dialog_RateUs* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_RateUs() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eRateUs) {}

    void onBeforeShow(engine::Node* node) override;
    void onBeforeHide(engine::Node* node) override;
    void onButtonPressedRateUs(engine::Ref* sender);

    // What tests and the layout read.
    UB_Value* getRateButton() const { return _rateButton; }

protected:
    void initGUI(bool scroll) override;

private:
    void addContent();
    void fitAndPlace();

    engine::RefPtr<engine::Sprite> _heart;
    engine::RefPtr<engine::Label> _body;
    engine::RefPtr<UB_Value> _rateButton;
    bool _rateChosen = false;
};

} // namespace game
