#pragma once

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

/// One picture of an Animation. It is shown for `delayUnits` times the animation's delay per unit.
struct AnimationFrame {
    /// Null keeps the picture before it.
    RefPtr<SpriteFrame> spriteFrame;
    float delayUnits = 1.0f;
};

/// A run of pictures that Animate plays on a sprite; any number of sprites may share it.
class Animation : public Ref {
public:
    static Animation* create(std::vector<AnimationFrame> frames, float delayPerUnit, int loops = 1);
    Animation(std::vector<AnimationFrame> frames, float delayPerUnit, int loops);

    const std::vector<AnimationFrame>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    int getLoops() const { return _loops; }
    /// The seconds of one loop.
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }

    /// The picture at a fraction of one loop; null when there is none yet.
    SpriteFrame* getSpriteFrameAt(float fraction) const;

private:
    std::vector<AnimationFrame> _frames;
    float _delayPerUnit = 0.0f;
    int _loops = 1;
    float _totalDelayUnits = 0.0f;
};

} // namespace engine
