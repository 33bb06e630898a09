/*
 * Plays a reward presentation in two stages. Creation builds the companion, the effect and the
 * background, hidden and transparent; a show call starts the giving animation and, 1.7 s later,
 * showReward brings up the effect and the optional bubble through the delegate. _displayed spans
 * the time from the show call to hide and blocks both a second show and a second hide, while
 * _revealed turns true only once the reward is up. Layout numbers are design points multiplied by
 * one unit taken from the screen's width.
 */
#include "map/rewards/DuvJewelAnimation.h"

#include "animations/heroine/Spine_Duv_Popup.h"
#include "core/IMenuNodeDelegate.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "gui/NodeAnimator.h"
#include "gui/tutorial/S_TUTORIAL_MESSAGE.h"
#include "map/rewards/MagicBoxEffect.h"

namespace game {

using namespace engine;

namespace {

/// The layout is drawn for a screen this many points wide and scaled to the real one.
constexpr float kDesignWidth = 384.0f;
/// The companion and her speech bubble stand on the screen's vertical middle line.
constexpr float kMiddleShare = 0.5f;
constexpr float kMessageHeight = 440.0f;
constexpr Vec2 kEffectPosition{130.0f, 140.0f};
constexpr int kEffectZOrder = 1;
constexpr int kCompanionZOrder = 0;
constexpr int kBackgroundZOrder = -1;
constexpr const char* kBackground = "duv_jewel_bg.png";
/// Taller screens than this fit the background to their height.
constexpr float kTallScreen = 1.8f;
constexpr float kRevealDelaySeconds = 1.7f;
constexpr int kAnimationTag = 0;

} // namespace

DuvJewelAnimation* DuvJewelAnimation::createWithDelegate(IMenuNodeDelegate* delegate)
{
    return makeWith<DuvJewelAnimation>(&DuvJewelAnimation::initWithDelegate, delegate);
}

bool DuvJewelAnimation::initWithDelegate(IMenuNodeDelegate* delegate)
{
    _delegate = delegate;
    initGUI();
    // Without the companion or the effect creation fails, since the show and hide methods use both
    // without a null check.
    return _companion && _effect;
}

void DuvJewelAnimation::initGUI()
{
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCenter);
    // The size is set before anything is placed, as the unit, the message point and the background
    // are all worked out from it.
    setContentSize(Director::getInstance()->getWinSize());
    setCascadeOpacityEnabled(true);
    setVisible(false);
    setOpacity(kTransparent);

    // On a screen 768 wide the unit is 2: the message point lands at (384, 880) and the effect at
    // (260, 280).
    const float unit = getContentSize().width / kDesignWidth;
    addCompanion(unit);
    _messagePoint = Vec2(kMiddleShare * getContentSize().width, kMessageHeight * unit);
    addEffect(unit);
    addBackground();
}

void DuvJewelAnimation::addCompanion(float unit)
{
    _companion = static_cast<Spine_Duv_Popup*>(
        Spine_Animation::createAnimationWithType(Spine_Duv_Popup::kType, E_MONSTER_SIZE::eMonsterSizeNormal));
    if (!_companion)
        return;
    _companion->setPosition({kMiddleShare * getContentSize().width, 0.0f});
    _companion->setScale(unit);
    _companion->setCompleteListener([this](const skeleton::TrackEntry&) { onDuvAnimationFinished(); });
    addChild(_companion);
}

void DuvJewelAnimation::addEffect(float unit)
{
    _effect = MagicBoxEffect::create();
    if (!_effect)
        return;
    _effect->setPosition(kEffectPosition * unit);
    _effect->setScale(unit);
    addChild(_effect, kEffectZOrder);
}

void DuvJewelAnimation::addBackground()
{
    _background = Sprite::create(kBackground);
    const Size& size = getContentSize();
    // At 400 by 600 the ratio is 1.5 and the width decides; at 400 by 800 it is 2.0 and the height
    // does.
    if (size.height / size.width < kTallScreen)
        GlobalMethods::sizeToFitWidth(_background, size.width);
    else
        GlobalMethods::sizeToFitHeight(_background, size.height);
    _background->setPosition(size.center());
    addChild(_background, kBackgroundZOrder);
}

// A displayed presentation keeps what it shows: its reward is still to come or is what the map's follow-up reads.
void DuvJewelAnimation::showWithJewelID(int jewelId, const std::string& textKey)
{
    // showRewardUniversal makes the same check, but by then the jewel id would already have been
    // overwritten.
    if (_displayed)
        return;
    _jewelId = jewelId;
    showRewardUniversal(/*isJewel=*/true, textKey);
}

void DuvJewelAnimation::showWithMagicBoxReward(const S_MAGIC_BOX_REWARD& reward, const std::string& textKey)
{
    if (_displayed)
        return;
    _reward = reward;
    showRewardUniversal(/*isJewel=*/false, textKey);
}

void DuvJewelAnimation::showRewardUniversal(bool isJewel, const std::string& textKey)
{
    if (_displayed)
        return;
    setCascadeOpacityEnabled(true);
    setOpacity(kOpaque);
    setVisible(true);

    _companion->playAnimation(kAnimationTag, _companion->getAnimByType(E_SPINE_ANIM_DUV_POPUP::eGivingJewel1),
                              /*loop=*/false, E_SPINE_CLEANUP::eSpineCleanupAll);
    // Playing moves the companion to the animation's own z-order; she stays under the reward.
    _companion->setLocalZOrder(kCompanionZOrder);

    // The key is captured by value because the caller's string may be gone when the delay ends.
    runAction(Sequence::create(DelayTime::create(kRevealDelaySeconds),
                               CallFunc::create([this, isJewel, textKey] { showReward(isJewel, textKey); })));
    _displayed = true;
    _revealed = false;
}

void DuvJewelAnimation::showReward(bool isJewel, const std::string& textKey)
{
    // A jewel is put together in a local copy and leaves _reward untouched, so getReward does not
    // report it.
    S_MAGIC_BOX_REWARD shown = _reward;
    if (isJewel)
        shown = {.type = E_MAGIC_BOX_REWARD::eJewel, .itemId = _jewelId, .amount = 0};
    _effect->showForDuvAnimation(shown);
    showMessage(textKey);
    _revealed = true;
}

void DuvJewelAnimation::showMessage(const std::string& textKey)
{
    // A missing delegate is accepted too: the reward then comes without a bubble.
    if (textKey.empty() || !_delegate)
        return;
    _delegate->onTutorialShowMessage({.text = GameText::getTranslation(textKey),
                                      .node = nullptr,
                                      .placement = E_TUTORIAL_PLACEMENT::eAbovePoint,
                                      .girlType = E_TUTORIAL_GIRL_TYPE::eOverlay,
                                      .flag = true,
                                      .position = _messagePoint,
                                      .offset = {},
                                      .bubble = E_TUTORIAL_BUBBLE::eBottom,
                                      .useBubble = true});
}

// Runs after the giving animation and again after each idle run: idle is not looped, so its own
// completion starts it once more.
void DuvJewelAnimation::onDuvAnimationFinished()
{
    _companion->playAnimation(kAnimationTag, _companion->getAnimByType(E_SPINE_ANIM_DUV_POPUP::eIdle), /*loop=*/false,
                              E_SPINE_CLEANUP::eSpineCleanupNone);
    _companion->setLocalZOrder(kCompanionZOrder);
}

void DuvJewelAnimation::hide(CallFunc* done)
{
    if (!_displayed)
        return;
    // Cleared at once, not when the hand has faded, so a second hide in the meantime returns early
    // and its callback does not run.
    _displayed = false;
    // The hand's fade can outlast this call, so the reference keeps `done` alive until it is run.
    const RefPtr<CallFunc> retained(done);
    _effect->tryHideHandWithCallback(CallFunc::create([this, retained] {
        NodeAnimator::nodeFadeOut(this, nullptr, /*animated=*/true);
        _companion->cleanup(E_SPINE_CLEANUP::eSpineCleanupClearTracks);
        if (retained)
            retained->finish();
    }));
}

} // namespace game
