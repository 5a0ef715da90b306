/*
 * Keeps a list of the living hooks, newest last, for a blocking wait to consult, and empties the
 * calling thread's message queue on request. Both public pumps run the same loop, which ends early
 * at WM_QUIT. The timed one alternates between that loop and a wait bounded by the time left.
 */
#include "platform/windows/messages/IdleHook.h"

#include "platform/windows/detail/Internal.h"
#include "platform/windows/messages/Messages.h"

#include <algorithm>
#include <vector>

namespace windows {
namespace {

std::vector<IdleHook*>& Hooks()
{
    static std::vector<IdleHook*> hooks;
    return hooks;
}

} // namespace

IdleHook::IdleHook(Function function)
    : function_(std::move(function))
{
    Hooks().push_back(this);
}

IdleHook::~IdleHook()
{
    auto& hooks = Hooks();
    hooks.erase(std::find(hooks.begin(), hooks.end(), this));
}

std::optional<IdleHook::Answer> IdleHook::Call(std::optional<display::Clock::duration> timeout)
{
    if (Hooks().empty())
        return std::nullopt;
    return Hooks().back()->function_(timeout);
}

namespace detail {

bool DispatchAvailable(const std::function<bool()>& more, const std::function<bool(const MSG&)>& taken)
{
    MSG message;
    // `more` is asked before each take, so a stop leaves the next message in the queue.
    while (more() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PM_REMOVE has already taken the quit out, so it is put back with the same exit code
            // for the enclosing loop to find.
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (taken && taken(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

} // namespace detail

namespace {

bool DispatchAvailable()
{
    return detail::DispatchAvailable([] { return true; });
}

} // namespace

void DispatchPendingMessages()
{
    DispatchAvailable();
}

void DispatchMessagesFor(display::Clock::duration time)
{
    using display::Clock;
    const auto end = Clock::now() + time;
    while (DispatchAvailable()) {
        const auto now = Clock::now();
        if (now >= end)
            return;
        const auto left = std::chrono::ceil<Clock::duration>(end - now);
        // The wait lets virtual time run up to the next timer, or to the end.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count()), QS_ALLINPUT);
    }
}

} // namespace windows
