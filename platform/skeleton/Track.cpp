/*
 * Keeps the clock of a skeleton's playing animations and tells a listener what they pass. play()
 * appends an entry; advance() moves every entry on, ends those hidden by a newer one and then
 * raises the events and completion of the current one; apply() layers the entries from oldest to
 * newest. The listener may call play() or clear() itself, so it is given copies of entries, and
 * _generation shows whether the current entry has changed meanwhile.
 */
#include "skeleton/Track.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace skeleton {
namespace {

// Lets an event at 0 seconds pass the strict lower bound in raiseEvents().
constexpr float kBeforeStart = -std::numeric_limits<float>::infinity();

void step(TrackEntry& entry, float seconds)
{
    const float duration = entry.animation->duration;
    entry.time = entry.loop ? std::fmod(entry.time + seconds, duration) : std::min(entry.time + seconds, duration);
    entry.fadeElapsed += seconds;
    entry.advanced = true;
    entry.finished = !entry.loop && entry.time >= duration;
}

bool hasFadedIn(const TrackEntry& entry)
{
    return entry.fadeElapsed >= entry.fadeSeconds;
}

} // namespace

void Track::play(const Animation& animation, bool loop, float fadeSeconds)
{
    // An entry that was never on show has nothing to fade out from.
    std::optional<TrackEntry> unseen;
    if (!_entries.empty() && !_entries.back().advanced) {
        unseen = _entries.back();
        _entries.pop_back();
    }

    // With nothing underneath to blend from, the fade length is 0 and hasFadedIn() holds at once.
    const TrackEntry entry{.animation = &animation, .loop = loop, .fadeSeconds = _entries.empty() ? 0.0f : fadeSeconds};
    _entries.push_back(entry);
    ++_generation;

    _listener(entry, EventType::eStart, nullptr);
    if (unseen)
        _listener(*unseen, EventType::eEnd, nullptr);
}

void Track::clear()
{
    ++_generation;
    endOldest(_entries.size());
}

void Track::advance(float seconds)
{
    if (_entries.empty())
        return;

    const TrackEntry before = _entries.back();
    const auto generation = _generation;
    for (TrackEntry& entry : _entries)
        step(entry, seconds);

    endFadedEntries();
    // A finished entry stays on the track but does not complete a second time.
    if (generation == _generation && !before.finished)
        raiseProgress(before, seconds);
}

void Track::apply(const SkeletonData& data, Pose& pose) const
{
    for (const TrackEntry& entry : _entries) {
        // hasFadedIn() also holds for a fade length of 0, so the division below never meets a
        // zero.
        if (&entry == &_entries.front() || hasFadedIn(entry)) {
            pose.setToAnimation(data, *entry.animation, entry.time);
        } else {
            _fadingIn.setToAnimation(data, *entry.animation, entry.time);
            pose.blendTowards(_fadingIn, entry.fadeElapsed / entry.fadeSeconds);
        }
    }
}

void Track::endOldest(std::size_t count)
{
    // The listener must find the track without them.
    const auto kept = _entries.begin() + static_cast<std::ptrdiff_t>(count);
    const std::vector<TrackEntry> ended(_entries.begin(), kept);
    _entries.erase(_entries.begin(), kept);
    for (const TrackEntry& entry : ended)
        _listener(entry, EventType::eEnd, nullptr);
}

void Track::endFadedEntries()
{
    // Finds the newest entry that has faded in, as it hides those before it. An empty track would
    // make the subtraction wrap.
    std::size_t covering = _entries.size() - 1;
    while (covering > 0 && !hasFadedIn(_entries[covering]))
        --covering;
    endOldest(covering);
}

void Track::raiseProgress(const TrackEntry& before, float seconds)
{
    const TrackEntry now = _entries.back();
    const Animation& animation = *now.animation;

    // Nothing more is raised once the listener has replaced or cleared the entry.
    const auto raise = [&, generation = _generation](EventType type, const Event* event) {
        if (generation == _generation)
            _listener(now, type, event);
    };
    const auto raiseEvents = [&](float after, float upTo) {
        for (const Event& event : animation.events) {
            if (event.time > after && event.time <= upTo)
                raise(EventType::eEvent, &event);
        }
    };

    const float from = before.advanced ? before.time : kBeforeStart;
    // The unwrapped time tells whether the end was reached. From 0.75 by 0.5 in a loop of 1.0,
    // events up to 1.0 come first, then the completion, then events up to 0.25.
    if (before.time + seconds < animation.duration) {
        raiseEvents(from, now.time);
        return;
    }
    raiseEvents(from, animation.duration);
    raise(EventType::eComplete, nullptr);
    if (now.loop)
        raiseEvents(kBeforeStart, now.time);
}

} // namespace skeleton
