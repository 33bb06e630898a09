/*
 * Flies a flare from one point to another and uncovers a trail of three strips behind it. The node
 * moves by one action, while a tween with the same time and easing reports the distance flown to
 * updateTweenAction, which crops the strips to that length. The count of full strips only goes up
 * and is not reset, so an instance serves for one flight.
 */
#include "level/effects/PowerTileAnimation.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"

namespace game {

using namespace engine;

namespace {

// Negative, so the picture's offset falls and the pattern runs away from the flare along the
// trail.
constexpr float kScrollSpeed = -80.0f;
constexpr Vec2 kFlareAnchor{0.35f, 0.5f};
constexpr float kFadeShare = 0.2f;

/// Unturned, the trail lies to the right of the flare.
float rotationFor(E_SIDE side)
{
    switch (side) {
    case E_SIDE::eBelow: return 90.0f;
    case E_SIDE::eRight: return 180.0f;
    case E_SIDE::eAbove: return 270.0f;
    default: return 0.0f;
    }
}

} // namespace

PowerTileAnimation* PowerTileAnimation::createWithType(E_GAME_TILE)
{
    return make<PowerTileAnimation>();
}

bool PowerTileAnimation::init()
{
    setCascadeOpacityEnabled(true);
    setAnchorPoint(kAnchorCenter);
    Sprite* flare = Sprite::create("end_flare.png");
    addChild(flare);

    for (RefPtr<InfiniteProgress>& strip : _strips) {
        strip = InfiniteProgress::createProgress("effects_connection_line_bold.png", _textureOffset);
        strip->animationStart(kScrollSpeed);
        // Done while the strip still has its full width and before the next one is made, so the
        // three start at offsets of zero, one and two widths. Their equal speed then keeps the
        // pattern joined.
        strip->updateStaticOffset();
        strip->setAnchorPoint(kAnchorLeft);
        strip->setVisible(false);
        addChild(strip);
    }

    const Size stripSize = _strips.front()->getContentSize();
    _segmentLength = stripSize.width;
    flare->setAnchorPoint(kFlareAnchor);
    flare->setPosition(0.0f, stripSize.height / 2);
    // Without width the centre anchor falls on the flare's own position, so the node turns about
    // the flare.
    setContentSize({0.0f, stripSize.height});
    return true;
}

void PowerTileAnimation::animateArrow(E_SIDE side, float seconds, Vec2 from, Vec2 to)
{
    setPosition(from);
    setRotation(rotationFor(side));

    Action* fly = Ease::out(Curve::eQuadratic, MoveTo::create(seconds, to));
    // For a flight of 1 s this waits 0.8 s and fades over the last 0.2 s, ending together with the
    // movement.
    Action* fade =
        Sequence::create(DelayTime::create((1.0f - kFadeShare) * seconds), FadeOut::create(kFadeShare * seconds));
    runAction(Sequence::create(Spawn::create(fly, fade), RemoveSelf::create()));
    // The same curve and time as the flight, or the trail would run ahead of its starting point or
    // fall short of it.
    runAction(Ease::out(Curve::eQuadratic, ActionTween::create(seconds, "tile", 0.0f, (to - from).length())));
}

void PowerTileAnimation::updateTweenAction(float distance, const std::string&)
{
    // A long frame can pass over a whole strip, which must not leave a gap in the trail.
    for (; _fullStrips < kStripCount; ++_fullStrips) {
        // With strips of 100, a distance of 250 fills the first two and shows 50 of the third.
        // From 300 on all three are full and the trail grows no more.
        const float rest = distance - static_cast<float>(_fullStrips) * _segmentLength;
        if (rest < _segmentLength) {
            showStrip(_fullStrips, rest);
            return;
        }
        showStrip(_fullStrips, _segmentLength);
    }
}

void PowerTileAnimation::showStrip(int index, float length)
{
    InfiniteProgress* strip = _strips[static_cast<std::size_t>(index)];
    strip->setVisible(true);
    strip->setPosition(static_cast<float>(index) * _segmentLength, getContentSize().height / 2);
    // Only the width is cropped; the height stays that of the picture.
    strip->corpToSize({length, strip->getContentSize().height});
}

} // namespace game
