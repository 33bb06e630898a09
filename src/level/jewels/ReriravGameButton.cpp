/*
 * Keeps two separate states: whether the booster is chosen, which drives picture and pulse, and
 * whether the button is usable, which drives opacity and taps. Disabling stops the pulse but keeps
 * the choice. The stock is read only in updateGUI, so a change in the profile shows after the next
 * call.
 */
#include "level/jewels/ReriravGameButton.h"

#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeAnimator.h"
#include "rules/RuleAccess.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kPlusPicture = "plus.png";
constexpr float kCountFontSize = 10.0f;
// Where the parts stand, in fractions of the icon.
constexpr Vec2 kIconAt = kAnchorCenter;
constexpr Vec2 kPlusAt{0.8f, 0.25f};
constexpr Vec2 kCountAt{0.775f, 0.25f};

constexpr float kPulseScale = 1.15f;
constexpr float kPulseHalfSeconds = 0.6f;
constexpr std::uint8_t kEnabledOpacity = 255;
constexpr std::uint8_t kDisabledOpacity = 125;

} // namespace

ReriravGameButton* ReriravGameButton::create(MenuCallback callback, E_BONUS_TYPE type)
{
    return makeWith<ReriravGameButton>(&ReriravGameButton::initWithType, std::move(callback), type);
}

bool ReriravGameButton::initWithType(MenuCallback callback, E_BONUS_TYPE type)
{
    if (!initWithCallback(std::move(callback)))
        return false;
    _type = type;
    _icon = Sprite::createWithSpriteFrameName(EnumTranslators::E_BONUS_TYPE_SpriteInGame(type, /*active=*/false));
    _plus = Sprite::createWithSpriteFrameName(kPlusPicture);
    _count = GameText::getLabelWithFont("0", kCountFontSize);

    const Size size = _icon->getContentSize();
    setContentSize(size);
    // setEnabled fades the button itself; without the cascade its picture, count and plus would
    // keep their full opacity.
    setCascadeOpacityEnabled(true);
    _icon->setPosition({size.width * kIconAt.x, size.height * kIconAt.y});
    _plus->setPosition({size.width * kPlusAt.x, size.height * kPlusAt.y});
    _count->setPosition({size.width * kCountAt.x, size.height * kCountAt.y});
    addChild(_icon);
    addChild(_plus);
    addChild(_count);
    updateGUI();
    return true;
}

void ReriravGameButton::updateGUI()
{
    const int stock = userData().getBonus(_type);
    _count->setString(std::to_string(stock));
    _count->setVisible(stock > 0);
    _plus->setVisible(stock <= 0);
}

void ReriravGameButton::setStatus(bool selected, bool animated, bool force)
{
    if (selected == _selected && !force)
        return;
    // Pulse and way back share one tag, so the running one ends here before another starts to
    // change the scale.
    stopActionByTag(kPulseTag);
    if (selected) {
        setScale(1.0f);
        startPulse();
    } else if (animated) {
        // The way back takes as long as the pulse would from this scale.
        const float seconds = (getScale() - 1.0f) / (kPulseScale - 1.0f) * kPulseHalfSeconds;
        // At scale 1.09 this gives 0.09 / 0.15 * 0.6 = 0.36 s, and at 1.0 no time at all.
        runAction(tagged(kPulseTag, Ease::out(Curve::eSine, ScaleTo::create(seconds, 1.0f))));
    } else {
        setScale(1.0f);
    }
    _selected = selected;
    updateSpriteFrame();
}

void ReriravGameButton::startPulse()
{
    Action* pulse = Sequence::create(Ease::out(Curve::eSine, ScaleTo::create(kPulseHalfSeconds, kPulseScale)),
                                     Ease::out(Curve::eSine, ScaleTo::create(kPulseHalfSeconds, 1.0f)));
    runAction(tagged(kPulseTag, RepeatForever::create(pulse)));
}

void ReriravGameButton::updateSpriteFrame()
{
    _icon->setSpriteFrame(EnumTranslators::E_BONUS_TYPE_SpriteInGame(_type, _selected));
}

void ReriravGameButton::setEnabled(bool enabled)
{
    // The wish is kept even while the turn state forbids boosters, so setEnabledLogic can bring
    // the button back without the level screen asking again.
    _wantedEnabled = enabled;
    const bool usable = _wantedEnabled && _logicEnabled;
    MenuItem::setEnabled(usable);
    if (usable) {
        // Already chosen, so only `force` gets past the early return and restarts the pulse that
        // disabling had stopped.
        if (_selected)
            setStatus(/*selected=*/true, /*animated=*/true, /*force=*/true);
        NodeAnimator::nodeFadeTo(this, kEnabledOpacity, nullptr, /*animated=*/true);
    } else {
        // The scale stays where the pulse was; the forced restart sets it back to 1.
        if (_selected)
            stopActionByTag(kPulseTag);
        NodeAnimator::nodeFadeTo(this, kDisabledOpacity, nullptr, /*animated=*/true);
    }
}

void ReriravGameButton::setEnabledLogic(bool enabled)
{
    _logicEnabled = enabled;
    setEnabled(_wantedEnabled);
}

void ReriravGameButton::activate()
{
    if (!isEnabled())
        return;
    // Toggled before the base runs the callback, so that getStatus there gives the new choice.
    setStatus(!_selected, /*animated=*/true, /*force=*/false);
    MenuItem::activate();
}

} // namespace game
