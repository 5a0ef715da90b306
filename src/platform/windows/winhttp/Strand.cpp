#include "platform/windows/winhttp/Strand.h"

namespace winhttp {
namespace {

thread_local Strand::LocalRunner* localRunner = nullptr;

} // namespace

Strand::LocalRunner::LocalRunner()
    : m_outer(localRunner)
{
    localRunner = this;
}

Strand::LocalRunner::~LocalRunner()
{
    localRunner = m_outer;
    // A thread that stops serving them hands what it has not run to the strands' pools.
    for (auto& strand : m_woken)
        strand->m_pool.post([strand] { strand->drain(); });
}

Strand::Bypass::Bypass()
    : m_runner(localRunner)
{
    localRunner = nullptr;
}

Strand::Bypass::~Bypass()
{
    localRunner = m_runner;
}

void Strand::LocalRunner::runPending()
{
    while (!m_woken.empty()) {
        std::vector<std::shared_ptr<Strand>> batch;
        batch.swap(m_woken);
        for (auto& strand : batch) {
            strand->drain();
            strand = nullptr; // May release the last handle of a session, and its pool with it.
        }
    }
}

void Strand::post(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        if (m_running)
            return;
        m_running = true;
    }
    if (localRunner)
        localRunner->m_woken.push_back(shared_from_this());
    else
        m_pool.post([self = shared_from_this()] { self->drain(); });
}

void Strand::drain()
{
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(m_mutex);
            if (m_tasks.empty()) {
                m_running = false;
                return;
            }
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}

} // namespace winhttp
