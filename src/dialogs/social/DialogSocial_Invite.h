#pragma once

#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Label;
class Ref;
} // namespace engine

namespace game {

class AdvancedLabel;
class Spine_MagicBoxEffects;
class Spine_ReriravEffects;
class UB_Value;

/// Invites friends through the device's share sheet, with the gold that a friend's gift brings. It closes when the
/// share sheet reports that it has closed.
class DialogSocial_Invite : public Dialog_BasicPopupDuv {
public:
    static DialogSocial_Invite* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    DialogSocial_Invite();

    /// Reads the reward again and lays the dialog out around it.
    void updateGUI();

    void onBeforeShow(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;
    void onButtonPressedInvite(engine::Ref* sender);
    void onSocialInviteDialogClosed(Notification* event) override;

    // What tests and the layout read.
    engine::Label* getBody() const { return _body; }
    UB_Value* getInviteButton() const { return _inviteButton; }
    AdvancedLabel* getAmountLabel() const { return _amount; }
    Spine_MagicBoxEffects* getRewardEffect() const { return _rewardEffect; }

protected:
    void initGUI(bool scroll) override;

private:
    void addContent();
    void playAnimations();

    /// The effect shown behind the amount: gold.
    E_SPINE_ANIM_MAGICBOX_EFFECTS _rewardKind{};
    engine::RefPtr<Spine_MagicBoxEffects> _rewardEffect;
    engine::RefPtr<Spine_ReriravEffects> _sparkle;
    engine::RefPtr<engine::Label> _body;
    engine::RefPtr<UB_Value> _inviteButton;
    engine::RefPtr<AdvancedLabel> _amount;
};

} // namespace game
