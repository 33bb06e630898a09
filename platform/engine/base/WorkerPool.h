#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that share heavy work, such as decoding pictures, with the engine's thread. The work must touch
/// nothing that the engine's thread changes meanwhile. The threads are joined when the process ends.
class WorkerPool {
public:
    /// The pool of the process, with a thread for every processor that the process may use but one, at least one.
    static WorkerPool& shared();

    explicit WorkerPool(int threads);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    int getThreadCount() const { return static_cast<int>(_threads.size()); }

    /// Calls `work` with every index below `count`, on the workers and the calling thread, and returns once all calls
    /// have returned. Each index is handed out once.
    void forEachIndex(std::size_t count, const std::function<void(std::size_t)>& work);
    /// Hands the job to the first worker that is free, and returns at once. Jobs that are still waiting when the
    /// process ends are dropped.
    void post(std::function<void()> job);

private:
    void runJobs();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _ending = false;
    std::vector<std::thread> _threads;
};

} // namespace engine
