#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

#include <string>

namespace engine {
class Label;
class Ref;
} // namespace engine

namespace game {

class UB_Icon_Value;

/// Offers to share a won hard level, with its number and score, through the device's share sheet.
class DialogSocial_Share : public Dialog_BasicPopupDuv {
public:
    static DialogSocial_Share* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    DialogSocial_Share() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eSocialShare) {}

    /// The filler: the level's number counts from 1.
    void updateForLevel(int level, int score);
    void updateGUI();
    /// The text that is shown and shared.
    std::string getTranslatedInfo() const;

    void onButtonPressedShare(engine::Ref* sender);

    // What tests and the layout read.
    engine::Label* getBody() const { return _body; }
    UB_Icon_Value* getShareButton() const { return _shareButton; }

protected:
    void initGUI(bool scroll) override;

private:
    int _level = 0;
    int _score = 0;
    engine::RefPtr<engine::Label> _body;
    engine::RefPtr<UB_Icon_Value> _shareButton;
};

} // namespace game
