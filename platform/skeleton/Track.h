#pragma once

#include "skeleton/Pose.h"
#include "skeleton/SkeletonData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace skeleton {

/// One playing of an animation.
struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    /// Seconds into the animation.
    float time = 0.0f;

    // How far the cross-fade from the entry before this one has come.
    float fadeSeconds = 0.0f;
    float fadeElapsed = 0.0f;

    bool advanced = false;
    bool finished = false;
};

enum class EventType {
    eStart,    ///< Inside the call that plays the animation.
    eEvent,    ///< The animation passed one of its named events.
    eComplete, ///< It reached its end, once per loop. A replaced entry does not complete.
    eEnd,      ///< It left the track: cleared, or faded out after being replaced.
};

/// The clock of a skeleton: the current animation, and the replaced ones that are still fading out.
class Track {
public:
    /// It may play on the track or clear it. The named event is null for the other types.
    using Listener = std::function<void(const TrackEntry&, EventType, const Event*)>;

    explicit Track(Listener listener) : _listener(std::move(listener)) {}

    void play(const Animation& animation, bool loop, float fadeSeconds);
    void clear();
    /// A step that spans many loops costs no more than one, and completes once.
    void advance(float seconds);

    const TrackEntry* getCurrent() const { return _entries.empty() ? nullptr : &_entries.back(); }
    /// Writes the blend of all entries; an empty track leaves the pose as it is.
    void apply(const SkeletonData& data, Pose& pose) const;

private:
    void endOldest(std::size_t count);
    void endFadedEntries();
    void raiseProgress(const TrackEntry& before, float seconds);

    Listener _listener;
    /// Oldest first; the last one is current.
    std::vector<TrackEntry> _entries;
    /// Rises whenever the current entry is replaced or cleared.
    std::uint64_t _generation = 0;
    /// Scratch space of apply(), kept so that a frame allocates nothing.
    mutable Pose _fadingIn;
};

} // namespace skeleton
