/*
 * Shows a number on a label inside a node and lets it rise, grow and fade. The node itself copies
 * a followed node's position in each update, while the rise, growth and fades run on the label, so
 * the two movements add up instead of overwriting each other. The label comes from init, so
 * startAnimation needs an init that succeeded. Its last action takes the node off its parent.
 */
#include "level/effects/FloatingNumber.h"

#include "core/text/GameText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFontSize = 10.0f;
constexpr float kFadeInSeconds = 0.1f;
constexpr float kRiseSeconds = 2.0f;
constexpr Vec2 kRise{0.0f, 20.0f};
constexpr float kGrowDelay = 0.6f;
constexpr float kGrowSeconds = 2.0f;
constexpr float kGrownScale = 1.5f;
/// From the start of the growing.
constexpr float kFadeOutDelay = 0.1f;
constexpr float kFadeOutSeconds = 1.6f;

} // namespace

FloatingNumber* FloatingNumber::create(const Color3B& color, const std::string& text)
{
    return make<FloatingNumber>(color, text);
}

bool FloatingNumber::init(const Color3B& color, const std::string& text)
{
    setCascadeOpacityEnabled(true);
    _label = GameText::getLabelWithFont(text, kFontSize);
    if (!_label)
        return false;
    _label->setAnchorPoint(kAnchorCenter);
    _label->setColor(color);
    addChild(_label);
    return true;
}

void FloatingNumber::setPositionOnlyParent(Node* node)
{
    _followed = node;
    scheduleUpdate();
}

void FloatingNumber::startAnimation(float delaySeconds)
{
    _label->setOpacity(kTransparent);
    setScale(1.0f);

    Action* appearAndRise =
        Sequence::create(DelayTime::create(delaySeconds), Ease::in(Curve::eExponential, FadeIn::create(kFadeInSeconds)),
                         Ease::out(Curve::eSine, MoveBy::create(kRiseSeconds, kRise)));
    Action* fade =
        Sequence::create(DelayTime::create(kFadeOutDelay), Ease::out(Curve::eSine, FadeOut::create(kFadeOutSeconds)));
    Action* grow = Ease::out(Curve::eSine, ScaleTo::create(kGrowSeconds, kGrownScale));
    // With a delay of 0.4, the label appears at 0.4 s, grows from 1.0 to 3.0 and fades from 1.1 to
    // 2.7. The spawn lasts as long as its longer part, the growth, so the removal comes at 3.0 s,
    // after the fade.
    Action* growAndLeave = Sequence::create(DelayTime::create(delaySeconds + kGrowDelay), Spawn::create(fade, grow),
                                            CallFunc::create([this] { removeFromParent(); }));
    _label->runAction(Spawn::create(appearAndRise, growAndLeave));
}

void FloatingNumber::update(float)
{
    // Copied without conversion, so both nodes need parents with the same coordinates.
    if (_followed)
        setPosition(_followed->getPosition());
}

} // namespace game
