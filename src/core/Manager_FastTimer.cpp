/*
 * Keeps a list of second counters and drives them from one repeating scheduler task, telling each
 * delegate when its counter moves. The tick and the return from the background both go through the
 * same walk over the list and differ only in the change they apply. Suspending stores the clock
 * time and pauses the task; resuming turns the difference into seconds and adds or subtracts them
 * in one step. Nothing counts until init() has scheduled the task.
 */
#include "core/Manager_FastTimer.h"

#include "engine/base/Clock.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr const char* kTickKey = "Manager_FastTimer";
constexpr float kTickSeconds = 1.0f;

Scheduler& scheduler()
{
    return *Director::getInstance()->getScheduler();
}

} // namespace

Manager_FastTimer::~Manager_FastTimer()
{
    // The scheduled callback captures this object, so it must not outlive it.
    scheduler().unschedule(this, kTickKey);
}

void Manager_FastTimer::init()
{
    scheduler().schedule([this](float dt) { onUpdate(dt); }, this, kTickSeconds, kTickKey);
}

void Manager_FastTimer::registerDelegate(const S_TIMER_DEF& timer)
{
    // A second registration for the same delegate is ignored and the running timer keeps its
    // values; to restart one, unregister it first.
    if (!timer.delegate || findTimer(timer.delegate))
        return;
    _timers.push_back(timer);
    // The delegate hears the starting value at once instead of a second later. It gets the
    // caller's record, since a reference into the list could dangle if the delegate registers or
    // unregisters timers here.
    timer.delegate->onTimerUpdate(timer);
}

void Manager_FastTimer::unregisterDelegate(const S_TIMER_DEF& timer)
{
    // Only the delegate is compared; tag, mode and seconds of the given record play no part.
    unregisterAllForTarget(timer.delegate);
}

void Manager_FastTimer::unregisterAllForTarget(IManager_FastTimerDelegate* delegate)
{
    std::erase_if(_timers, [delegate](const S_TIMER_DEF& timer) { return timer.delegate == delegate; });
}

void Manager_FastTimer::onAppSuspended()
{
    _suspendTime = Clock::now();
    // With the task paused, the seconds away are counted by the clock difference alone and not by
    // ticks as well.
    scheduler().pauseTarget(this);
}

void Manager_FastTimer::onAppResumed()
{
    scheduler().resumeTarget(this);
    // A resume with no suspend before it counts as 0 seconds away. Clearing the stored time
    // afterwards keeps a second resume from adding the same absence again.
    const int secondsAway = _suspendTime == 0 ? 0 : static_cast<int>(Clock::now() - _suspendTime);
    _suspendTime = 0;

    updateTimers([secondsAway](S_TIMER_DEF& timer) {
        if (timer.mode == E_TIMER_MODE::eCountDown)
            timer.seconds = std::max(0, timer.seconds - secondsAway);
        else if (timer.mode == E_TIMER_MODE::eCountUp)
            timer.seconds += secondsAway;
        // Every delegate is told after a resume, even if its value stayed the same. With 30
        // seconds away, a count-down at 12 stops at 0 and a count-up at 12 reaches 42.
        return true;
    });
}

void Manager_FastTimer::onUpdate(float)
{
    updateTimers([](S_TIMER_DEF& timer) {
        // A count-down going from 1 to 0 is still reported; from the next tick on it falls through
        // to false, so the delegate hears of 0 once while the timer stays listed until it is
        // unregistered.
        if (timer.mode == E_TIMER_MODE::eCountDown && timer.seconds != 0)
            --timer.seconds;
        else if (timer.mode == E_TIMER_MODE::eCountUp)
            ++timer.seconds;
        else
            return false;
        return true;
    });
}

S_TIMER_DEF* Manager_FastTimer::findTimer(const IManager_FastTimerDelegate* delegate)
{
    const auto found = std::ranges::find(_timers, delegate, &S_TIMER_DEF::delegate);
    // The pointer leads into the vector, so it holds only until a timer is added or removed.
    return found != _timers.end() ? &*found : nullptr;
}

void Manager_FastTimer::updateTimers(const std::function<bool(S_TIMER_DEF&)>& change)
{
    // A delegate may add and remove timers, so walk a copy of the list and hand out copies of the records.
    for (const S_TIMER_DEF& listed : std::vector(_timers)) {
        // Looked up afresh because a delegate told earlier in this walk may have removed this
        // timer. One added during the walk is not in the copy and first changes on the next pass.
        S_TIMER_DEF* timer = findTimer(listed.delegate);
        if (timer && change(*timer))
            listed.delegate->onTimerUpdate(S_TIMER_DEF(*timer));
    }
}

} // namespace game
