#include "engine/base/WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace engine {
namespace {

/// More threads would only wait for the memory, and leave the renderer's own threads no room.
constexpr int kMostThreads = 4;

/// The processors that this process may run on, which a `taskset` narrows.
int usableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return CPU_COUNT(&set);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

WorkerPool& WorkerPool::shared()
{
    static WorkerPool pool(std::clamp(usableProcessors() - 1, 1, kMostThreads));
    return pool;
}

WorkerPool::WorkerPool(int threads)
{
    for (int index = 0; index < threads; ++index)
        _threads.emplace_back([this] { runJobs(); });
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(_mutex);
        _ending = true;
        _jobs.clear();
    }
    _wake.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void WorkerPool::forEachIndex(std::size_t count, const std::function<void(std::size_t)>& work)
{
    if (count == 0)
        return;
    // A helper may start only after the calling thread has done everything, so it shares no more than this.
    struct Sweep {
        std::size_t count = 0;
        const std::function<void(std::size_t)>* work = nullptr;
        std::atomic<std::size_t> next = 0;
        std::atomic<std::size_t> done = 0;
        std::mutex mutex;
        std::condition_variable finished;
    };
    const auto sweep = std::make_shared<Sweep>();
    sweep->count = count;
    sweep->work = &work;
    const auto takeIndices = [](Sweep& state) {
        for (std::size_t index = state.next++; index < state.count; index = state.next++) {
            (*state.work)(index);
            if (++state.done == state.count) {
                const std::lock_guard lock(state.mutex);
                state.finished.notify_all();
            }
        }
    };

    const std::size_t helpers = std::min(count - 1, _threads.size());
    for (std::size_t helper = 0; helper < helpers; ++helper)
        post([sweep, takeIndices] { takeIndices(*sweep); });
    // The calling thread takes indices too, so that all get done even while every worker is busy elsewhere.
    takeIndices(*sweep);
    std::unique_lock lock(sweep->mutex);
    sweep->finished.wait(lock, [&] { return sweep->done == count; });
}

void WorkerPool::post(std::function<void()> job)
{
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::runJobs()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _ending || !_jobs.empty(); });
            if (_ending)
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
    }
}

} // namespace engine
