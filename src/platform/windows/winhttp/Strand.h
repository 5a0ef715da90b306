#pragma once

#include "platform/windows/winhttp/WorkerPool.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace winhttp {

/// Runs the tasks posted to it one after another, in order, on a worker pool: the notifications of one handle.
class Strand : public std::enable_shared_from_this<Strand> {
public:
    explicit Strand(WorkerPool& pool)
        : m_pool(pool)
    {
    }

    void post(std::function<void()> task);

private:
    void drain();

    WorkerPool& m_pool;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
    bool m_running = false;
};

} // namespace winhttp
