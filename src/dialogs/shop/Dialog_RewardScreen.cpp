/*
 * Presents a list of rewards one at a time, then all together in a grid, with an optional video
 * that doubles them. updateWithRewards stores the list before the screen shows, and onBeforeShow
 * starts the first reward. Each one spins in through showCurrentReward, lands through the three
 * animate methods and leaves on a tap through hideCurrentReward; onHideRewardFinished goes on to
 * the next or to showFullOverview, where a tap closes the screen. `_busy` blocks taps while a step
 * runs, and `_index` moves on as soon as a reward has landed. cleanUpEverything returns the nodes
 * and flags to their resting state between uses.
 */
#include "dialogs/shop/Dialog_RewardScreen.h"

#include "animations/effects/EffectSkeletons.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/Lookup.h"
#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "online/services/ADsHelpers.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_MagicBox.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

namespace {

using Reward = E_MAGIC_BOX_REWARD;

/// How each kind of reward presents itself one by one.
struct RewardLook {
    // What findRow compares with the kind asked for.
    Reward key;
    const char* picture;
    const char* nameKey;
};

// A kind without a row gets an empty picture and an empty name, and still lands with its amount.
// Jewels spin in with the token picture; their own sprite appears on landing, in animateItem.
constexpr RewardLook kRewardLooks[] = {
    // kind                 spinning picture         name
    {Reward::eJewel, "rewardToken.png", "OtherPopups.ID_TXT_POP_REWARD_NAME_CHARM"},
    {Reward::eLives, "rewardEnergy.png", "Various.ID_TXT_LIVES"},
    {Reward::eGold, "rewardGold.png", "Various.ID_TXT_GOLD"},
    {Reward::eDiamonds, "rewardDiamond.png", "Various.ID_TXT_DIAMONDS"},
    {Reward::eTokens, "rewardToken.png", "Various.ID_TXT_TOKENS"},
    {Reward::eHammer, "rewardHammer.png", "OtherPopups.ID_TXT_POP_REWARD_NAME_HAMMER"},
    {Reward::eSpawnPower, "rewardPowerTile.png", "OtherPopups.ID_TXT_POP_REWARD_NAME_POWER_STONE"},
};

/// The one kind that shows its own picture in place of an effect.
constexpr int kJewelEffectKind = 8;

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr const char* kBackground = "duv_jewel_bg.png";
constexpr const char* kCounterFrame = "rewardUICounter.png";
constexpr const char* kRibbonFrame = "rewardUIRibbon.png";
constexpr const char* kCaption = "OtherPopups.ID_TXT_POP_BODY_REWARD_OVERVIEW";
constexpr const char* kDoubleByVideo = "Various.ID_TXT_POP_VIDEO_DOUBLE_REWARD";
constexpr const char* kVideoIcon = "gui_watch_ad_symbol.png";
constexpr const char* kDreamPrizeAnimation = "Dream Prize";

// The layout, in shares of the screen.
/// Taller screens than this fit the background to their height.
constexpr float kTallScreen = 1.8f;
constexpr float kCounterHeightShare = 0.3f;
constexpr float kRibbonHeightShare = 0.8f;
constexpr float kVideoButtonInsetShare = 0.06f;
/// Of the ribbon's height, where its name stands.
constexpr float kNameHeightShare = 0.6f;
/// The frames are that much wider than their text.
constexpr float kFramePadding = 20.0f;
constexpr float kCaptionFontSize = 22.0f;
constexpr float kLabelFontSize = 20.0f;
constexpr float kCellFontSize = 16.0f;
constexpr float kVideoFontSize = 22.0f;
constexpr Size kFigureSize{100.0f, 100.0f};
constexpr float kGlowRestScale = 1.5f;
constexpr float kBannerInset = -60.0f;

// One reward spinning in.
constexpr float kSpinSeconds = 0.5f;
constexpr float kSpinGrowSeconds = 0.375f;
constexpr float kSpinScale = 5.0f;
constexpr float kSpinTurn = 720.0f;
constexpr float kLeastTilt = 30.0f;
constexpr float kMostTilt = 40.0f;
constexpr float kMostStartTurn = 180.0f;
// Added once per reward, so the sounds climb: 1.0, 1.15, 1.3 and so on. The cells of the overview
// climb by the same step.
constexpr float kPitchStep = 0.15f;
constexpr float kLandingPitchShift = 0.1f;
/// The times from which the sounds of a step are timed.
constexpr float kSpinSoundBase = 0.35f;
constexpr float kAmountSoundBase = 0.525f;
// The sounds start at this share of their base time: 0.7 * 0.35 = 0.245 seconds for the spin and
// the name, 0.7 * 0.525 = 0.3675 for the amount.
constexpr float kSoundDelayShare = 0.7f;

// The name and the amount landing.
constexpr float kLabelGrowScale = 2.0f;
constexpr float kLabelLift = 20.0f;
constexpr float kNameGrowSeconds = 0.25f;
constexpr float kNameSettleSeconds = 0.5f;
constexpr float kAmountDelay = 0.4f;
constexpr float kAmountGrowSeconds = 0.375f;
constexpr float kAmountSettleSeconds = 0.75f;

// The reward's figure landing.
constexpr float kItemScale = 2.5f;
constexpr float kItemRestScale = 0.9f;
constexpr float kItemSettleSeconds = 0.9f;
constexpr float kSwingSeconds = 0.25f;
constexpr float kLastSwingSeconds = 0.375f;
/// Each swing goes back three quarters of the one before.
constexpr float kSwings[] = {-0.75f, 0.5625f, -0.421875f};
constexpr float kGlowSettleSeconds = 1.0f;

// A reward leaving.
constexpr float kLeaveGrowScale = 1.5f;
constexpr float kLeaveGrowSeconds = 0.0875f;
constexpr float kLeaveShrinkSeconds = 0.1625f;

// The overview.
constexpr int kColumns = 3;
/// Of the width of a cell, what its figure fills.
constexpr float kCellFill = 0.75f;
constexpr float kPopScale = 1.25f;
constexpr float kPopSeconds = 0.25f;
constexpr float kPopSettleSeconds = 0.1125f;
constexpr float kPopInterval = 0.25f;
constexpr float kCaptionFadeSeconds = 0.5f;
/// Of the screen's own action that ends the overview's busy time.
constexpr int kBusyActionTag = 10;

constexpr auto kCleanup = E_SPINE_CLEANUP::eSpineCleanupAll;

Action* sineIn(Action* action)
{
    return Ease::in(Curve::eSine, action);
}

Action* sineOut(Action* action)
{
    return Ease::out(Curve::eSine, action);
}

Action* sineInOut(Action* action)
{
    return Ease::inOut(Curve::eSine, action);
}

Action* exponentialOut(Action* action)
{
    return Ease::out(Curve::eExponential, action);
}

/// The name or the amount: a label in a frame that grows and settles.
struct LabelLanding {
    // Seconds to reach the double size, and then to come back to normal. The move up or down and
    // back is split the same way.
    float growSeconds;
    float settleSeconds;
    /// Up for the name, down for the amount.
    float lift;
    float soundBase;
    // Added to the running pitch, so the name sounds a little lower and the amount a little higher
    // than the reward's own tone.
    float pitchShift;
};

constexpr LabelLanding kNameLanding{kNameGrowSeconds, kNameSettleSeconds, kLabelLift, kSpinSoundBase,
                                    -kLandingPitchShift};
constexpr LabelLanding kAmountLanding{kAmountGrowSeconds, kAmountSettleSeconds, -kLabelLift, kAmountSoundBase,
                                      kLandingPitchShift};

// An empty name clears the texture and its rectangle; otherwise the sprite would keep showing the
// previous reward.
void setPicture(Sprite* sprite, const std::string& frame)
{
    if (frame.empty()) {
        sprite->setTexture(nullptr);
        sprite->setTextureRect({});
    } else {
        sprite->setSpriteFrame(frame);
    }
}

// The actions stop first, since a fade still running would raise the opacity again.
void hideAtOnce(Node* node)
{
    node->stopAllActions();
    node->setOpacity(kTransparent);
}

void stopSkeleton(Spine_Animation* skeleton)
{
    skeleton->stopAllActions();
    skeleton->cleanupAll();
    skeleton->setVisible(false);
}

/// A nine-slice frame resting at `rest`, fading with the label it holds.
Scale9Sprite* makeLabelFrame(const char* frame, Vec2 rest, Label* label)
{
    // The label gets no position here. It is placed when its text is known, because the frame's
    // width changes with the text.
    Scale9Sprite* sprite = GameText::getScale9Sprite(frame, /*fromSpriteFrame=*/true);
    sprite->setCascadeOpacityEnabled(true);
    sprite->setPosition(rest);
    sprite->addChild(label);
    return sprite;
}

} // namespace

Dialog_RewardScreen* Dialog_RewardScreen::create(IMenuNodeDelegate* menuDelegate,
                                                 ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_RewardScreen>(menuDelegate, transitionDelegate);
}

Dialog_RewardScreen::Dialog_RewardScreen() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eRewardScreen) {}

// The result may be empty, which setPicture accepts.
std::string Dialog_RewardScreen::getBlurredBaseForType(E_MAGIC_BOX_REWARD type)
{
    const RewardLook* look = findRow(kRewardLooks, type);
    return look ? look->picture : "";
}

std::string Dialog_RewardScreen::getItemName(E_MAGIC_BOX_REWARD type)
{
    const RewardLook* look = findRow(kRewardLooks, type);
    return look ? GameText::getTranslation(look->nameKey) : "";
}

// Builds the nodes that are reused for each reward; jewel sprites, the banner, the video button
// and the overview cells come and go later. The scroll argument is ignored.
void Dialog_RewardScreen::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eNil, /*scroll=*/false);
    _nodeAnimation = E_NODE_ANIMATION::eFade;
    // Taken once; the layout below and the grid of the overview are computed from it.
    _size = getContentSize();
    _center = _size.center();

    _background = Sprite::create(kBackground);
    _background->setPosition(_center);
    // A 400 by 700 screen has a ratio of 1.75 and fits the picture to its width; 400 by 800 has
    // 2.0 and fits it to its height. Either way the picture keeps covering tall screens from top
    // to bottom.
    if (_size.height / _size.width < kTallScreen)
        GlobalMethods::sizeToFitWidth(_background, _size.width);
    else
        GlobalMethods::sizeToFitHeight(_background, _size.height);
    addChild(_background);

    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    templatePositionNode(_caption, E_CORNER::eMiddleTop, 2 * kEdge);

    _amountLabel = GameText::getLabelWithFont("", kLabelFontSize);
    _counterRest = Vec2(_center.x, kCounterHeightShare * _size.height);
    _counter = makeLabelFrame(kCounterFrame, _counterRest, _amountLabel);
    // Measured while the frame still has its natural width, as animateAmout resizes it later. A
    // frame 120 wide gives a base of 100, and a text of 30 then makes it 130. The overview cells
    // use this base as well.
    _counterBaseWidth = widthOf(_counter) - kFramePadding;
    addChild(_counter);

    _nameLabel = GameText::getLabelWithFont("", kLabelFontSize);
    _ribbonRest = Vec2(_center.x, kRibbonHeightShare * _size.height);
    _ribbon = makeLabelFrame(kRibbonFrame, _ribbonRest, _nameLabel);
    _ribbonBaseWidth = widthOf(_ribbon) - kFramePadding;
    addChild(_ribbon);

    _itemPicture = Sprite::create();
    _itemPicture->setPosition(_center);
    addChild(_itemPicture);

    // Added before the effect and the jewel sprites, so the glow is drawn behind the figure.
    _glow = Spine_Animation::create<Spine_ReriravEffects>();
    _glow->setContentSize(kFigureSize);
    _glow->setScale(kGlowRestScale);
    _glow->setPosition(_center);
    addChild(_glow);

    _effect = Spine_Animation::create<Spine_MagicBoxEffects>();
    _effect->setContentSize(kFigureSize);
    _effect->setPosition(_center);
    addChild(_effect);

    // Lets the fade of the whole screen reach its children.
    setCascadeOpacityEnabled(true);
    // Hides what was just built, so nothing shows before a reward brings it in.
    cleanUpEverything();
}

// Has to be called before the screen shows. The rewards are only presented, not credited; the one
// credit given by this class is the second helping in onADsDid_EndSucceeded.
void Dialog_RewardScreen::updateWithRewards(const std::vector<S_MAGIC_BOX_REWARD>& rewards, bool videoAllowed,
                                            bool dreamPrize)
{
    _rewards = rewards;
    cleanUpEverything();
    // After the clean-up, which clears both.
    _videoAllowed = videoAllowed;
    _dreamPrize = dreamPrize;
}

void Dialog_RewardScreen::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    // Starting over matters for a screen that was covered: it presents its list from the
    // beginning.
    _index = 0;
    checkOptionalGUI();
    // An empty list goes straight to the overview, as showCurrentReward needs a valid index.
    if (_rewards.empty())
        showFullOverview();
    else
        showCurrentReward();
    // Neither call above sets the flag. It is cleared by onShowRewardFinished once the reward has
    // landed, or by the timed action of the overview.
    _busy = true;
    _subscription.listen();
}

void Dialog_RewardScreen::onAfterHide(Node* node)
{
    _subscription.reset();
    // Read before the base class handles the hiding, and used again after it.
    const bool closing = isReallyClosing();
    // A screen that is merely covered presents the same rewards again when it is back.
    if (closing && _menuDelegate)
        _menuDelegate->onRewardScreenClosed();
    Dialog_BasicPopupDuv::onAfterHide(node);
    // When merely covered, the video offer and the dream prize are kept, so that onBeforeShow can
    // bring them back.
    cleanUpEverything(/*keepOffers=*/!closing);
}

// Clears the button and the banner before building, so showing the screen repeatedly does not
// stack them.
void Dialog_RewardScreen::checkOptionalGUI()
{
    removeVideoButton();
    if (_banner) {
        _banner->removeFromParent();
        _banner = nullptr;
    }
    if (!_dreamPrize)
        return;
    _banner = Spine_Animation::create<Spine_Win_Events>();
    GlobalMethods::positionNodeToCornerScreen(_banner, E_CORNER::eMiddleBottom, kBannerInset);
    const S_SPINE_ANIM dreamPrize{.animationName = kDreamPrizeAnimation,
                                  .animationType = toInt(E_SPINE_ANIM_WIN_EVENTS::eDreamPrize),
                                  .zOrder = C_GAME_ZORDER_SPINE_BACK};
    addChild(_banner);
    _banner->playAnimation(C_SPINE_AUTO_ANIMATION, dreamPrize, /*loop=*/true, kCleanup);
    _banner->update(0.0f);
}

// An action rather than a direct call, so the sound can run alongside a movement and is dropped
// when that movement is stopped. The pitch is fixed when the action is made.
Action* Dialog_RewardScreen::getSoundAnim(E_SOUND_TYPE sound, float seconds, float pitch)
{
    return Sequence::create(DelayTime::create(kSoundDelayShare * seconds), CallFunc::create([=] {
                                Manager_Sound::getInstance()->soundPlay(sound, /*force=*/true, /*loop=*/false, pitch);
                            }));
}

// Needs `_index` to be inside the list; `at` throws otherwise. The spin ends by starting the name,
// the amount and the figure together.
void Dialog_RewardScreen::showCurrentReward()
{
    const S_MAGIC_BOX_REWARD reward = _rewards.at(static_cast<std::size_t>(_index));
    const bool mirrored = MathUtils::getRandomUint(0, 1) == 1;
    // The hammer's picture only looks right swinging one way.
    const float side = mirrored && reward.type != Reward::eHammer ? -1.0f : 1.0f;
    const float tilt = MathUtils::getRandomFloat(kLeastTilt, kMostTilt);

    _itemPicture->stopAllActions();
    setPicture(_itemPicture, getBlurredBaseForType(reward.type));
    // The sprite is shared by all rewards, and animateItem hid it after the last one. It is made
    // visible again here at no size and no opacity, so the spin can bring it in.
    _itemPicture->setScale(0.0f);
    _itemPicture->setRotation(side * MathUtils::getRandomFloat(0.0f, kMostStartTurn));
    _itemPicture->setOpacity(kTransparent);
    _itemPicture->setVisible(true);

    // The easing wraps the whole group, so it also bends the timing of the growth and of the
    // sound's delay, not just the turn.
    Action* spin = sineIn(Spawn::create(FadeIn::create(kSpinSeconds), RotateTo::create(kSpinSeconds, side * kSpinTurn),
                                        ScaleTo::create(kSpinGrowSeconds, kSpinScale),
                                        getSoundAnim(E_SOUND_TYPE::eNecklacePopupUpgrade, kSpinSoundBase, _pitch)));
    // The spin above has already taken the old value, while the landing sounds read the raised one
    // later. For the first reward the spin plays at 1.0, the name at 1.15 - 0.1 = 1.05 and the
    // amount at 1.15 + 0.1 = 1.25.
    _pitch += kPitchStep;
    const int effectKind = EnumTranslators::E_MAGIC_BOX_REWARD_ToSpine(reward.type);
    // The reward is captured by value, but animateItem reads a jewel from the list again, so
    // `_index` must not move before the landing.
    _itemPicture->runAction(Sequence::create(spin, CallFunc::create([this, reward, effectKind, side, tilt] {
                                                 animateName(getItemName(reward.type));
                                                 animateAmout(std::to_string(reward.amount));
                                                 animateItem(effectKind, side * tilt);
                                             })));
}

// The name and the amount land alike, each in its own frame.
void Dialog_RewardScreen::animateName(const std::string& name)
{
    // The text comes first, because the frame's width is computed from it and the label is then
    // centred in the new width.
    _nameLabel->setString(name);
    _ribbon->stopAllActions();
    _ribbon->setPosition(_ribbonRest);
    _ribbon->setScale(0.0f);
    _ribbon->setOpacity(kTransparent);
    _ribbon->setVisible(true);
    _ribbon->setContentSize({_ribbonBaseWidth + widthOf(_nameLabel), heightOf(_ribbon)});
    _nameLabel->setPosition({widthOf(_ribbon) / 2, kNameHeightShare * heightOf(_ribbon)});

    const LabelLanding& landing = kNameLanding;
    // Grows to double size while rising by 20 in 0.25 seconds, then settles in 0.5; the fade runs
    // alongside and ends after 0.5.
    _ribbon->runAction(Spawn::create(
        Sequence::create(sineIn(ScaleTo::create(landing.growSeconds, kLabelGrowScale)),
                         exponentialOut(ScaleTo::create(landing.settleSeconds, 1.0f))),
        Sequence::create(sineIn(MoveTo::create(landing.growSeconds, _ribbonRest + Vec2(0.0f, landing.lift))),
                         exponentialOut(MoveTo::create(landing.settleSeconds, _ribbonRest))),
        sineInOut(FadeIn::create(landing.settleSeconds)),
        getSoundAnim(E_SOUND_TYPE::eQuestItemLand, landing.soundBase, _pitch + landing.pitchShift)));
}

void Dialog_RewardScreen::animateAmout(const std::string& amount)
{
    _amountLabel->setString(amount);
    // A tap can interrupt an earlier landing midway, so position, scale and opacity all start
    // afresh.
    _counter->stopAllActions();
    _counter->setPosition(_counterRest);
    _counter->setScale(0.0f);
    _counter->setOpacity(kTransparent);
    _counter->setVisible(true);
    _counter->setContentSize({_counterBaseWidth + widthOf(_amountLabel), heightOf(_counter)});
    _amountLabel->setPosition(_counter->getContentSize().center());

    const LabelLanding& landing = kAmountLanding;
    // With the delay this takes 0.4 + 0.375 + 0.75 = 1.525 seconds, longer than the 1.125 of the
    // figure in animateItem, which reopens the screen to taps. A quick tap can therefore meet the
    // counter still moving, and hideCurrentReward stops it first.
    _counter->runAction(Sequence::create(
        DelayTime::create(kAmountDelay),
        Spawn::create(
            Sequence::create(sineIn(ScaleTo::create(landing.growSeconds, kLabelGrowScale)),
                             exponentialOut(ScaleTo::create(landing.settleSeconds, 1.0f))),
            Sequence::create(sineIn(MoveTo::create(landing.growSeconds, _counterRest + Vec2(0, landing.lift))),
                             exponentialOut(MoveTo::create(landing.settleSeconds, _counterRest))),
            sineInOut(FadeIn::create(landing.settleSeconds)),
            getSoundAnim(E_SOUND_TYPE::eQuestItemLand, landing.soundBase, _pitch + landing.pitchShift))));
}

// Swaps the spinning picture for the real figure and lets it swing to rest. `angle` carries the
// side of the spin, so the figure lands leaning the way it turned.
void Dialog_RewardScreen::animateItem(int effectKind, float angle)
{
    _itemPicture->setVisible(false);
    if (effectKind == kJewelEffectKind) {
        const S_MAGIC_BOX_REWARD& reward = _rewards.at(static_cast<std::size_t>(_index));
        _jewelSprite = createJewelSprite(reward.itemId);
        _jewelSprite->setPosition(_center);
        addChild(_jewelSprite);
        // Points at whichever figure is in use, so that the swing here and the leaving later treat
        // a sprite and a skeleton alike.
        _itemDisplay = _jewelSprite.get();
    } else {
        _effect->setVisible(true);
        _effect->setOpacity(kOpaque);
        _effect->playAnimation(C_SPINE_AUTO_ANIMATION,
                               _effect->getAnimByType(static_cast<E_SPINE_ANIM_MAGICBOX_EFFECTS>(effectKind)),
                               /*loop=*/true, kCleanup);
        _itemDisplay = _effect.get();
    }
    _itemDisplay->setScale(kItemScale);
    _glow->setVisible(true);
    _glow->playAnimation(C_SPINE_AUTO_ANIMATION, _glow->getAnimByType(E_SPINE_ANIM_RERIRAV_EFFECTS::eJewelGlow),
                         /*loop=*/true, kCleanup);
    // Starts enlarged like the figure, but settles at its own resting scale.
    _glow->setScale(kItemScale);

    _itemDisplay->setRotation(angle);
    // From a tilt of 40 the figure swings to -30, 22.5 and -16.875, then to 0. This takes 3 * 0.25
    // + 0.375 = 1.125 seconds and outlasts the 0.9 of the shrinking, so the swings decide when
    // onShowRewardFinished runs.
    std::vector<Action*> swings;
    for (const float swing : kSwings)
        swings.push_back(sineInOut(RotateTo::create(kSwingSeconds, swing * angle)));
    swings.push_back(sineOut(RotateTo::create(kLastSwingSeconds, 0.0f)));
    _itemDisplay->runAction(Sequence::create(
        Spawn::create(Sequence::create(swings), sineInOut(ScaleTo::create(kItemSettleSeconds, kItemRestScale))),
        CallFunc::create([this] { onShowRewardFinished(); })));
    _glow->runAction(sineInOut(ScaleTo::create(kGlowSettleSeconds, kGlowRestScale)));
}

Sprite* Dialog_RewardScreen::createJewelSprite(int jewelId) const
{
    const std::string name = EnumTranslators::E_MAGIC_BOX_REWARD_Sprite(Reward::eJewel, jewelId);
    // The sheet has to be loaded before the next line can find the frame by name. Each jewel's
    // sheet and frame share one base name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist");
    Sprite* sprite = Sprite::createWithSpriteFrameName(name + ".png");
    // The same size as the skeletons, so both kinds of figure fit the scales used here and in the
    // overview.
    sprite->setContentSize(kFigureSize);
    sprite->setAnchorPoint(kAnchorCenter);
    return sprite;
}

void Dialog_RewardScreen::onShowRewardFinished()
{
    _busy = false;
    // From here on `_index` names the next reward, not the one on screen. With two rewards it is 1
    // while the first rests, so onHideRewardFinished shows the second; at 2 it turns to the
    // overview.
    ++_index;
}

void Dialog_RewardScreen::hideCurrentReward()
{
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::ePopupClose);
    // Makes a new action for each call, because one action cannot run on several nodes at once. It
    // swells briefly and shrinks to nothing, 0.25 seconds in all.
    const auto leave = [] {
        return Sequence::create(sineOut(ScaleTo::create(kLeaveGrowSeconds, kLeaveGrowScale)),
                                sineOut(ScaleTo::create(kLeaveShrinkSeconds, 0.0f)));
    };
    for (Node* node : {static_cast<Node*>(_counter), static_cast<Node*>(_ribbon), static_cast<Node*>(_glow)}) {
        node->stopAllActions();
        node->runAction(leave());
    }
    // With no figure there is no action to wait for, so the next step follows at once.
    if (!_itemDisplay) {
        onHideRewardFinished();
        return;
    }
    _itemDisplay->stopAllActions();
    // The callback hangs on the figure alone, so the next step starts once rather than once per
    // node.
    _itemDisplay->runAction(Sequence::create(leave(), CallFunc::create([this] { onHideRewardFinished(); })));
}

void Dialog_RewardScreen::onHideRewardFinished()
{
    // A jewel has a sprite of its own and is removed, while the effect skeleton stays for the next
    // reward.
    if (_jewelSprite) {
        _jewelSprite->removeFromParent();
        _jewelSprite = nullptr;
    }
    _itemDisplay = nullptr;
    if (static_cast<std::size_t>(_index) < _rewards.size())
        showCurrentReward();
    else
        showFullOverview();
}

void Dialog_RewardScreen::showFullOverview()
{
    struct Metrics {
        float cellWidth;
        float scale;
        float rowHeight;
    };
    // The window keeps its size for as long as the game runs.
    static const Metrics metrics = [this] {
        // On a screen 390 wide with an edge of 10, a cell is 390 / 3 - 10 = 120 wide and the scale
        // 120 / 100 * 0.75 = 0.9, so a figure is 90 wide. A row is then 90 high plus the counter.
        const float cellWidth = _size.width / kColumns - kEdge;
        const float scale = cellWidth / kFigureSize.width * kCellFill;
        const float counterHeight = heightOf(Sprite::createWithSpriteFrameName(kCounterFrame));
        return Metrics{cellWidth, scale, counterHeight + kFigureSize.height * scale};
    }();
    const auto [cellWidth, scale, rowHeight] = metrics;

    const int count = static_cast<int>(_rewards.size());
    // Rounds up: five rewards give 7 / 3 = 2 rows. For none it yields 0, and the loop does not
    // run.
    const int rows = (count + kColumns - 1) / kColumns;
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        // A shorter last row is centred by its own count. With five rewards the second row holds
        // two cells, half a cell width left and right of the centre, while the two rows stand half
        // a row above and below it.
        const int inRow = std::min(kColumns, count - row * kColumns);
        const Vec2 at{
            _center.x - cellWidth * static_cast<float>(inRow - 1) * 0.5f + cellWidth * static_cast<float>(i % kColumns),
            _center.y + rowHeight * static_cast<float>(rows - 1) * 0.5f - rowHeight * static_cast<float>(row)};
        Node* figure = addOverviewCell(_rewards[static_cast<std::size_t>(i)], scale);
        figure->setPosition(at);
        const float pitch = 1.0f + kPitchStep * static_cast<float>(i);
        // The cells pop one after another: the third waits 0.5 seconds, grows a quarter past its
        // size, sounds at 1.3 and settles back.
        figure->runAction(
            Sequence::create(DelayTime::create(kPopInterval * static_cast<float>(i)),
                             sineIn(ScaleTo::create(kPopSeconds, kPopScale * scale)), CallFunc::create([pitch] {
                                 Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eDiamondGain, /*force=*/true,
                                                                         /*loop=*/false, pitch);
                             }),
                             sineOut(ScaleTo::create(kPopSettleSeconds, scale))));
    }

    // Taps wait until the last cell has started to pop.
    stopActionByTag(kBusyActionTag);
    // Five rewards keep taps waiting for 4 * 0.25 = 1 second, and `max` keeps the delay from going
    // negative for an empty list. The tag lets cleanUpEverything stop this action before it clears
    // the flag of a later showing.
    runAction(tagged(kBusyActionTag,
                     Sequence::create(DelayTime::create(kPopInterval * static_cast<float>(std::max(count - 1, 0))),
                                      CallFunc::create([this] { _busy = false; }))));
    _overviewShown = true;
    _caption->runAction(FadeIn::create(kCaptionFadeSeconds));

    const GlobalSettings& settings = *GlobalSettings::getInstance();
    // After a doubling `_videoAllowed` is false, so the offer does not come back with the second
    // overview.
    if (settings.adsFeature && _videoAllowed && ADsHelpers::getInstance()->getADsAvailable() && settings.adsOptIn)
        addVideoButton();
}

// Builds a figure with its counter as a child, so that moving or scaling the figure carries both.
// It starts at no size and depends on the caller's pop to appear.
Node* Dialog_RewardScreen::addOverviewCell(const S_MAGIC_BOX_REWARD& reward, float scale)
{
    Scale9Sprite* counter = GameText::getScale9Sprite(kCounterFrame, /*fromSpriteFrame=*/true);
    counter->setCascadeOpacityEnabled(true);
    const float counterHeight = heightOf(counter);
    Label* amount = GameText::getLabelWithFont(std::to_string(reward.amount), kCellFontSize);
    counter->setContentSize({_counterBaseWidth + widthOf(amount), counterHeight});
    amount->setPosition(counter->getContentSize().center());
    counter->addChild(amount);

    // Half the scaled figure plus half the counter: at a scale of 0.9 and a counter 40 high, 45 +
    // 20 = 65 below the middle.
    const float below = kFigureSize.height / 2 * scale + counterHeight / 2;
    Node* figure = nullptr;
    if (reward.type == Reward::eJewel) {
        figure = createJewelSprite(reward.itemId);
        // The position inside a sprite counts from its corner, so its centre is added; the
        // skeleton below takes the offset from its origin.
        counter->setPosition(figure->getContentSize().center() - Vec2(0.0f, below + C_GUI_DEFAULT_IN_OFFSET));
    } else {
        auto* effect = Spine_Animation::create<Spine_MagicBoxEffects>();
        const auto kind =
            static_cast<E_SPINE_ANIM_MAGICBOX_EFFECTS>(EnumTranslators::E_MAGIC_BOX_REWARD_ToSpine(reward.type));
        effect->playAnimation(C_SPINE_AUTO_ANIMATION, effect->getAnimByType(kind), /*loop=*/true, kCleanup);
        effect->setContentSize(kFigureSize);
        counter->setPosition(Vec2(0.0f, -below));
        figure = effect;
    }
    figure->addChild(counter);
    figure->setScale(0.0f);
    addChild(figure);
    // Remembered so that cleanUpEverything can remove the cells, before a doubled overview builds
    // new ones for instance.
    _overviewCells.emplace_back(figure);
    return figure;
}

void Dialog_RewardScreen::addVideoButton()
{
    // Keeps a second call from leaving two buttons in the menu.
    removeVideoButton();
    _videoButton = UniversalButton::create<UB_ValueIcon_Icon*>(
        kVideoFontSize, std::bind_front(&Dialog_RewardScreen::onButtonPressedVideo, this));
    _videoButton->setBackground_Green();
    _videoButton->setValueLeft(GameText::getTranslation(kDoubleByVideo), /*translate=*/false);
    _videoButton->setIcons("", kVideoIcon);
    _videoButton->autoSize({C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET});
    _videoButton->setVisible(true);
    GlobalMethods::positionNodeToCornerScreen(_videoButton, E_CORNER::eMiddleBottom,
                                              kVideoButtonInsetShare * _size.width);
    _menu->addChild(_videoButton);
}

void Dialog_RewardScreen::removeVideoButton()
{
    if (!_videoButton)
        return;
    _videoButton->removeFromParent();
    _videoButton = nullptr;
}

void Dialog_RewardScreen::showVideoButton(bool show)
{
    if (!_videoButton)
        return;
    _videoButton->setVisible(show);
    _videoButton->setEnabled(show);
}

bool Dialog_RewardScreen::onTouchBegan(Touch* touch, Event* event)
{
    // While busy the touch is declined, so a tap neither skips an animation nor starts a second
    // one over it.
    if (!MenuNode::onTouchBegan(touch, event) || _busy)
        return false;
    if (_overviewShown) {
        Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eCoinSpend, /*force=*/true);
        closeDialog();
        return true;
    }
    // An index above 0 means that a reward has landed and is waiting to leave. At 0 none has, so
    // the first one is started.
    if (_index > 0)
        hideCurrentReward();
    else
        showCurrentReward();
    // Set for both branches; the animation just started leads to the callback that clears it.
    _busy = true;
    return true;
}

void Dialog_RewardScreen::onButtonPressedVideo(Ref*)
{
    GlobalMethods::soundButton();
    // Keeps the button from being pressed again; after a failed video showVideoButton can enable
    // it once more.
    templateWatchVideo(ADS_PLACEMENT::eRewardScreen, [this] {
        if (_videoButton)
            _videoButton->setEnabled(false);
    });
}

void Dialog_RewardScreen::onADsChangeAvailability(Notification*)
{
    // Switches a button that already exists and does not create one.
    if (!getIsActive() || !_videoButton)
        return;
    if (!ADsHelpers::getInstance()->getADsAvailable())
        showVideoButton(false);
    else if (_videoAllowed)
        showVideoButton(true);
}

void Dialog_RewardScreen::onADsDid_Close(Notification*)
{
    if (!getIsActive() || ADsHelpers::getInstance()->getPlacement() != ADS_PLACEMENT::eRewardScreen)
        return;
    resume();
    // Closing the video early uses up the offer, unlike a failure, after which it may be tried
    // again.
    _videoAllowed = false;
    showVideoButton(false);
}

void Dialog_RewardScreen::onADsDid_EndSucceeded(Notification*)
{
    if (!getIsActive() || ADsHelpers::getInstance()->getPlacement() != ADS_PLACEMENT::eRewardScreen)
        return;
    resume();
    // Taken by reference, since the overview reads the doubled amounts from the list. The claim
    // comes before the doubling: for a reward of 50 it grants 50 more and then shows 100. The
    // other way round it would grant 100.
    for (S_MAGIC_BOX_REWARD& reward : _rewards) {
        LogicManager::getInstance()->magicBox->claimRewardToUser(reward, /*asPurchase=*/false);
        reward.amount *= 2;
    }
    // Without the offer, which is used up, and without a busy time: the next tap closes the screen.
    cleanUpEverything();
    showFullOverview();
}

void Dialog_RewardScreen::onADsDid_EndFailed(Notification*)
{
    if (!getIsActive() || ADsHelpers::getInstance()->getPlacement() != ADS_PLACEMENT::eRewardScreen)
        return;
    resume();
    // A failure leaves `_videoAllowed` as it was, so the button returns if another video is ready.
    showVideoButton(_videoAllowed && ADsHelpers::getInstance()->getADsAvailable());
    if (_menuDelegate)
        _menuDelegate->onAdsFailure(/*secondWording=*/true);
}

// Usable at any moment, also in the middle of an animation, since it stops the actions before
// hiding the nodes. `_rewards` is left alone: a covered screen and a doubled overview both present
// the list again.
void Dialog_RewardScreen::cleanUpEverything(bool keepOffers)
{
    for (Node* node : {static_cast<Node*>(_counter), static_cast<Node*>(_ribbon), static_cast<Node*>(_itemPicture),
                       static_cast<Node*>(_caption)})
        hideAtOnce(node);
    stopSkeleton(_effect);
    stopSkeleton(_glow);
    if (_jewelSprite) {
        _jewelSprite->removeFromParent();
        _jewelSprite = nullptr;
    }
    // Cleared because it may point at the jewel sprite that was just removed.
    _itemDisplay = nullptr;

    if (!keepOffers) {
        _videoAllowed = false;
        _dreamPrize = false;
    }
    removeVideoButton();
    if (_banner) {
        _banner->removeFromParent();
        _banner = nullptr;
    }
    for (Node* cell : _overviewCells)
        cell->removeFromParent();
    _overviewCells.clear();

    _pitch = 1.0f;
    _busy = false;
    _overviewShown = false;
    // Left running, it could clear `_busy` during the next presentation and let a tap through too
    // early.
    stopActionByTag(kBusyActionTag);
}

} // namespace game
