#include "engine/actions/CompositeActions.h"

#include "engine/actions/InstantActions.h"
#include "engine/base/Seconds.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<RefPtr<Action>> withoutNulls(const std::vector<Action*>& actions)
{
    std::vector<RefPtr<Action>> kept(actions.begin(), actions.end());
    std::erase_if(kept, [](const Action* action) { return !action; });
    return kept;
}

void stopIfRunning(Action& action)
{
    if (action.getTarget())
        action.stop();
}

} // namespace

DelayTime* DelayTime::create(float seconds)
{
    return makeAutoreleased<DelayTime>(seconds);
}

Sequence* Sequence::create(const std::vector<Action*>& steps)
{
    return makeAutoreleased<Sequence>(steps);
}

Sequence::Sequence(const std::vector<Action*>& steps) : _steps(withoutNulls(steps))
{
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        setDuration(getDuration() + _steps[i]->getDuration());
        if (_steps[i]->getDuration() > 0.0f)
            _lastTimedStep = i;
    }
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStart = 0.0f;
    _currentStarted = false;
}

void Sequence::update(float progress)
{
    if (getDuration() == 0.0f)
        return;

    const float time = progress * getDuration();
    while (_current < _lastTimedStep &&
           hasReached(std::max(time, 0.0f), _currentStart + _steps[_current]->getDuration())) {
        if (!finishStep())
            return;
    }
    // Only the first step can be wound back before its start; the others have a finished step there.
    const float stepTime = _currentStart > 0.0f ? std::max(time - _currentStart, 0.0f) : time;
    Action& step = startedStep();
    step.update(stepTime / step.getDuration());
}

void Sequence::finish()
{
    while (_current < _steps.size() && finishStep()) {
    }
}

void Sequence::stop()
{
    if (std::exchange(_currentStarted, false))
        _steps[_current]->stop();
    ActionInterval::stop();
}

Action& Sequence::startedStep()
{
    Action& step = *_steps[_current];
    if (!std::exchange(_currentStarted, true))
        step.startWithTarget(getTarget());
    return step;
}

bool Sequence::finishStep()
{
    const unsigned run = getRunId();
    Action& step = startedStep();
    step.finish();
    if (getRunId() != run)
        return false;

    _currentStarted = false;
    _currentStart += step.getDuration();
    ++_current;
    step.stop();
    return getRunId() == run;
}

Spawn* Spawn::create(const std::vector<Action*>& parts)
{
    return makeAutoreleased<Spawn>(parts);
}

Spawn::Spawn(const std::vector<Action*>& parts) : _parts(withoutNulls(parts))
{
    for (const Action* part : _parts)
        setDuration(std::max(getDuration(), part->getDuration()));
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (Action* part : _parts)
        part->startWithTarget(target);
}

void Spawn::update(float progress)
{
    if (getDuration() > 0.0f)
        advance(progress * getDuration(), /*toTheEnd=*/false);
}

void Spawn::finish()
{
    advance(getDuration(), /*toTheEnd=*/true);
}

void Spawn::stop()
{
    for (Action* part : _parts)
        stopIfRunning(*part);
    ActionInterval::stop();
}

void Spawn::advance(float seconds, bool toTheEnd)
{
    const unsigned run = getRunId();
    for (Action* part : _parts) {
        if (!part->getTarget())
            continue;
        // The longest parts stay open to the very end, so that they get an ease's overshoot.
        const bool ends = toTheEnd || (part->getDuration() < getDuration() &&
                                       hasReached(std::max(seconds, 0.0f), part->getDuration()));
        if (ends)
            part->finish();
        else
            part->update(seconds / part->getDuration());

        if (getRunId() != run)
            return;
        if (ends)
            part->stop();
    }
}

Sequence* Repeat::create(Action* action, int times)
{
    return Sequence::create(std::vector<Action*>(static_cast<std::size_t>(std::max(times, 0)), action));
}

RepeatForever* RepeatForever::create(Action* action)
{
    return action ? makeAutoreleased<RepeatForever>(action) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _action->startWithTarget(target);
}

bool RepeatForever::step(float deltaSeconds)
{
    const unsigned run = getRunId();
    if (!_action->step(deltaSeconds) || getRunId() != run)
        return false;

    // The next round gets the time that this one left over, but rounds lost to a stall are not made up.
    const float duration = _action->getDuration();
    const float leftOver = _action->getElapsed() - duration;
    _action->stop();
    if (getRunId() != run)
        return false;
    _action->startWithTarget(getTarget());
    if (leftOver > 0.0f && !hasReached(leftOver, duration))
        _action->step(leftOver);
    return false;
}

void RepeatForever::stop()
{
    stopIfRunning(*_action);
    Action::stop();
}

Sequence* callAfter(float seconds, std::function<void()> function)
{
    return Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(function)));
}

} // namespace engine
