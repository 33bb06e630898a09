#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class EditBox;
class Label;
} // namespace engine

namespace game {

class UB_Value;

/// The developers' popup, reached only where the device's debug switch is on: starts the game afresh with a chosen
/// level of the last played world as the current one, and chooses the variant of the diamond shop.
class Dialog_DebugMenu : public Dialog_BasicPopupDuv {
public:
    static Dialog_DebugMenu* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_DebugMenu() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eDebugMenu) {}

    /// A level that the world does not have, or text that is no level number, changes nothing.
    void onChangeLevelPressed(engine::Ref* sender);
    void onSetShopVariantPressed(engine::Ref* sender);

    // What tests read.
    engine::EditBox* getLevelField() const { return _levelField; }
    engine::EditBox* getVariantField() const { return _variantField; }
    UB_Value* getResetButton() const { return _resetButton; }
    UB_Value* getSetButton() const { return _setButton; }

protected:
    void initGUI(bool scroll) override;

private:
    engine::Label* addLabel(const char* text);
    engine::EditBox* addField(const char* text);
    UB_Value* addButton(const char* text, void (Dialog_DebugMenu::*handler)(engine::Ref*));
    void fitAndPlace();

    engine::RefPtr<engine::Label> _levelLabel;
    engine::RefPtr<engine::EditBox> _levelField;
    engine::RefPtr<UB_Value> _resetButton;
    engine::RefPtr<engine::Label> _variantLabel;
    engine::RefPtr<engine::EditBox> _variantField;
    engine::RefPtr<UB_Value> _setButton;
};

} // namespace game
