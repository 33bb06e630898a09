#include "engine/actions/Animate.h"

#include "engine/nodes/Sprite.h"

#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation)
{
    return makeAutoreleased<Animate>(animation);
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation ? animation->getDuration() * static_cast<float>(animation->getLoops()) : 0.0f),
      _animation(animation)
{
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _shownFrame = nullptr;
}

void Animate::update(float progress)
{
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite || !_animation)
        return;
    const float loops = progress * static_cast<float>(_animation->getLoops());
    SpriteFrame* frame = _animation->getSpriteFrameAt(progress < 1.0f ? std::fmod(loops, 1.0f) : 1.0f);
    if (frame && frame != _shownFrame) {
        _shownFrame = frame;
        sprite->setSpriteFrame(frame);
    }
}

} // namespace engine
