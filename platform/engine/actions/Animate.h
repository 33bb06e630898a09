#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"

namespace engine {

/// Plays an Animation on a Sprite, which keeps the last picture.
class Animate : public ActionInterval {
public:
    /// Without an animation the action takes no time and does nothing, so a sequence goes on past it.
    static Animate* create(Animation* animation);
    explicit Animate(Animation* animation);

    Animation* getAnimation() const { return _animation; }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    RefPtr<Animation> _animation;
    SpriteFrame* _shownFrame = nullptr;
};

} // namespace engine
