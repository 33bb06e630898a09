#include "engine/actions/AnimationCache.h"

namespace engine {

Animation* AnimationCache::getAnimation(const std::string& name) const
{
    const auto entry = _animations.find(name);
    return entry != _animations.end() ? entry->second.get() : nullptr;
}

} // namespace engine
