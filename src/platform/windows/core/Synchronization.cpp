/*
 * Keeps events in one map and builds waits on the thread queue's sleep. A wait takes what is
 * signalled or sleeps and looks again, until it succeeds, fails or runs out of time. QueueLock
 * guards the map, the event states and the handle counter.
 */
#include "platform/windows/core/Synchronization.h"

#include "platform/windows/core/LastError.h"
#include "platform/windows/core/detail/ThreadQueue.h"
#include "platform/windows/core/detail/Windowing.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <map>

namespace {

using windows::detail::QueueLock;

struct Event {
    bool manualReset = false;
    bool signalled = false;
};

// Handles are numbers that are never reused, so a stale one is refused. They are odd, which keeps them apart from
// the other kinds of handle that CloseHandle takes.
std::map<HANDLE, Event>& Events()
{
    static std::map<HANDLE, Event> events;
    return events;
}

// Raised by 2 before use, so the first handle is 0x1003 and all stay odd.
std::uintptr_t nextHandle = 0x1001;

// Call with QueueLock held, and keep the pointer no longer than the lock: CloseHandle erases the
// entry.
Event* Find(HANDLE handle)
{
    const auto found = Events().find(handle);
    return found == Events().end() ? nullptr : &found->second;
}

// An automatic event is used up by the wait that takes it; a manual one stays signalled until
// ResetEvent.
void Consume(Event& event)
{
    if (!event.manualReset)
        event.signalled = false;
}

} // namespace

namespace windows::detail {

// Looks once without blocking; the caller holds QueueLock. All handles are resolved first, so an
// unknown one fails the call before any event is consumed.
DWORD TakeSignalled(DWORD count, const HANDLE* handles, bool all)
{
    std::vector<Event*> events;
    for (DWORD i = 0; i < count; ++i) {
        auto* event = Find(handles[i]);
        if (!event)
            return WAIT_FAILED;
        events.push_back(event);
    }
    if (all) {
        // Nothing is consumed until every event is known to be signalled; otherwise a failed look
        // would use up some of them.
        for (const auto* event : events)
            if (!event->signalled)
                return WAIT_TIMEOUT;
        for (auto* event : events)
            Consume(*event);
        return WAIT_OBJECT_0;
    }
    // The lowest index wins and only that event is consumed: with 1 and 2 signalled, the answer is
    // WAIT_OBJECT_0 + 1 and event 2 stays signalled.
    for (DWORD i = 0; i < count; ++i) {
        if (events[i]->signalled) {
            Consume(*events[i]);
            return WAIT_OBJECT_0 + i;
        }
    }
    return WAIT_TIMEOUT;
}

} // namespace windows::detail

HANDLE CreateEventW(void* /*security*/, BOOL manualReset, BOOL signalled, LPCWSTR name)
{
    if (name) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    const std::lock_guard lock(QueueLock());
    auto* handle = reinterpret_cast<HANDLE>(nextHandle += 2);
    Events()[handle] = Event{manualReset != FALSE, signalled != FALSE};
    return handle;
}

BOOL SetEvent(HANDLE handle)
{
    const std::lock_guard lock(QueueLock());
    auto* event = Find(handle);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    event->signalled = true;
    windows::detail::WakeEventWaiters();
    return TRUE;
}

BOOL ResetEvent(HANDLE handle)
{
    const std::lock_guard lock(QueueLock());
    auto* event = Find(handle);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    event->signalled = false;
    return TRUE;
}

BOOL CloseHandle(HANDLE handle)
{
    {
        // The inner scope releases this lock before the windowing layer is asked about a handle
        // that is not an event.
        const std::lock_guard lock(QueueLock());
        if (Events().erase(handle) > 0)
            return TRUE;
    }
    const auto* windowing = windows::detail::CurrentWindowing();
    if (!windowing || !windowing->closeHandle || !windowing->closeHandle(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    using namespace std::chrono;
    auto& queue = windows::detail::CurrentQueue();
    // Fixed once, so repeated wake-ups do not lengthen the wait. It is not consulted for INFINITE.
    const auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
    std::unique_lock lock(QueueLock());
    // Declared after the lock, so it is destroyed while the lock is still held.
    const windows::detail::EventWaiter waiter(queue);
    while (true) {
        const auto answer = windows::detail::TakeSignalled(count, handles, waitAll != FALSE);
        // Checked before the time, so a wait of 0 milliseconds still takes an event that is
        // already signalled.
        if (answer != WAIT_TIMEOUT)
            return answer;
        std::optional<display::Clock::duration> timeout;
        if (milliseconds != INFINITE) {
            const auto left = duration_cast<display::Clock::duration>(deadline - steady_clock::now());
            if (left <= display::Clock::duration::zero())
                return WAIT_TIMEOUT;
            // duration_cast drops fractions; the extra tick keeps the sleep from ending just short
            // of the deadline.
            timeout = left + display::Clock::duration(1);
        }
        // Other threads need the lock to signal an event, so it cannot be held during the sleep.
        lock.unlock();
        windows::detail::Sleep(queue, timeout);
        lock.lock();
    }
}

DWORD GetCurrentThreadId()
{
    // Asked for on every message and window look-up; a thread keeps its id, so the system is asked once.
    thread_local const auto id = static_cast<DWORD>(syscall(SYS_gettid));
    return id;
}

DWORD GetCurrentProcessId()
{
    static const auto id = static_cast<DWORD>(getpid());
    return id;
}
