#pragma once

#include "engine/actions/Action.h"

#include <concepts>
#include <functional>
#include <vector>

namespace engine {

/// Lets time pass.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    using ActionInterval::ActionInterval;
    void update(float) override {}
};

/// Runs actions one after the other; null entries are left out. Steps are never run twice, even under an ease that
/// swings back, and the last step that takes time gets an ease's overshoot.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<Action*>& steps);
    static Sequence* create(std::convertible_to<Action*> auto... steps)
    {
        return create(std::vector<Action*>{steps...});
    }

    explicit Sequence(const std::vector<Action*>& steps);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void finish() override;
    void stop() override;

private:
    Action& startedStep();
    /// False when that ended the whole run.
    bool finishStep();

    std::vector<RefPtr<Action>> _steps;
    std::size_t _lastTimedStep = 0;
    std::size_t _current = 0;
    float _currentStart = 0.0f;
    bool _currentStarted = false;
};

/// Runs actions side by side, for as long as the longest takes; null entries are left out.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<Action*>& parts);
    static Spawn* create(std::convertible_to<Action*> auto... parts) { return create(std::vector<Action*>{parts...}); }

    explicit Spawn(const std::vector<Action*>& parts);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void finish() override;
    void stop() override;

private:
    void advance(float seconds, bool toTheEnd);

    std::vector<RefPtr<Action>> _parts;
};

/// Runs an action a number of times.
struct Repeat {
    static Sequence* create(Action* action, int times);
};

/// Runs an action again and again until it is stopped. It has no end, so it cannot be a part of another action.
class RepeatForever : public Action {
public:
    static RepeatForever* create(Action* action);

    explicit RepeatForever(Action* action) : _action(action) {}
    void startWithTarget(Node* target) override;
    void update(float) override {}
    bool step(float deltaSeconds) override;
    void stop() override;

private:
    RefPtr<Action> _action;
};

/// The common sequence of a delay and a call.
Sequence* callAfter(float seconds, std::function<void()> function);

} // namespace engine
