#pragma once

#include "animations/effects/EffectSkeletons.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace game {

/// The praise and news over the board ("Brilliant", "Reshuffle", "Oops" ...): one banner at a time, which hides when
/// its animation is over.
class BoardBanner {
public:
    /// Places the cached banner skeleton, hidden, over the middle of the scene.
    BoardBanner(engine::Node* scene, int zOrder);
    BoardBanner(const BoardBanner&) = delete;
    BoardBanner& operator=(const BoardBanner&) = delete;
    /// Takes the skeleton off the scene and leaves it in its setup pose for the next level.
    ~BoardBanner();

    /// Unless forced, a banner that is playing goes on and nothing happens.
    void show(E_SPINE_ANIM_WIN_EVENTS kind, bool force);
    bool isReady() const { return _ready; }
    /// Null when the skeleton is missing.
    Spine_Win_Events* getSkeleton() const { return _skeleton; }

private:
    engine::RefPtr<Spine_Win_Events> _skeleton;
    bool _ready = true;
};

} // namespace game
