/*
 * Plays a jewel's attack with four parts: jewel, beam, flash and number. All lie along this node's
 * own x axis, so placing and turning the node aims the whole effect. Each attack picks a rest
 * position on that axis, stops what still runs on the three lasting parts and starts them afresh,
 * while the number is a new node each time. The floating of the jewel repeats itself until the end
 * of the jewel's pop sequence clears a shared flag.
 */
#include "level/effects/JewelAttackEffect.h"

#include "core/constants/ZOrders.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "level/effects/EffectActions.h"
#include "level/effects/FloatingNumber.h"

namespace game {

using namespace engine;

namespace {

// Children with a lower order are drawn first, so the beam lies behind the flash and both lie
// behind the jewel.
constexpr int kLineZ = -5;
constexpr int kFlashZ = -1;

constexpr float kIdleJewelX = 50.0f;
constexpr float kIdleJewelScale = 0.3f;
constexpr float kNearestDistance = 40.0f;
constexpr float kFarDistance = 60.0f;
constexpr float kFarthestDistance = 72.0f;
constexpr float kPopSeconds = 0.4f;
constexpr float kPoppedScale = 0.5f;
constexpr float kStaySeconds = 0.5f;
constexpr float kGlowDegrees = 180.0f;
constexpr float kGlowSeconds = 2.0f;
constexpr float kFloatSeconds = 0.5f;
constexpr float kFloatReach = 5.0f;

constexpr float kLinePictureLength = 60.0f;
constexpr float kLineBeyondJewel = 20.0f;
constexpr float kLineFlickerSeconds = 1.0f;
constexpr float kLineDelay = 0.2f;
constexpr float kLineStretchSeconds = 0.2f;
constexpr float kLineStaySeconds = 0.4f;
constexpr float kLineFadeSeconds = 0.3f;

constexpr float kFlashDelay = 0.2f;
constexpr float kFlashScale = 2.5f;
// As long as the jewel's pop, so the number appears when the jewel has reached its size.
constexpr float kNumberDelay = 0.4f;

} // namespace

JewelAttackEffect* JewelAttackEffect::createJewelEffect(const S_JEWEL_GRAPHICS& graphics)
{
    return make<JewelAttackEffect>(graphics);
}

bool JewelAttackEffect::init(const S_JEWEL_GRAPHICS& graphics)
{
    _jewel = ReriravJewel::createWithJewel(C_RERIRAV_JEWEL_GRAPHICS_NULL, E_JEWEL_PART::eBackAndFront);
    _line = JewelAttackEffectLine::create();
    _flash = Sprite::create("rune_efect_blue.png");
    if (!_jewel || !_line || !_flash->hasPicture())
        return false;

    setCascadeOpacityEnabled(true);
    setAnchorPoint(kAnchorLeft);
    _jewel->showEffectGlow(/*show=*/true, /*animated=*/false);
    changeJewel(graphics);
    _jewel->setPositionX(kIdleJewelX);
    _jewel->setScale(kIdleJewelScale);
    _line->setAnchorPoint(kAnchorRight);
    addChild(_line, kLineZ);
    addChild(_jewel);
    addChild(_flash, kFlashZ);
    return true;
}

void JewelAttackEffect::changeJewel(const S_JEWEL_GRAPHICS& graphics)
{
    _jewel->updateWithJewel(graphics, E_JEWEL_PART::eBackAndFront);
}

void JewelAttackEffect::animateWithFromAndRotation(Vec2 from, float rotation, float vanishSeconds, bool far, int value)
{
    // Near attacks reach 40 to 60 points and far ones 60 to 72, so a far jewel does not land
    // closer than a near one.
    const float distance = far ? Random::realBetween(kFarDistance, kFarthestDistance)
                               : Random::realBetween(kNearestDistance, kFarDistance);
    _restPosition = {distance, 0.0f};
    // A cascade replays the attack before the last one is over, whose end must not cut this one short.
    for (Node* part :
         {static_cast<Node*>(_jewel.get()), static_cast<Node*>(_line.get()), static_cast<Node*>(_flash.get())})
        part->stopAllActions();
    // The flag, the rest position and the rotation must be set before the calls below: floatAbout
    // returns at once without the flag, and the jewel and the number turn against the rotation.
    _floating = true;
    setPosition(from);
    setRotation(rotation);

    popJewel(vanishSeconds);
    stretchLine();
    flash();
    floatAbout();
    showNumber(value);
}

void JewelAttackEffect::popJewel(float vanishSeconds)
{
    shrinkToNothing(_jewel);
    _jewel->setPosition(_restPosition);
    // Cancels this node's turn, so the jewel stays upright: at a rotation of 90 it gets -90.
    _jewel->setRotation(-getRotation());
    _jewel->rotateGlow(kGlowDegrees, kGlowSeconds);
    // With a vanish time of 0.3 the flag falls after 0.4 + 0.5 + 0.3 = 1.2 s. The float leg under
    // way, from 1.0 to 1.5 s, still finishes, and no other follows.
    _jewel->runAction(Sequence::create(burstIn(kPopSeconds, kPoppedScale), DelayTime::create(kStaySeconds),
                                       dwindle(vanishSeconds), CallFunc::create([this] { _floating = false; })));
}

void JewelAttackEffect::stretchLine()
{
    // The beam's right end stays here, 20 points past the jewel, and the beam grows back from it
    // towards this node's origin.
    const float length = _restPosition.x + kLineBeyondJewel;
    _line->setOpacity(kOpaque);
    _line->setPositionX(length);
    _line->setScale(0.0f);
    // Must come before the stretch is started, because it stops all actions of the line.
    _line->runEffectForTime(kLineFlickerSeconds);
    // A jewel at 40 gives a length of 60 and a scale of 1; one at 72 gives 92 / 60, about 1.53.
    // The scale is uniform, so a longer beam is also thicker.
    Action* stretch = Ease::out(Curve::eCubic, ScaleTo::create(kLineStretchSeconds, length / kLinePictureLength));
    _line->runAction(Sequence::create(DelayTime::create(kLineDelay), stretch, DelayTime::create(kLineStaySeconds),
                                      FadeOut::create(kLineFadeSeconds)));
}

void JewelAttackEffect::flash()
{
    shrinkToNothing(_flash);
    _flash->setPosition(_restPosition);
    _flash->runAction(flashAfter(kFlashDelay, kFlashScale));
}

void JewelAttackEffect::floatAbout()
{
    if (!_floating)
        return;
    // Each leg aims at a point within 5 points of the rest position on either axis, not of the
    // last point, so the jewel cannot wander off.
    const Vec2 drift{Random::realBetween(-kFloatReach, kFloatReach), Random::realBetween(-kFloatReach, kFloatReach)};
    _jewel->runAction(Sequence::create(MoveTo::create(kFloatSeconds, _restPosition + drift),
                                       CallFunc::create([this] { floatAbout(); })));
}

void JewelAttackEffect::showNumber(int value)
{
    FloatingNumber* number = FloatingNumber::create(kWhite, format("+%d", value));
    if (!number)
        return;
    // Turned back like the jewel, so the text reads level and rises straight up. Jewel and number
    // are both children of this node, which lets the number copy the jewel's position as it is.
    number->setRotation(-getRotation());
    addChild(number, C_GAME_ZORDER_OVERLAY);
    number->setPositionOnlyParent(_jewel);
    number->startAnimation(kNumberDelay);
}

} // namespace game
