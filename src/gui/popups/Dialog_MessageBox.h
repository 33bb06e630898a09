#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/text/AdvancedLabel.h"

namespace game {

class UB_Circle;
enum class E_CIRCLE_ICON_TYPE : int;

/// The general message: a title, a body and up to two buttons. It reports the answer to the scene with the tag that it
/// was shown with, and the scene closes it.
class Dialog_MessageBox : public Dialog_BasicPopupDuv {
public:
    static constexpr float kFitToTitle = 0.0f;

    static Dialog_MessageBox* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_MessageBox() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eMessageBox) {}

    // Each fills the box and has the stack show it.
    void showBasic(const std::string& titleKey, const std::string& bodyKey, unsigned tag, E_MESSAGEBOX_TYPE type,
                   float width);
    void showAdvanced(const std::string& titleKey, const std::string& bodyKey, const AdvancedLabel::Elements& elements,
                      unsigned tag, E_MESSAGEBOX_TYPE type, float width);
    /// The text is shown as it is, in small print.
    void showDebug(const std::string& titleKey, const std::string& text);

    void setAutoHideInterval(float seconds);
    void autoHide() { closeDialog(); }

    void onButtonPressedOk(engine::Ref* sender);
    void onButtonPressedCancel(engine::Ref* sender);
    /// Cancel where the box has that button, else Ok.
    void onButtonBackPressed() override;
    void onBeforeHide(engine::Node* node) override;

    engine::Label* getTitle() const { return _title; }
    engine::Label* getBody() const { return _body; }
    UB_Circle* getOkButton() const { return _okButton; }
    UB_Circle* getCancelButton() const { return _cancelButton; }
    unsigned getMessageTag() const { return _messageTag; }

protected:
    void initGUI(bool scroll) override;

private:
    using Answer = void (IMenuNodeDelegate::*)(MenuNode*, unsigned);

    UB_Circle* addButton(E_CIRCLE_ICON_TYPE icon, void (Dialog_MessageBox::*handler)(engine::Ref*));
    void setTitle(const std::string& titleKey, unsigned tag, bool richBody);
    void showHelper(E_MESSAGEBOX_TYPE type, float width);
    void layOutTexts(float width);
    void layOutButtons();
    void report(Answer answer);

    engine::RefPtr<engine::Label> _title;
    engine::RefPtr<engine::Label> _body;
    engine::RefPtr<AdvancedLabel> _richBody;
    engine::RefPtr<UB_Circle> _okButton;
    engine::RefPtr<UB_Circle> _cancelButton;
    unsigned _messageTag = 0;
    E_MESSAGEBOX_TYPE _boxType = E_MESSAGEBOX_TYPE::eNoButton;
};

} // namespace game
