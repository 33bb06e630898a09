/*
 * Makes a beam flicker by cross-fading three pictures that lie on top of each other. Each flicker
 * fades the front picture out, fades the next one in above it and calls itself again when that is
 * done. A timer on the node clears the flag that keeps this loop going.
 */
#include "level/effects/JewelAttackEffectLine.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kPictures[] = {"jewell_ingame_effect1.png", "jewell_ingame_effect2.png",
                                     "jewell_ingame_effect3.png"};
constexpr int kBackZ = 0;
constexpr int kFrontZ = 1;
constexpr float kFlickerSeconds = 0.2f;

} // namespace

JewelAttackEffectLine* JewelAttackEffectLine::create()
{
    return make<JewelAttackEffectLine>();
}

bool JewelAttackEffectLine::init()
{
    for (std::size_t i = 0; i < _frames.size(); ++i) {
        Sprite* frame = Sprite::create(kPictures[i]);
        if (!frame->hasPicture())
            return false;
        frame->setOpacity(i == _front ? kOpaque : kTransparent);
        frame->setAnchorPoint(kAnchorRight);
        addChild(frame, i == _front ? kFrontZ : kBackZ);
        _frames[i] = frame;
    }
    setCascadeOpacityEnabled(true);
    return true;
}

void JewelAttackEffectLine::runEffectForTime(float seconds)
{
    // One flicker at a time, and an earlier run's end does not stop this one.
    stopAllActions();
    for (Sprite* frame : _frames)
        frame->stopAllActions();
    _flickering = true;
    flicker();
    // The timer belongs to this node and the fades to the frames, so stopping only this node's
    // actions before it fires leaves the flicker running.
    runAction(callAfter(seconds, [this] { _flickering = false; }));
}

void JewelAttackEffectLine::flicker()
{
    // Read only between fades, so a fade that has begun still ends and leaves its picture opaque.
    if (!_flickering)
        return;
    Sprite* leaving = _frames[_front];
    leaving->setLocalZOrder(kBackZ);
    // An interrupted fade-in may have left this picture half transparent.
    leaving->setOpacity(kOpaque);
    leaving->runAction(FadeOut::create(kFlickerSeconds));

    // Goes round as 0, 1, 2, 0.
    _front = (_front + 1) % _frames.size();
    Sprite* coming = _frames[_front];
    coming->setLocalZOrder(kFrontZ);
    coming->setOpacity(kTransparent);
    coming->runAction(Sequence::create(FadeIn::create(kFlickerSeconds), CallFunc::create([this] { flicker(); })));
}

} // namespace game
