/*
 * Keeps jobs in two structures: _jobs owns them by target, while the run lists hold weak pointers
 * in running order. Scheduling enters a job in both; cancelling drops it from _jobs alone, and its
 * expired entry is skipped until the next update() sweeps it out. The paused flag lives with the
 * target and is copied to its jobs. Only _posted is shared between threads, under its own mutex.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/Seconds.h"

#include <algorithm>
#include <utility>

namespace engine {

struct Scheduler::Job {
    /// Shared, so that a callback can be replaced while it runs.
    std::shared_ptr<Callback> callback;
    Target target = nullptr;
    bool paused = false;

    // Of an update.
    int priority = 0;

    // Of a timer.
    std::string key;
    float interval = 0.0f;
    // False for a single run, whose interval is then its delay.
    bool repeats = false;
    double sinceLastRun = 0.0;
    /// Differs from sinceLastRun by the previous run's lateness, which keeps the beat from drifting.
    double sinceLastDue = 0.0;

    void run(float seconds) const
    {
        // Holds the function until the call returns, even if the callback puts another in its
        // place.
        const auto running = callback;
        (*running)(seconds);
    }
};

void Scheduler::scheduleUpdate(Callback callback, Target target, int priority, bool paused)
{
    Jobs& jobs = jobsOf(target, paused);
    // With an equal priority only the callback changes and the job keeps its place in the order.
    // Another priority needs a new job, and the old one's entry expires.
    if (!jobs.update || jobs.update->priority != priority) {
        jobs.update = std::make_shared<Job>(Job{.target = target, .paused = jobs.paused, .priority = priority});
        _updates.push_back(jobs.update);
        _updatesSorted = false;
    }
    jobs.update->callback = std::make_shared<Callback>(std::move(callback));
}

void Scheduler::unscheduleUpdate(Target target)
{
    const auto found = _jobs.find(target);
    if (found == _jobs.end())
        return;
    // Here and below, a job dies only after the books are straight: what its callback captured may unschedule too.
    const auto cancelled = std::move(found->second.update);
    // The move left the slot null, which forgetIfIdle() checks.
    forgetIfIdle(target);
}

void Scheduler::schedule(Callback callback, Target target, float intervalSeconds, const std::string& key, bool paused)
{
    addTimer({.callback = std::make_shared<Callback>(std::move(callback)),
              .target = target,
              .key = key,
              .interval = intervalSeconds,
              .repeats = true},
             paused);
}

void Scheduler::scheduleOnce(Callback callback, Target target, float delaySeconds, const std::string& key, bool paused)
{
    addTimer({.callback = std::make_shared<Callback>(std::move(callback)),
              .target = target,
              .key = key,
              .interval = delaySeconds},
             paused);
}

bool Scheduler::isScheduled(Target target, const std::string& key) const
{
    const auto found = _jobs.find(target);
    return found != _jobs.end() && found->second.timers.contains(key);
}

void Scheduler::unschedule(Target target, const std::string& key)
{
    const auto found = _jobs.find(target);
    if (found == _jobs.end())
        return;
    const auto cancelled = found->second.timers.extract(key);
    forgetIfIdle(target);
}

void Scheduler::unscheduleAll(Target target)
{
    // The paused flag goes too, so a target scheduled again later starts with the `paused` it is
    // given.
    const auto cancelled = _jobs.extract(target);
}

void Scheduler::pauseTarget(Target target)
{
    setPaused(target, true);
}

void Scheduler::resumeTarget(Target target)
{
    setPaused(target, false);
}

void Scheduler::runOnEngineThread(std::function<void()> function)
{
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(function));
}

void Scheduler::update(float deltaSeconds)
{
    tidyRunOrder();
    // Counted before any callback runs: jobs appended meanwhile lie beyond the counts and wait a
    // frame. Indices also stay good when the vectors grow.
    const std::size_t updateCount = _updates.size();
    const std::size_t timerCount = _timers.size();

    for (std::size_t i = 0; i < updateCount; ++i) {
        // lock() fails for a job cancelled earlier in the frame, and otherwise keeps the job alive
        // should its callback cancel it.
        if (const auto job = _updates[i].lock(); job && !job->paused)
            job->run(deltaSeconds);
    }
    for (std::size_t i = 0; i < timerCount; ++i) {
        if (const auto job = _timers[i].lock(); job && !job->paused)
            tickTimer(*job, deltaSeconds);
    }
    runPostedFunctions();
}

Scheduler::Jobs& Scheduler::jobsOf(Target target, bool pausedIfNew)
{
    return _jobs.try_emplace(target, Jobs{.paused = pausedIfNew}).first->second;
}

void Scheduler::addTimer(Job timer, bool paused)
{
    Jobs& jobs = jobsOf(timer.target, paused);
    std::shared_ptr<Job>& slot = jobs.timers[timer.key];
    // Only a repeating timer over a repeating one keeps the job and its elapsed times. The old
    // callback leaves with `timer`, after the slot is up to date.
    if (slot && slot->repeats && timer.repeats) {
        slot->interval = timer.interval;
        std::swap(slot->callback, timer.callback);
        return;
    }
    timer.paused = jobs.paused;
    // Holds the old job until the new one is in both structures, as its destruction may call back
    // into the scheduler.
    const auto replaced = std::exchange(slot, std::make_shared<Job>(std::move(timer)));
    _timers.push_back(slot);
}

void Scheduler::forgetIfIdle(Target target)
{
    const Jobs& jobs = _jobs.at(target);
    if (!jobs.update && jobs.timers.empty())
        _jobs.erase(target);
}

void Scheduler::setPaused(Target target, bool paused)
{
    const auto found = _jobs.find(target);
    if (found == _jobs.end())
        return;
    Jobs& jobs = found->second;
    // Kept for jobs that are added later; a target with nothing scheduled has no entry, so pausing
    // it leaves no trace.
    jobs.paused = paused;
    if (jobs.update)
        jobs.update->paused = paused;
    for (const auto& [key, timer] : jobs.timers)
        timer->paused = paused;
}

void Scheduler::tidyRunOrder()
{
    std::erase_if(_updates, std::mem_fn(&std::weak_ptr<Job>::expired));
    std::erase_if(_timers, std::mem_fn(&std::weak_ptr<Job>::expired));
    // Has to follow the sweep, because the projection dereferences lock(). Stable sorting keeps
    // equal priorities in order of arrival.
    if (!std::exchange(_updatesSorted, true))
        std::ranges::stable_sort(_updates, {}, [](const std::weak_ptr<Job>& job) { return job.lock()->priority; });
}

void Scheduler::tickTimer(Job& timer, float deltaSeconds)
{
    timer.sinceLastRun += deltaSeconds;
    timer.sinceLastDue += deltaSeconds;
    if (!hasReached(timer.sinceLastDue, timer.interval))
        return;

    // After a stall the beat starts afresh, rather than catching up in a burst.
    const double lateness = timer.sinceLastDue - timer.interval;
    // With an interval of 1 s, a run at 1.1 s carries 0.1 over and the next is due 0.9 s later; at
    // 1.6 s the lateness is over half the interval and is dropped. An interval of 0 carries
    // nothing.
    timer.sinceLastDue = lateness < timer.interval / 2.0 ? lateness : 0.0;
    // Removed before it runs, so that the callback can schedule the same key anew. The pointer
    // locked in update() keeps `timer` valid.
    if (!timer.repeats)
        unschedule(timer.target, timer.key);
    timer.run(static_cast<float>(std::exchange(timer.sinceLastRun, 0.0)));
}

void Scheduler::runPostedFunctions()
{
    // Swapped out under the lock but called without it, so a posted function can post again
    // without deadlock; that one runs in the next frame.
    std::vector<std::function<void()>> functions;
    {
        const std::lock_guard lock(_postedMutex);
        functions.swap(_posted);
    }
    for (const auto& function : functions)
        function();
}

} // namespace engine
