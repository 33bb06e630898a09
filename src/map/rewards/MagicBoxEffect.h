#pragma once

#include "data/config/Rewards.h"
#include "engine/scene/Node.h"

namespace engine {
class CallFunc;
class Label;
} // namespace engine

namespace game {

class ReriravJewel;
class Spine_MagicBoxEffects;
class Spine_ReriravEffects;
class Spine_Tutorial_Active_Jewel;

/// One reward shown as its picture over a looping glow: a jewel as itself, the counted rewards as their animation with
/// the amount, the boosters as their animation alone. It shows one reward in its life. While the passive-jewel tutorial
/// runs, a hand shows up after a while and points where the player goes on.
class MagicBoxEffect : public engine::Node {
public:
    /// Null when the node cannot be initialised.
    static MagicBoxEffect* create();
    bool init();

    // Showing.
    /// Only the first call does anything.
    void showForDuvAnimation(const S_MAGIC_BOX_REWARD& reward);
    /// Picks the picture and the amount for the reward.
    void update(const S_MAGIC_BOX_REWARD& reward);
    using Node::update;
    void setOpacity(std::uint8_t opacity) override;
    virtual bool getDisplayed() const { return _displayed; }
    virtual void setDisplayed(const bool& displayed) { _displayed = displayed; }

    // The tutorial hand.
    void addTutorialHand();
    /// Fades a visible hand out and then runs `done` (its target is null), or runs it at once without a hand to fade.
    void tryHideHandWithCallback(engine::CallFunc* done);

    // What tests and the presentation read.
    Spine_ReriravEffects* getGlow() const { return _glow; }
    Spine_MagicBoxEffects* getRewardSkeleton() const { return _rewardSkeleton; }
    ReriravJewel* getJewel() const { return _jewel; }
    engine::Label* getAmountLabel() const { return _amountLabel; }
    Spine_Tutorial_Active_Jewel* getHand() const { return _hand; }
    engine::Node* getContainer() const { return _container; }

private:
    void initGui();
    void showJewel(int jewelId);
    void scheduleTutorialHand();

    engine::RefPtr<engine::Node> _container;
    engine::RefPtr<Spine_ReriravEffects> _glow;
    engine::RefPtr<engine::Label> _amountLabel;
    engine::RefPtr<Spine_MagicBoxEffects> _rewardSkeleton;
    engine::RefPtr<ReriravJewel> _jewel;
    engine::RefPtr<Spine_Tutorial_Active_Jewel> _hand;
    bool _displayed = false;
};

} // namespace game
