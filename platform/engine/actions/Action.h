#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Something that happens to a node over time; see Node::runAction(). One run is startWithTarget(), any number of
/// update() calls, finish() if the run gets to its end, and in every case stop(). An action serves one node at a time
/// and may be run again afterwards.
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    float getDuration() const { return _duration; }
    /// Null outside a run.
    Node* getTarget() const { return _target; }

    // The steps of a run. Overrides of the first and the last call the base.
    virtual void startWithTarget(Node* target);
    /// `progress` goes from 0 to 1; some eases overshoot.
    virtual void update(float progress) = 0;
    virtual void finish() { update(1.0f); }
    virtual void stop();

    /// Moves the run on by that much time and tells whether it reached its end.
    virtual bool step(float deltaSeconds);
    float getElapsed() const { return static_cast<float>(_elapsed); }

protected:
    explicit Action(float duration = 0.0f) { setDuration(duration); }
    void setDuration(float seconds) { _duration = seconds > 0.0f ? seconds : 0.0f; }

    /// Changes with every start and stop, so that an action can tell that a callback ended the run under it.
    unsigned getRunId() const { return _runId; }

private:
    Node* _target = nullptr;
    float _duration = 0.0f;
    double _elapsed = 0.0;
    unsigned _runId = 0;
    int _tag = kNoTag;
};

/// Base of the actions that take time. One of 0 seconds still delivers its end value.
class ActionInterval : public Action {
public:
    explicit ActionInterval(float duration = 0.0f) : Action(duration) {}
    bool initWithDuration(float seconds);
};

/// Base of the actions that do one thing, once, in finish().
class ActionInstant : public Action {
public:
    void update(float) final {}
    void finish() override = 0;
};

/// Tags an action in passing: `node->runAction(tagged(kPulseTag, ScaleTo::create(...)))`.
template <class T>
T* tagged(int tag, T* action)
{
    action->setTag(tag);
    return action;
}

} // namespace engine
