#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// The frame in which an action starts may have been a long one (it built a screen, say), and most of it had passed
/// before the start. So a first step counts for no more than this.
constexpr float kLongestFirstStepSeconds = 1.0f / 60.0f;

} // namespace

bool ActionManager::Track::isIdle() const
{
    return std::ranges::none_of(runs, [](const Run& run) { return run.action != nullptr; });
}

void ActionManager::add(Action* action, Node* target, bool paused)
{
    if (action->getTarget()) {
        log("An action that is running cannot be started again");
        return;
    }

    Track* track = trackOf(target);
    if (!track) {
        track = &_tracks.emplace_back(Track{.target = target});
        _trackByTarget[target] = std::prev(_tracks.end());
    }
    if (track->isIdle())
        track->paused = paused;
    track->runs.push_back({.action = action, .addedInStep = _stepCount});
    action->startWithTarget(target);
}

void ActionManager::stopFirst(const Node* target, const Filter& matches)
{
    stopMatching(target, matches, /*firstOnly=*/true);
}

void ActionManager::stopAll(const Node* target, const Filter& matches)
{
    stopMatching(target, matches, /*firstOnly=*/false);
}

Action* ActionManager::find(const Node* target, const Filter& matches) const
{
    if (const Track* track = trackOf(target)) {
        for (const Run& run : track->runs) {
            if (run.action && matches(*run.action))
                return run.action;
        }
    }
    return nullptr;
}

int ActionManager::count(const Node* target) const
{
    const Track* track = trackOf(target);
    return track ? static_cast<int>(
                       std::ranges::count_if(track->runs, [](const Run& run) { return run.action != nullptr; }))
                 : 0;
}

void ActionManager::setPaused(const Node* target, bool paused)
{
    if (Track* track = trackOf(target))
        track->paused = paused;
}

void ActionManager::step(float deltaSeconds)
{
    ++_stepCount;
    _steppedSeconds += deltaSeconds;
    // A finished node is let go one turn late: its destructor may drop any track but the one being stepped.
    RefPtr<Node> previous;
    for (auto track = _tracks.begin(); track != _tracks.end();) {
        _steppedTrack = &*track;
        previous = track->target;
        stepTrack(*track, deltaSeconds);
        _steppedTrack = nullptr;
        ++track;
        tidy(previous);
    }
}

void ActionManager::cleanUpAfterAction(Node* node)
{
    _awaitingCleanup.emplace_back(node);
}

ActionManager::Track* ActionManager::trackOf(const Node* target) const
{
    const auto found = _trackByTarget.find(target);
    return found == _trackByTarget.end() ? nullptr : &*found->second;
}

void ActionManager::stopMatching(const Node* target, const Filter& matches, bool firstOnly)
{
    Track* track = trackOf(target);
    if (!track)
        return;

    // The books come first, because an action's stop step may start or stop others.
    const RefPtr<Node> alive = track->target;
    std::vector<RefPtr<Action>> stopped;
    for (Run& run : track->runs) {
        if (run.action && matches(*run.action) && !(firstOnly && !stopped.empty()))
            stopped.push_back(std::move(run.action));
    }
    if (track != _steppedTrack)
        tidy(target);
    for (Action* action : stopped)
        action->stop();
}

void ActionManager::stepTrack(Track& track, float deltaSeconds)
{
    // Callbacks append to the runs, so no reference into them is kept.
    for (std::size_t i = 0; i < track.runs.size() && !track.paused; ++i) {
        const RefPtr<Action> action = track.runs[i].action;
        if (!action || track.runs[i].addedInStep == _stepCount)
            continue;

        const bool underWay = std::exchange(track.runs[i].underWay, true);
        const bool ended = action->step(underWay ? deltaSeconds : std::min(deltaSeconds, kLongestFirstStepSeconds));
        if (ended && track.runs[i].action) {
            track.runs[i].action.reset();
            action->stop();
        }
        for (Node* node : std::exchange(_awaitingCleanup, {}))
            node->cleanup();
    }
}

void ActionManager::tidy(const Node* target)
{
    const auto found = _trackByTarget.find(target);
    std::erase_if(found->second->runs, [](const Run& run) { return !run.action; });
    if (found->second->runs.empty()) {
        _tracks.erase(found->second);
        _trackByTarget.erase(found);
    }
}

} // namespace engine
