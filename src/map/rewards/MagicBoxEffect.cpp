/*
 * Builds one reward picture from parts that live in a 200 by 200 container in the middle of a
 * screen-sized node. showForDuvAnimation calls update to pick the parts for the reward, then pops
 * the container in and loops the glow. During the tutorial update also starts the hand's wait,
 * after which addTutorialHand places the hand and fades it in. While it waits the hand is visible
 * but transparent, and tryHideHandWithCallback reads that pair to decide whether there is anything
 * to fade.
 */
#include "map/rewards/MagicBoxEffect.h"

#include "animations/effects/EffectSkeletons.h"
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/constants/GameConstants.h"
#include "core/text/GameText.h"
#include "core/utils/Lookup.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"
#include "gui/NodeAnimator.h"
#include "gui/widgets/ReriravJewel.h"
#include "rules/LogicManager.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/progress/Logic_Tutorials.h"

#include <string>

namespace game {

using namespace engine;

namespace {

using Reward = E_MAGIC_BOX_REWARD;
using Burst = E_SPINE_ANIM_MAGICBOX_EFFECTS;

/// How a reward that is not a jewel shows itself.
struct RewardLook {
    Reward key;
    Burst animation;
    bool counted;
};

// A type without a row, such as a jewel, plays no animation and shows no amount. Gold with amount
// 50 plays its burst and shows 50; a hammer with amount 3 plays its burst without a number.
constexpr RewardLook kRewardLooks[] = {
    // reward             animation            amount shown
    {Reward::eLives, Burst::eRecharge, true},   {Reward::eGold, Burst::eGold, true},
    {Reward::eDiamonds, Burst::eDiamond, true}, {Reward::eTokens, Burst::eToken, true},
    {Reward::eHammer, Burst::eHammer, false},   {Reward::eSpawnPower, Burst::ePowerTile, false},
};

constexpr Size kContainerSize{200.0f, 200.0f};
constexpr float kGlowScale = 1.5f;
constexpr float kAmountFontSize = 30.0f;
constexpr const char* kAmountPlaceholder = "X";
constexpr int kAnimationTag = 0;
constexpr float kPopInFromScale = 0.0f;
constexpr float kPopInToScale = 1.0f;
constexpr float kPopInSeconds = 0.2f;
constexpr float kHandFadeOutSeconds = 0.5f;
constexpr float kHandDelaySeconds = 5.0f;
constexpr const char* kHandDelayKey = "tutorial hand";
/// Where the hand points, in shares of the effect's size.
constexpr Vec2 kHandTarget{0.9f, 0.35f};

// An owned jewel is drawn at the level the player has; one not owned is drawn as the first level
// in the configuration.
S_JEWEL_GRAPHICS graphicsOfJewel(int jewelId)
{
    if (const Data_UserStateJewel* owned = Logic_Rerirav::getJewelByID(jewelId))
        return owned->getJewelLevelCFG(Data_UserStateJewel::kCurrentLevel).graphics;
    // An unknown jewel has no levels, and then no picture.
    const std::vector<S_JEWEL_LEVEL>& levels = Data_GameConfig::getInstance()->getJewelCFGByID(jewelId).levels;
    return levels.empty() ? C_RERIRAV_JEWEL_GRAPHICS_NULL : levels.front().graphics;
}

} // namespace

MagicBoxEffect* MagicBoxEffect::create()
{
    return make<MagicBoxEffect>();
}

bool MagicBoxEffect::init()
{
    initGui();
    // The parts are checked here once, so the methods that show and hide can use them without null
    // checks.
    return _glow && _rewardSkeleton && _jewel && _hand && _amountLabel;
}

void MagicBoxEffect::initGui()
{
    _container = Node::create();
    _container->setContentSize(kContainerSize);
    _container->setCascadeOpacityEnabled(true);
    addChild(_container);

    _glow = Spine_Animation::create<Spine_ReriravEffects>();
    if (_glow) {
        _glow->setScale(kGlowScale);
        _container->addChild(_glow);
    }

    _amountLabel = GameText::getLabelWithFont(kAmountPlaceholder, kAmountFontSize);
    _amountLabel->setAlignment(TextHAlignment::eLeft);
    _container->addChild(_amountLabel, C_GAME_ZORDER_SPINE_BACK + 1);

    _rewardSkeleton = Spine_Animation::create<Spine_MagicBoxEffects>();
    if (_rewardSkeleton)
        _container->addChild(_rewardSkeleton);

    _jewel = ReriravJewel::createWithJewel(C_RERIRAV_JEWEL_GRAPHICS_NULL, E_JEWEL_PART::eFull);
    if (_jewel)
        _container->addChild(_jewel);

    _hand = Spine_Animation::create<Spine_Tutorial_Active_Jewel>();
    if (_hand)
        _container->addChild(_hand);

    setCascadeOpacityEnabled(true);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCenter);
    // The size has to be set before the container is placed, since its position is the centre of
    // that size.
    setContentSize(Director::getInstance()->getWinSize());
    setVisible(false);

    _container->setAnchorPoint(kAnchorCenter);
    _container->setPosition(getContentSize().center());
    const Vec2 middle = kContainerSize.center();
    // The hand is left out because addTutorialHand gives it a place of its own. Parts may be null
    // here, as init reports a failure only after this method is through.
    for (Node* part : {static_cast<Node*>(_glow), static_cast<Node*>(_rewardSkeleton), static_cast<Node*>(_jewel),
                       static_cast<Node*>(_amountLabel)}) {
        if (part)
            part->setPosition(middle);
    }
}

void MagicBoxEffect::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
}

void MagicBoxEffect::showForDuvAnimation(const S_MAGIC_BOX_REWARD& reward)
{
    if (_displayed)
        return;
    setVisible(true);
    stopAllActions();
    update(reward);

    _container->setAnchorPoint(kAnchorCenter);
    _container->setVisible(true);
    _container->setOpacity(kOpaque);
    // Going from scale 0 to 1 in 0.2 s makes the whole container pop in, with the glow, picture
    // and amount together.
    _container->setScale(kPopInFromScale);
    _container->stopAllActions();
    _container->runAction(Ease::out(Curve::eExponential, ScaleTo::create(kPopInSeconds, kPopInToScale)));

    _glow->stopAllActions();
    _glow->playAnimation(kAnimationTag, _glow->getAnimByType(E_SPINE_ANIM_RERIRAV_EFFECTS::eJewelGlow), /*loop=*/true,
                         E_SPINE_CLEANUP::eSpineCleanupAll);
    _displayed = true;
}

// Has no check of _displayed, so a direct call swaps the picture even when one is already up.
void MagicBoxEffect::update(const S_MAGIC_BOX_REWARD& reward)
{
    const RewardLook* look = findRow(kRewardLooks, reward.type);
    if (look)
        _rewardSkeleton->playAnimation(kAnimationTag, _rewardSkeleton->getAnimByType(look->animation), /*loop=*/true,
                                       E_SPINE_CLEANUP::eSpineCleanupAll);
    else
        _rewardSkeleton->cleanup(E_SPINE_CLEANUP::eSpineCleanupAll);

    const bool isJewel = reward.type == Reward::eJewel;
    if (isJewel)
        showJewel(reward.itemId);
    else
        _jewel->setVisible(false);
    _rewardSkeleton->setVisible(!isJewel);

    const bool counted = look && look->counted;
    _amountLabel->setVisible(counted);
    if (counted)
        _amountLabel->setString(std::to_string(reward.amount));

    scheduleTutorialHand();
}

void MagicBoxEffect::showJewel(int jewelId)
{
    const S_JEWEL_GRAPHICS graphics = graphicsOfJewel(jewelId);
    // A jewel whose graphics are not valid leaves only the glow: the jewel is hidden here, and
    // update hides the reward animation for every jewel.
    _jewel->setVisible(graphics.valid);
    if (!graphics.valid)
        return;
    _jewel->updateWithJewel(graphics, E_JEWEL_PART::eNil);
    _jewel->showEffectShine(/*show=*/true, /*animated=*/false);
}

void MagicBoxEffect::scheduleTutorialHand()
{
    if (!LogicManager::getInstance()->tutorials->JewelPaasive_isActive()) {
        _hand->setVisible(false);
        return;
    }
    _hand->setOpacity(kTransparent);
    // On the effect node, so that stopping the hand's actions leaves it standing.
    scheduleOnce([this](float) { addTutorialHand(); }, kHandDelaySeconds, kHandDelayKey);
}

void MagicBoxEffect::addTutorialHand()
{
    const Size& size = getContentSize();
    const Vec2 target(kHandTarget.x * size.width, kHandTarget.y * size.height);
    // The target is in the effect's coordinates but the hand is the container's child, hence the
    // way through world space. On an effect of 400 by 800 the target is (360, 280) before the
    // conversion. The 5 s wait also leaves the 0.2 s pop-in behind, which matters because a
    // container at scale 0 has no usable inverse.
    const Vec2 inContainer = _container->convertToNodeSpace(convertToWorldSpace(target));
    _hand->tutorialHandPointAt(inContainer, E_TUTORIAL_HAND_TYPE::eUpright, /*moveToPosition=*/true, /*loop=*/true,
                               /*animate=*/true);
    _hand->setVisible(true);
    NodeAnimator::nodeFadeIn(_hand, nullptr, /*animated=*/true);
}

void MagicBoxEffect::tryHideHandWithCallback(CallFunc* done)
{
    // This reference is copied into runDone, and that copy keeps `done` alive through the 0.5 s
    // fade, after this method has returned.
    const RefPtr<CallFunc> callback(done);
    auto runDone = [callback] {
        if (callback)
            callback->finish();
    };
    if (!_hand->isVisible()) {
        runDone();
        return;
    }
    if (_hand->getOpacity() == kTransparent) {
        _hand->stopAllActions();
        runDone();
        return;
    }
    _hand->setCascadeOpacityEnabled(true);
    // A hand caught halfway through its fade-in is first set to full opacity, and the callback
    // follows the fade-out.
    _hand->setOpacity(kOpaque);
    _hand->runAction(Sequence::create(FadeOut::create(kHandFadeOutSeconds), CallFunc::create(runDone)));
}

} // namespace game
