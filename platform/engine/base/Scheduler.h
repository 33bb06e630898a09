#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Calls functions as time passes: per-frame updates first, then timers, then what other threads posted.
/// A target is any address that names an owner; the owner unschedules before it dies (nodes do so by themselves).
/// Callbacks may schedule and unschedule anything; what is scheduled during a frame starts with the next one.
class Scheduler {
public:
    /// Is given the seconds since it last ran, or since it was scheduled.
    using Callback = std::function<void(float)>;
    using Target = const void*;

    // Per-frame updates, one to a target; lower priorities run first, equal ones in order of arrival.
    // `paused` counts only for a target that has nothing scheduled yet.
    void scheduleUpdate(Callback callback, Target target, int priority = 0, bool paused = false);
    void unscheduleUpdate(Target target);

    // Timers, one to a target and key. They fire at most once a frame; an interval of 0 means every frame.
    /// Scheduling a running timer again keeps its progress.
    void schedule(Callback callback, Target target, float intervalSeconds, const std::string& key, bool paused = false);
    /// Replaces a pending run of the same key.
    void scheduleOnce(Callback callback, Target target, float delaySeconds, const std::string& key,
                      bool paused = false);
    bool isScheduled(Target target, const std::string& key) const;
    void unschedule(Target target, const std::string& key);

    // Everything of one target.
    void unscheduleAll(Target target);
    void pauseTarget(Target target);
    void resumeTarget(Target target);

    /// Runs `function` in the next frame, in the order of posting. Any thread may call this, and nothing else here.
    void runOnEngineThread(std::function<void()> function);

    void update(float deltaSeconds);

private:
    struct Job;
    /// The only owner of a target's jobs: dropping one from here cancels it.
    struct Jobs {
        std::shared_ptr<Job> update;
        std::unordered_map<std::string, std::shared_ptr<Job>> timers;
        bool paused = false;
    };

    Jobs& jobsOf(Target target, bool pausedIfNew);
    void addTimer(Job timer, bool paused);
    void forgetIfIdle(Target target);
    void setPaused(Target target, bool paused);
    void tidyRunOrder();
    void tickTimer(Job& timer, float deltaSeconds);
    void runPostedFunctions();

    std::unordered_map<Target, Jobs> _jobs;
    std::vector<std::weak_ptr<Job>> _updates;
    std::vector<std::weak_ptr<Job>> _timers;
    bool _updatesSorted = true;

    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

} // namespace engine
