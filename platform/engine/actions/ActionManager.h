#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

/// Steps the running actions, and keeps each node alive while it has any. Reached through Node's action operations.
class ActionManager {
public:
    using Filter = std::function<bool(const Action&)>;

    /// `paused` counts only for a node that has no actions yet.
    void add(Action* action, Node* target, bool paused);
    void stopFirst(const Node* target, const Filter& matches);
    void stopAll(const Node* target, const Filter& matches);
    Action* find(const Node* target, const Filter& matches) const;
    int count(const Node* target) const;
    void setPaused(const Node* target, bool paused);

    /// Actions started during a step begin with the next one.
    void step(float deltaSeconds);
    /// The seconds of all steps so far: a clock for an owner that rests its actions for a while and then makes up
    /// the time that they missed.
    double getSteppedSeconds() const { return _steppedSeconds; }
    /// Cleans the node up as soon as the action that is being stepped returns.
    void cleanUpAfterAction(Node* node);

private:
    struct Run {
        /// Null once stopped.
        RefPtr<Action> action;
        std::uint64_t addedInStep = 0;
        bool underWay = false;
    };
    struct Track {
        RefPtr<Node> target;
        std::vector<Run> runs;
        bool paused = false;

        bool isIdle() const;
    };

    Track* trackOf(const Node* target) const;
    void stopMatching(const Node* target, const Filter& matches, bool firstOnly);
    void stepTrack(Track& track, float deltaSeconds);
    void tidy(const Node* target);

    std::list<Track> _tracks;
    std::unordered_map<const Node*, std::list<Track>::iterator> _trackByTarget;
    std::vector<RefPtr<Node>> _awaitingCleanup;
    /// The track being stepped, whose runs must keep their places.
    const Track* _steppedTrack = nullptr;
    std::uint64_t _stepCount = 0;
    double _steppedSeconds = 0.0;
};

} // namespace engine
