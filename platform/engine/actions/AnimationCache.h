#pragma once

#include "engine/actions/Animation.h"
#include "engine/base/Singleton.h"

#include <string>
#include <unordered_map>

namespace engine {

/// Frame animations by name.
class AnimationCache : public Singleton<AnimationCache> {
public:
    /// Replaces an animation of the same name.
    void addAnimation(Animation* animation, const std::string& name) { _animations[name] = animation; }
    /// Null for an unknown name.
    Animation* getAnimation(const std::string& name) const;
    void removeAllAnimations() { _animations.clear(); }

private:
    std::unordered_map<std::string, RefPtr<Animation>> _animations;
};

} // namespace engine
