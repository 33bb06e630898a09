#pragma once

#include "engine/base/WorkerPool.h"

#include <future>
#include <utility>

namespace support {

/// Keeps every thread of the shared worker pool busy until it is released, so that whatever is posted meanwhile waits.
class HeldWorkers {
public:
    HeldWorkers()
    {
        engine::WorkerPool& pool = engine::WorkerPool::shared();
        for (int worker = 0; worker < pool.getThreadCount(); ++worker)
            pool.post([gate = _gate] { gate.wait(); });
    }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;
    ~HeldWorkers() { release(); }

    void release()
    {
        if (!std::exchange(_released, true))
            _release.set_value();
    }

private:
    std::promise<void> _release;
    std::shared_future<void> _gate = _release.get_future().share();
    bool _released = false;
};

} // namespace support
