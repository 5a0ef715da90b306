/*
 * Keeps one list of hooks for the whole process and runs those that belong to the calling thread.
 * CallGetMessageHooks and CallMsgFilterW start only the newest matching hook; older ones run only
 * if that procedure passes the call on with CallNextHookEx. QueueLock guards the list, and the
 * lock taken here is released before a procedure runs.
 */
#include "platform/windows/core/Hooks.h"

#include "platform/windows/core/LastError.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/core/detail/ThreadQueue.h"

#include <algorithm>
#include <memory>
#include <vector>

/// A procedure that a thread's messages pass through.
struct HookHandle {
    int kind = 0;
    HOOKPROC procedure = nullptr;
    // Never 0 once installed, since SetWindowsHookExW puts in the caller's id.
    DWORD thread = 0;
};

namespace {

using windows::detail::QueueLock;

// Newest first. The hooks of all threads live here, so that a thread may hook another.
std::vector<std::unique_ptr<HookHandle>>& Hooks()
{
    // Held by pointer so that a handle stays valid when the vector moves its elements.
    static std::vector<std::unique_ptr<HookHandle>> hooks;
    return hooks;
}

/// The first hook of the kind and thread after `after` (or the first of all), under QueueLock().
HookHandle* NextHook(int kind, DWORD thread, const HookHandle* after)
{
    auto& hooks = Hooks();
    auto position = hooks.begin();
    if (after) {
        position = std::find_if(hooks.begin(), hooks.end(), [after](const auto& hook) { return hook.get() == after; });
        if (position == hooks.end())
            return nullptr;
        ++position;
    }
    const auto found = std::find_if(position, hooks.end(),
                                    [&](const auto& hook) { return hook->kind == kind && hook->thread == thread; });
    return found == hooks.end() ? nullptr : found->get();
}

// The procedures are copied out, since another thread may unhook while one runs.
LRESULT CallFirst(int kind, int code, WPARAM wParam, LPARAM lParam)
{
    HOOKPROC first = nullptr;
    {
        const std::lock_guard lock(QueueLock());
        if (const auto* hook = NextHook(kind, GetCurrentThreadId(), nullptr))
            first = hook->procedure;
    }
    // Without a hook the answer is 0, which CallMsgFilterW reports as not handled.
    return first ? first(code, wParam, lParam) : 0;
}

} // namespace

namespace windows::detail {

void CallGetMessageHooks(MSG& message, UINT remove)
{
    // The procedure's answer is dropped, but it can still change the message through the pointer.
    CallFirst(WH_GETMESSAGE, HC_ACTION, remove, reinterpret_cast<LPARAM>(&message));
}

} // namespace windows::detail

HHOOK SetWindowsHookExW(int kind, HOOKPROC procedure, HINSTANCE /*module*/, DWORD thread)
{
    if (!procedure || (kind != WH_GETMESSAGE && kind != WH_MSGFILTER)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A thread of 0 means the calling thread only, not all threads.
    auto hook = std::make_unique<HookHandle>(HookHandle{kind, procedure, thread ? thread : GetCurrentThreadId()});
    const std::lock_guard lock(QueueLock());
    // Putting it in front keeps the newest first: after A and then B, B runs and CallNextHookEx
    // leads to A.
    Hooks().insert(Hooks().begin(), std::move(hook));
    return Hooks().front().get();
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    const std::lock_guard lock(QueueLock());
    // The handle is only compared, never followed, so an unknown one is harmlessly refused.
    const auto removed = std::erase_if(Hooks(), [hook](const auto& entry) { return entry.get() == hook; });
    if (removed == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    HOOKPROC next = nullptr;
    {
        const std::lock_guard lock(QueueLock());
        const auto known =
            std::find_if(Hooks().begin(), Hooks().end(), [hook](const auto& entry) { return entry.get() == hook; });
        // The handle is read only after it was found in the list; one already unhooked ends the
        // chain with 0.
        if (known != Hooks().end())
            if (const auto* following = NextHook(hook->kind, hook->thread, hook))
                next = following->procedure;
    }
    return next ? next(code, wParam, lParam) : 0;
}

BOOL CallMsgFilterW(MSG* message, int code)
{
    if (!message)
        return FALSE;
    return CallFirst(WH_MSGFILTER, code, 0, reinterpret_cast<LPARAM>(message)) ? TRUE : FALSE;
}
