#pragma once

#include "data/config/ShopConfig.h"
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

/// Hands out one free gift of the shop: its currency's effect in a glow, the amount and a claim button.
class Dialog_ClaimShopOffer : public Dialog_BasicPopupDuv {
public:
    static Dialog_ClaimShopOffer* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate);
    Dialog_ClaimShopOffer();

    /// The gift to hand out; called before the dialog shows.
    void setOffer(const S_CFG_RETENTION_OFFER& offer);
    void updateGUI();

    void onButtonPressedClaim(engine::Ref* sender);

    void onBeforeShow(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;

    // Its parts, for tests.
    engine::Label* getCaption() const { return _caption; }
    const S_CFG_RETENTION_OFFER& getOffer() const { return _offer; }
    E_SPINE_ANIM_MAGICBOX_EFFECTS getEffectKind() const { return _effectKind; }
    AdvancedLabel* getAmountLabel() const { return _amount; }
    UB_Value* getClaimButton() const { return _claimButton; }
    Spine_MagicBoxEffects* getEffect() const { return _effect; }

protected:
    void initGUI(bool scroll) override;

private:
    S_CFG_RETENTION_OFFER _offer;
    E_SPINE_ANIM_MAGICBOX_EFFECTS _effectKind{};
    engine::RefPtr<Spine_MagicBoxEffects> _effect;
    engine::RefPtr<Spine_ReriravEffects> _glow;
    engine::RefPtr<UB_Value> _claimButton;
    engine::RefPtr<AdvancedLabel> _amount;
};

} // namespace game
