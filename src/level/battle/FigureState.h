#pragma once

#include "core/enums/SkeletonEnums.h"
#include "core/utils/IFiniteState.h"

#include <cstddef>
#include <initializer_list>

namespace skeleton {
struct TrackEntry;
} // namespace skeleton

namespace game {

struct S_SPINE_ANIM;

/// One animation state of a figure of the battle, the heroine or a monster, on its skeleton. On entry it plays its
/// animation and listens for its end, which decides what follows. The skeleton's class must be complete where a
/// state is made.
template <class Id, class Event, class Skeleton, class Machine>
class FigureState : public IFiniteState<Id, Event> {
public:
    FigureState(Id id, Skeleton* skeleton, Machine* machine)
        : IFiniteState<Id, Event>(id), _skeleton(skeleton), _machine(machine)
    {
    }

    // The hooks.
    void update(float /*dt*/) override {}
    void onEnter() override { playOnEnter(); }
    void onExit() override { stopListening(); }
    void setEvent(Event /*event*/) override {}
    virtual void onAnimationEnded(const skeleton::TrackEntry& entry) = 0;

protected:
    /// Plays `animation` from the start of track 0 after the clean-up, and listens for its end.
    void play(const S_SPINE_ANIM& animation, E_SPINE_CLEANUP cleanup)
    {
        if (!_skeleton)
            return;
        _skeleton->setCompleteListener([this](const skeleton::TrackEntry& entry) { onAnimationEnded(entry); });
        _skeleton->playAnimation(0, animation, /*loop=*/false, cleanup);
    }

    void stopListening()
    {
        if (_skeleton)
            _skeleton->setCompleteListener({});
    }

    /// The animation of entering the state.
    virtual void playOnEnter() = 0;

    Skeleton* _skeleton = nullptr;
    Machine* _machine = nullptr;
};

/// A state of a figure and the states that may follow it.
template <class Id>
struct S_ALLOWED_STATES {
    Id state;
    std::initializer_list<Id> next;
};

/// Makes the state of `id` with `make` and lets it go on to the states of its row in `table`; null for an id
/// without a row.
template <class Id, std::size_t N, class Make>
auto makeWithAllowedStates(const S_ALLOWED_STATES<Id> (&table)[N], Id id, Make make) -> decltype(make())
{
    for (const S_ALLOWED_STATES<Id>& row : table) {
        if (row.state != id)
            continue;
        auto state = make();
        state->setAllowedStates(row.next);
        return state;
    }
    return nullptr;
}

} // namespace game
