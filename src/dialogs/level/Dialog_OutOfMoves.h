#pragma once

#include "core/enums/LevelEnums.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Label;
class Ref;
} // namespace engine

namespace game {

class DisabledGUIIndicator;
class UB_ValueValue_Icon;
class UB_ValueValue_ValueIcon;

/// The offer when the turns have run out while goals remain: more moves for a video or for diamonds. It tells the level
/// screen its answer once, when it really closes; closing it without moves loses the level.
class Dialog_OutOfMoves : public Dialog_BasicPopupDuv {
public:
    static Dialog_OutOfMoves* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_OutOfMoves() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eOutOfMoves) {}
    ~Dialog_OutOfMoves() override;

    // Coming and going. The hooks also run when another dialog merely covers this one.
    void onBeforeShow(engine::Node* node) override;
    void onBeforeHide(engine::Node* node) override;
    /// Taps outside do not close the dialog while it waits.
    void showConnecting(bool show, bool animated) override;

    // The buttons.
    void onButtonPressedVideo(engine::Ref* sender);
    void onButtonPressedCurrenct(engine::Ref* sender);

    // The video's events, which only the showing dialog follows.
    void onADsChangeAvailability(Notification* event) override;
    void onTimeButtonChanged(Notification* event) override;
    void onADsDid_StartSucceeded(Notification* event) override;
    void onADsDid_Close(Notification* event) override;
    void onADsDid_EndSucceeded(Notification* event) override;
    void onADsDid_EndFailed(Notification* event) override;

    // What it shows and what it would report now.
    E_TURN_END_GAME getPendingResult() const { return _pendingResult; }
    /// Null with the ads feature off.
    UB_ValueValue_Icon* getVideoButton() const { return _videoButton; }
    DisabledGUIIndicator* getVideoIndicator() const { return _videoIndicator; }
    UB_ValueValue_ValueIcon* getBuyButton() const { return _buyButton; }
    engine::Label* getDescription() const { return _description; }

protected:
    void initGUI(bool scroll) override;

private:
    void addVideoButton();
    void addBuyButton();
    void fitAndLayOut();
    void updateAvailability();
    /// The video events carry no placement, so they count only when the last video was asked for here.
    bool followsVideo() const;
    void enableButtons(bool enable);

    E_TURN_END_GAME _pendingResult = E_TURN_END_GAME::eNil;
    engine::RefPtr<engine::Label> _description;
    engine::RefPtr<UB_ValueValue_Icon> _videoButton;
    engine::RefPtr<DisabledGUIIndicator> _videoIndicator;
    engine::RefPtr<UB_ValueValue_ValueIcon> _buyButton;
};

} // namespace game
