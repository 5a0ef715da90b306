#pragma once

#include "platform/windows/winhttp/WorkerPool.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace winhttp {

/// Runs the tasks posted to it one after another, in order, on a worker pool: the notifications of one handle.
///
/// A thread that keeps a LocalRunner runs the strands that it wakes itself, once it is done with what it is doing,
/// instead of handing them to their pool: the transfer thread reports what it has just received without waking a
/// worker and waiting for it to be scheduled.
class Strand : public std::enable_shared_from_this<Strand> {
public:
    explicit Strand(WorkerPool& pool)
        : m_pool(pool)
    {
    }

    void post(std::function<void()> task);

    /// While one lives on a thread, the strands that this thread wakes wait for its runPending.
    class LocalRunner {
    public:
        LocalRunner();
        ~LocalRunner();
        LocalRunner(const LocalRunner&) = delete;
        LocalRunner& operator=(const LocalRunner&) = delete;

        /// Runs the strands woken on this thread, and those that they wake in turn.
        void runPending();

    private:
        friend class Strand;
        std::vector<std::shared_ptr<Strand>> m_woken;
        LocalRunner* m_outer;
    };

    /// While one lives on a thread, the strands that this thread wakes go to their pools, as from a thread that keeps
    /// no LocalRunner.
    class Bypass {
    public:
        Bypass();
        ~Bypass();
        Bypass(const Bypass&) = delete;
        Bypass& operator=(const Bypass&) = delete;

    private:
        LocalRunner* m_runner;
    };

private:
    void drain();

    WorkerPool& m_pool;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
    bool m_running = false;
};

} // namespace winhttp
