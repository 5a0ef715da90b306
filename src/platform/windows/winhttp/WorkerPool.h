#pragma once

#include <functional>
#include <memory>

namespace winhttp {

/// A few threads that run posted tasks, for the status notifications of one session that are raised off its transfer
/// thread (those raised on it run there, see Strand).
///
/// The pool may be destroyed from one of its own threads (the last notification of a session often drops the last
/// reference to it): that thread then finishes its task and leaves on its own, while the others are joined.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(std::function<void()> task);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace winhttp
