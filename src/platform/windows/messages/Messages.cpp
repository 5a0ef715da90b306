/*
 * Takes, waits for, dispatches, posts and sends messages, and runs the timers of each thread.
 * Every look goes through one search that first answers what other threads sent and, on the main
 * thread, reads the display, then tries the sources in a fixed order. The waiting calls repeat
 * that look around a single blocking step, which also consults the idle hook and moves virtual
 * time. Queues are shared between threads under one lock, which is let go before a window
 * procedure runs; whoever adds to a queue rings its bell to wake the sleeper.
 */
#include "platform/windows/messages/Messages.h"

#include "platform/windows/input/DragDrop.h"

#include "platform/windows/core/Synchronization.h"
#include "platform/windows/core/detail/ThreadQueue.h"
#include "platform/windows/detail/Internal.h"
#include "platform/windows/detail/RemoteDesktop.h"
#include "platform/windows/detail/Window.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/system/System.h"

#include <poll.h>

#include <algorithm>
#include <chrono>

using display::Clock;
using windows::detail::MakeMessage;
using windows::detail::QueueLock;
using windows::detail::ThreadQueue;

namespace {

// SetTimer raises shorter intervals to this: a request for 0 or 5 milliseconds gets 10.
constexpr Clock::duration kMinimumTimer{10};
// As a window filter, -1 asks for messages that belong to no window. WM_QUIT has none, so it
// passes this filter as it does a null one.
const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(-1);

// Set by each successful peek, even one that leaves the message in the queue; GetMessageTime and
// GetMessagePos read it.
thread_local MSG lastTaken;
// Shared by all threads, so it is raised only under the queue lock. The first id given out is
// 0x7FFF0001.
UINT_PTR nextTimerId = 0x7FFF0000;

bool InRange(UINT message, UINT first, UINT last)
{
    // Two zeros mean no filter; any other pair is an inclusive range.
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool Passes(const MSG& message, HWND filter, UINT first, UINT last)
{
    return InRange(message.message, first, last) && windows::detail::PassesWindowFilter(filter, message.hwnd);
}

/// Answers what other threads sent to this one. True if there was any.
bool HandleSentMessages(ThreadQueue& queue)
{
    bool handled = false;
    std::unique_lock lock(QueueLock());
    while (!queue.sent.empty()) {
        // The shared pointer keeps the message alive here even if its sender gives up during the
        // call. The loop starts again from the front each time, because the procedure may itself
        // handle sent messages.
        auto sent = queue.sent.front();
        queue.sent.pop_front();
        // The sender timed out before its message was begun, so nobody awaits an answer.
        if (sent->abandoned)
            continue;
        // The procedure may post, send or set timers, all of which take this lock, and other
        // threads need it meanwhile.
        lock.unlock();
        const auto result = windows::detail::CallProcedure(sent->window, sent->message, sent->wParam, sent->lParam);
        handled = true;
        lock.lock();
        sent->result = result;
        // Result and flag change under one hold of the lock, so a sender that sees `done` also
        // sees the result.
        sent->done = true;
        if (sent->sender)
            sent->sender->Bell().Ring();
    }
    return handled;
}

// Finds the oldest message that passes the filter. The caller must hold the queue lock.
std::optional<MSG> TakeFrom(std::deque<MSG>& messages, HWND filter, UINT first, UINT last, bool remove)
{
    const auto found = std::find_if(messages.begin(), messages.end(),
                                    [&](const MSG& message) { return Passes(message, filter, first, last); });
    if (found == messages.end())
        return std::nullopt;
    const MSG message = *found;
    if (remove)
        messages.erase(found);
    return message;
}

// The quit is a stored exit code, not an entry among the posted messages, so it is built on
// demand: PostQuitMessage(3) comes out with wParam 3. A filter for a particular window hides it.
std::optional<MSG> TakeQuit(ThreadQueue& queue, HWND filter, UINT first, UINT last, bool remove)
{
    if (!queue.quit || !InRange(WM_QUIT, first, last) || (filter && filter != kThreadMessagesOnly))
        return std::nullopt;
    const auto message = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(*queue.quit), 0);
    if (remove)
        queue.quit.reset();
    return message;
}

// Timers put nothing in the queue; a due one becomes a WM_TIMER at the moment it is looked for.
// The first due timer in the list that passes the filter is chosen.
std::optional<MSG> TakeTimer(ThreadQueue& queue, HWND filter, UINT first, UINT last, bool remove)
{
    if (!InRange(WM_TIMER, first, last))
        return std::nullopt;
    const auto now = Clock::now();
    for (auto& timer : queue.timers) {
        if (timer.due > now || !windows::detail::PassesWindowFilter(filter, timer.window))
            continue;
        // Counting from now drops missed periods: a timer of 100 ms that is taken 350 ms late
        // gives one message and is next due 100 ms from now. A mere peek leaves it due.
        if (remove)
            timer.due = now + timer.interval;
        return MakeMessage(timer.window, WM_TIMER, timer.id, reinterpret_cast<LPARAM>(timer.procedure));
    }
    return std::nullopt;
}

/// A mouse message tells its point in the window as the window stands when the message is taken, as on Windows: a
/// window that follows the mouse, such as a palette dragged by its tab, has moved on since the mouse moved, and its
/// place when the message was queued, added to where it is now, would run ahead of the mouse.
MSG InClientOnTaking(MSG message)
{
    // Wheel messages are left out because by Windows convention their lParam holds screen
    // coordinates.
    const bool client = message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST
                        && message.message != WM_MOUSEWHEEL && message.message != WM_MOUSEHWHEEL;
    POINT point = message.pt;
    if (client && message.hwnd && ScreenToClient(message.hwnd, &point))
        message.lParam = MAKELPARAM(point.x, point.y);
    return message;
}

std::optional<MSG> FindMessage(ThreadQueue& queue, HWND filter, UINT first, UINT last, bool remove)
{
    HandleSentMessages(queue);
    if (windows::detail::IsMainThread())
        windows::detail::ReadDisplayInput();
    // More may have been sent while the display was read, and sent messages go before everything
    // below.
    HandleSentMessages(queue);

    std::unique_lock lock(QueueLock());
    if (auto message = TakeFrom(queue.posted, filter, first, last, remove))
        return message;
    if (auto message = TakeQuit(queue, filter, first, last, remove))
        return message;
    if (auto message = TakeFrom(queue.input, filter, first, last, remove)) {
        // The message is already a copy, so its point can be converted without holding up other
        // threads.
        lock.unlock();
        return InClientOnTaking(*message);
    }
    lock.unlock();
    // `remove` is not passed on, so peeking at and taking a WM_PAINT are the same here.
    if (InRange(WM_PAINT, first, last))
        if (auto message = windows::detail::FindPaintMessage(filter))
            return message;
    lock.lock();
    return TakeTimer(queue, filter, first, last, remove);
}

// Looks at all timers regardless of any filter. The caller must hold the queue lock.
std::optional<Clock::time_point> NextTimer(const ThreadQueue& queue)
{
    std::optional<Clock::time_point> next;
    for (const auto& timer : queue.timers)
        if (!next || timer.due < *next)
            next = timer.due;
    return next;
}

/// Whether the queue holds a message of the kinds in the mask, be it new or not.
bool HasKinds(ThreadQueue& queue, DWORD mask)
{
    // A pending quit counts as a posted message.
    if ((mask & QS_POSTMESSAGE) && (!queue.posted.empty() || queue.quit))
        return true;
    if ((mask & QS_SENDMESSAGE) && !queue.sent.empty())
        return true;
    for (const auto& message : queue.input) {
        const bool key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
        const bool move = message.message == WM_MOUSEMOVE;
        // Anything in the mouse range but a move counts as a button, the wheel included.
        const bool mouse = message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST && !move;
        if ((key && (mask & QS_KEY)) || (move && (mask & QS_MOUSEMOVE)) || (mouse && (mask & QS_MOUSEBUTTON)))
            return true;
    }
    if (mask & QS_TIMER) {
        const auto next = NextTimer(queue);
        if (next && *next <= Clock::now())
            return true;
    }
    return false;
}

std::optional<Clock::duration> Until(std::optional<Clock::time_point> moment)
{
    if (!moment)
        return std::nullopt;
    // A moment already past gives zero, not a negative wait. Rounding up keeps a wait from ending
    // just short of the moment.
    return std::max(Clock::duration::zero(), std::chrono::ceil<Clock::duration>(*moment - Clock::now()));
}

std::optional<Clock::duration> Earlier(std::optional<Clock::duration> a, std::optional<Clock::duration> b)
{
    // No value means waiting for ever, so the other one wins: none and 50 give 50.
    if (!a)
        return b;
    if (!b)
        return a;
    return std::min(*a, *b);
}

/// Sleeps in real time, and tells whether the time-out passed with nothing stirring.
bool SleepQuietly(const ThreadQueue& queue, std::optional<Clock::duration> timeout)
{
    // Only the main thread watches the display as well; with no descriptor, poll is given the bell
    // alone.
    const int descriptor = windows::detail::IsMainThread() ? windows::detail::DisplayDescriptor() : -1;
    pollfd descriptors[2] = {{queue.Bell().Descriptor(), POLLIN, 0}, {descriptor, POLLIN, 0}};
    // For poll, -1 is an endless wait. The cap of 1 << 30 milliseconds, about 12 days, keeps the
    // count within an int.
    const int milliseconds = timeout ? static_cast<int>(std::clamp<Clock::rep>(timeout->count(), 0, 1 << 30)) : -1;
    const int ready = poll(descriptors, descriptor < 0 ? 1 : 2, milliseconds);
    queue.Bell().Silence();
    // An interrupted or failed poll answers below zero and does not count as quiet, so no virtual
    // time is added for it.
    return ready == 0;
}

/// Waits once for something to happen, or for `timeout` to pass on the clock. Under virtual time that passes only by
/// the idle hook's leave or, without one, at once.
void Block(const ThreadQueue& queue, std::optional<Clock::duration> timeout)
{
    // Other threads just sleep: painting, the idle hook and virtual time belong to the main
    // thread.
    if (!windows::detail::IsMainThread()) {
        SleepQuietly(queue, timeout);
        return;
    }
    windows::detail::PresentPaint();
    const auto answer = windows::IdleHook::Call(timeout);
    // Without a hook the answer is empty, which equals neither choice, and control goes on below.
    if (answer == windows::IdleHook::Answer::LookAgain)
        return;
    if (!Clock::IsVirtual()) {
        SleepQuietly(queue, timeout);
        return;
    }
    // With no hook nobody can act in the meantime, so a timer 500 ms away is reached by moving the
    // clock 500 ms without sleeping.
    if (!answer && timeout) {
        Clock::Advance(*timeout);
        return;
    }
    // Reached when the hook chose to block, or when there is no hook and no time-out. If something
    // stirs before the time-out, virtual time stays where it was.
    if (SleepQuietly(queue, timeout) && timeout)
        Clock::Advance(*timeout);
}

/// Until the next timer that the loop's filter lets through: one that it filters out would only wake it in vain.
std::optional<Clock::duration> NextTimerWait(ThreadQueue& queue, HWND filter = nullptr, UINT first = 0, UINT last = 0)
{
    // A loop that filters out WM_TIMER gets no limit from timers at all.
    if (!InRange(WM_TIMER, first, last))
        return std::nullopt;
    const std::lock_guard lock(QueueLock());
    std::optional<Clock::time_point> next;
    for (const auto& timer : queue.timers)
        if (windows::detail::PassesWindowFilter(filter, timer.window) && (!next || timer.due < *next))
            next = timer.due;
    return Until(next);
}

/// Sends to a window of another thread and handles what is sent to this one meanwhile.
std::optional<LRESULT> SendAcross(DWORD thread, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  std::optional<std::chrono::steady_clock::time_point> deadline)
{
    auto& queue = windows::detail::CurrentQueue();
    // Shared with the receiver, which may still be working on it after this function has given up.
    auto sent = std::make_shared<windows::detail::SentMessage>();
    *sent = {window, message, wParam, lParam, 0, false, false, windows::detail::CurrentQueueShared()};
    {
        const std::lock_guard lock(QueueLock());
        const auto target = windows::detail::QueueOf(thread);
        if (!target)
            return std::nullopt;
        target->sent.push_back(sent);
        target->Bell().Ring();
    }
    while (true) {
        // Two threads that send to each other at the same time would both wait for ever if neither
        // answered here.
        HandleSentMessages(queue);
        std::optional<Clock::duration> timeout;
        {
            const std::lock_guard lock(QueueLock());
            // Tested before the deadline, so an answer that came in time to be seen is kept even
            // if the time is up.
            if (sent->done)
                return sent->result;
            if (deadline) {
                // Real time, since the virtual clock may stand still while the other thread works.
                const auto left = std::chrono::ceil<Clock::duration>(*deadline - std::chrono::steady_clock::now());
                if (left <= Clock::duration::zero()) {
                    // A receiver that has not begun will skip the message; one that has begun
                    // finishes, and its result is dropped.
                    sent->abandoned = true;
                    return std::nullopt;
                }
                timeout = left;
            }
        }
        windows::detail::Sleep(queue, timeout);
    }
}

} // namespace

BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT remove)
{
    auto& queue = windows::detail::CurrentQueue();
    auto found = FindMessage(queue, window, first, last, (remove & PM_REMOVE) != 0);
    if (!found)
        return FALSE;
    // Hooks get the message before it is recorded and handed to the caller.
    windows::detail::CallGetMessageHooks(*found, remove & PM_REMOVE);
    lastTaken = *found;
    if (remove & PM_REMOVE)
        windows::detail::NoteMessageTaken(*found);
    // WaitMessage passes null, as it only wants to know whether there is a message.
    if (message)
        *message = *found;
    return TRUE;
}

BOOL GetMessageW(MSG* message, HWND window, UINT first, UINT last)
{
    auto& queue = windows::detail::CurrentQueue();
    MSG found;
    // Block may return with nothing for this caller, for example after a message that the filter
    // rejects or when the idle hook says to look again, so the queue is searched anew each time.
    while (!PeekMessageW(&found, window, first, last, PM_REMOVE))
        Block(queue, NextTimerWait(queue, window, first, last));
    if (message)
        *message = found;
    return found.message == WM_QUIT ? FALSE : TRUE;
}

BOOL WaitMessage()
{
    auto& queue = windows::detail::CurrentQueue();
    // Blocks at most once, so it can return with no message there; callers have to look for
    // themselves. A message that was peeked at but not removed makes it return at once.
    if (!PeekMessageW(nullptr, nullptr, 0, 0, PM_NOREMOVE))
        Block(queue, NextTimerWait(queue));
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* message)
{
    if (!message)
        return 0;
    // A timer procedure travels in lParam and is called directly. This precedes the window test
    // because such a timer may have no window.
    if (message->message == WM_TIMER && message->lParam) {
        reinterpret_cast<TIMERPROC>(message->lParam)(message->hwnd, WM_TIMER, message->wParam, message->time);
        return 0;
    }
    if (!message->hwnd)
        return 0;
    // A drop is offered to a drop target first; the window procedure gets it only when that
    // declines.
    if (message->message == WM_DROPFILES && windows::DeliverDropToTarget(*message))
        return 0;
    return windows::detail::CallProcedure(message->hwnd, message->message, message->wParam, message->lParam);
}

LONG GetMessageTime()
{
    return static_cast<LONG>(lastTaken.time);
}

DWORD GetMessagePos()
{
    // x goes in the low 16 bits and y in the high ones: (10, 20) gives 0x0014000A. Negative
    // coordinates need sign extension when unpacked.
    return static_cast<DWORD>(MAKELPARAM(lastTaken.pt.x, lastTaken.pt.y));
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window)
        return PostThreadMessageW(GetCurrentThreadId(), message, wParam, lParam);
    // An empty answer means the window is not remote and the post goes on locally; a false one is
    // a final failure.
    if (const auto remote = windows::detail::PostRemote(window, message, wParam, lParam))
        return *remote;
    const DWORD thread = windows::detail::ThreadOf(window);
    if (thread == 0 || !windows::detail::PostToThread(thread, MakeMessage(window, message, wParam, lParam))) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}

void PostQuitMessage(int exitCode)
{
    auto& queue = windows::detail::CurrentQueue();
    const std::lock_guard lock(QueueLock());
    // A second call before the quit is taken replaces the exit code.
    queue.quit = exitCode;
    queue.Bell().Ring();
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Zero stands for failure here and below, and cannot be told from a procedure that answered
    // zero.
    if (windows::detail::IsRemoteWindow(window))
        return windows::detail::SendRemote(window, message, wParam, lParam, std::nullopt).value_or(0);
    const DWORD thread = windows::detail::ThreadOf(window);
    if (thread == 0) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // A direct call, which overtakes whatever is waiting in the queue.
    if (thread == GetCurrentThreadId())
        return windows::detail::CallProcedure(window, message, wParam, lParam);
    return SendAcross(thread, window, message, wParam, lParam, std::nullopt).value_or(0);
}

LRESULT SendMessageTimeoutW(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT /*flags*/, UINT milliseconds,
                            DWORD_PTR* result)
{
    const DWORD thread = windows::detail::ThreadOf(window);
    if (thread == 0) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    std::optional<LRESULT> answer;
    // The time limit does not apply within one thread: the procedure runs to its end.
    if (thread == GetCurrentThreadId())
        answer = windows::detail::CallProcedure(window, message, wParam, lParam);
    else
        answer = SendAcross(thread, window, message, wParam, lParam,
                            std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds));
    if (!answer) {
        SetLastError(ERROR_TIMEOUT);
        return 0;
    }
    // The answer goes out through `result`, because the return value only tells success, and an
    // answer of zero is valid.
    if (result)
        *result = static_cast<DWORD_PTR>(*answer);
    return 1;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure)
{
    // Timers live in the calling thread's queue, so a window of another thread is refused.
    if (window && windows::detail::ThreadOf(window) != GetCurrentThreadId()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    auto& queue = windows::detail::CurrentQueue();
    const auto interval = std::max(kMinimumTimer, Clock::duration(milliseconds));
    const std::lock_guard lock(QueueLock());
    const auto same = [&](const windows::detail::Timer& timer) { return timer.window == window && timer.id == id; };
    auto found = std::find_if(queue.timers.begin(), queue.timers.end(), same);
    // The window and id together name a timer; setting a known pair again restarts it with the new
    // interval and procedure. Without a window, an unknown id is replaced by a fresh one.
    if (found == queue.timers.end()) {
        if (!window)
            id = ++nextTimerId;
        queue.timers.push_back({window, id, interval, {}, procedure});
        found = std::prev(queue.timers.end());
    }
    found->interval = interval;
    found->due = Clock::now() + interval;
    found->procedure = procedure;
    // An idle hook may set a timer after the wait's time-out was worked out; the bell ends that
    // sleep so that the loop can work it out again.
    queue.Bell().Ring();
    // With a window the id may be zero, which would read as failure, so the answer is 1.
    return window ? 1 : id;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    auto& queue = windows::detail::CurrentQueue();
    const std::lock_guard lock(QueueLock());
    const auto removed = std::erase_if(
        queue.timers, [&](const windows::detail::Timer& timer) { return timer.window == window && timer.id == id; });
    // No WM_TIMER needs clearing from the queue, since they are made only when looked for.
    return removed > 0 ? TRUE : FALSE;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL /*waitAll*/, DWORD milliseconds,
                                DWORD wakeMask)
{
    auto& queue = windows::detail::CurrentQueue();
    std::optional<Clock::time_point> deadline;
    // Fixed once, so repeated rounds do not lengthen the wait. It is on the display clock and thus
    // follows virtual time.
    if (milliseconds != INFINITE)
        deadline = Clock::now() + Clock::duration(milliseconds);
    std::unique_lock lock(QueueLock());
    // Declared after the lock, so it is destroyed first; each return below happens with the lock
    // held.
    const windows::detail::EventWaiter waiter(queue);
    while (true) {
        // Handles are tested before messages, so a signalled one wins when both are ready.
        const auto signalled = windows::detail::TakeSignalled(count, handles, false);
        if (signalled != WAIT_TIMEOUT)
            return signalled;
        lock.unlock();
        const bool handledSent = HandleSentMessages(queue);
        if (windows::detail::IsMainThread())
            windows::detail::ReadDisplayInput();
        const bool paint = (wakeMask & QS_PAINT) && windows::detail::FindPaintMessage(nullptr);
        lock.lock();
        // Sent messages have been answered and removed by now, so `handledSent` is what reports
        // them.
        if (paint || (handledSent && (wakeMask & QS_SENDMESSAGE)) || HasKinds(queue, wakeMask))
            return WAIT_OBJECT_0 + count;
        // Tested after a full look, so a time-out of zero still finds what is already there.
        if (deadline && Clock::now() >= *deadline)
            return WAIT_TIMEOUT;
        auto timeout = Until(deadline);
        // With 500 ms left and a timer due in 200, the wait is 200. Without QS_TIMER in the mask,
        // timers do not shorten it.
        if (wakeMask & QS_TIMER)
            timeout = Earlier(timeout, Until(NextTimer(queue)));
        // Block may run the idle hook, which can pump messages and needs the lock to be free.
        lock.unlock();
        Block(queue, timeout);
        lock.lock();
    }
}
