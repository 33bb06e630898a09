#include "engine/actions/Action.h"

#include "engine/base/Seconds.h"

namespace engine {

void Action::startWithTarget(Node* target)
{
    _target = target;
    _elapsed = 0.0;
    ++_runId;
}

void Action::stop()
{
    _target = nullptr;
    ++_runId;
}

bool Action::step(float deltaSeconds)
{
    _elapsed += deltaSeconds;
    if (hasReached(_elapsed, _duration)) {
        finish();
        return true;
    }
    update(static_cast<float>(_elapsed / _duration));
    return false;
}

bool ActionInterval::initWithDuration(float seconds)
{
    setDuration(seconds);
    return true;
}

} // namespace engine
