#include "engine/actions/Animation.h"

#include <algorithm>

namespace engine {

Animation* Animation::create(std::vector<AnimationFrame> frames, float delayPerUnit, int loops)
{
    return makeAutoreleased<Animation>(std::move(frames), delayPerUnit, loops);
}

Animation::Animation(std::vector<AnimationFrame> frames, float delayPerUnit, int loops)
    : _frames(std::move(frames)), _delayPerUnit(delayPerUnit), _loops(std::max(loops, 1))
{
    for (const AnimationFrame& frame : _frames)
        _totalDelayUnits += frame.delayUnits;
}

SpriteFrame* Animation::getSpriteFrameAt(float fraction) const
{
    const float reachedUnits = fraction * _totalDelayUnits;
    SpriteFrame* picture = nullptr;
    float endUnits = 0.0f;
    for (const AnimationFrame& frame : _frames) {
        if (frame.spriteFrame)
            picture = frame.spriteFrame;
        endUnits += frame.delayUnits;
        if (endUnits > reachedUnits)
            break;
    }
    return picture;
}

} // namespace engine
