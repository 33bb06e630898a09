#pragma once

#include "engine/nodes/RenderTexture.h"

namespace skeleton {
struct TrackEntry;
}

namespace game {

class Spine_Animation;

/// A window-sized picture of a skeleton that follows it while it plays, and keeps its last frame when it completes.
class SpineRender : public engine::RenderTexture {
public:
    /// Takes over the skeleton's start and complete listeners. The size has no effect.
    static SpineRender* create(Spine_Animation* animation, const engine::Size& size);
    ~SpineRender() override;
    bool init(Spine_Animation* animation, const engine::Size& size);

    Spine_Animation* getAnimation() const { return _animation; }
    void onAnimationStarted(const skeleton::TrackEntry&) { setAutoDraw(true); }
    void onAnimationCompleted(const skeleton::TrackEntry&) { setAutoDraw(false); }

private:
    engine::RefPtr<Spine_Animation> _animation;
};

} // namespace game
