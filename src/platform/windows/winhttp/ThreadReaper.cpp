#include "platform/windows/winhttp/ThreadReaper.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace winhttp {
namespace {

class Reaper {
public:
    Reaper()
        : m_thread([this] { run(); })
    {
    }

    void adopt(std::thread thread)
    {
        std::unique_lock lock(m_mutex);
        if (m_stopped) {
            lock.unlock();
            thread.detach(); // After the exit handlers: nothing is left to race with.
            return;
        }
        m_threads.push_back(std::move(thread));
        m_wake.notify_one();
    }

    void shutdown()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopped)
                return;
            m_stopped = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stopped || !m_threads.empty(); });
            if (m_threads.empty())
                return;
            std::thread thread = std::move(m_threads.front());
            m_threads.pop_front();
            lock.unlock();
            thread.join(); // Outside the lock: the thread may be adopting another one as it ends.
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::thread> m_threads;
    bool m_stopped = false;
    std::thread m_thread;
};

// Never destroyed: a thread may be adopted from a destructor that runs after the exit handlers.
Reaper& reaper()
{
    static Reaper* instance = [] {
        auto* created = new Reaper;
        std::atexit(&ThreadReaper::shutdown);
        return created;
    }();
    return *instance;
}

} // namespace

void ThreadReaper::adopt(std::thread thread)
{
    reaper().adopt(std::move(thread));
}

void ThreadReaper::shutdown()
{
    reaper().shutdown();
}

} // namespace winhttp
