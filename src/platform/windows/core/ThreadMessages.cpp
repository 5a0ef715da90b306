/*
 * Posts messages to threads and turns names into message numbers. A number comes from the
 * windowing layer if that supplies one, otherwise from a map that QueueLock guards and that keeps
 * its entries, so a name registered there keeps its number.
 */
#include "platform/windows/core/ThreadMessages.h"

#include "platform/windows/core/LastError.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/core/detail/FoldedName.h"
#include "platform/windows/core/detail/ThreadQueue.h"
#include "platform/windows/core/detail/Windowing.h"

#include <map>
#include <mutex>
#include <string>

namespace {

std::map<std::u16string, UINT>& RegisteredMessages()
{
    static std::map<std::u16string, UINT> messages;
    return messages;
}

} // namespace

BOOL PostThreadMessageW(DWORD thread, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (thread == GetCurrentThreadId())
        windows::detail::CurrentQueue();
    if (!windows::detail::PostToThread(thread, windows::detail::MakeMessage(nullptr, message, wParam, lParam))) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return TRUE;
}

UINT RegisterWindowMessageW(LPCWSTR name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A later process on a shared desktop takes the first one's numbers, so that both mean the same by them.
    if (const auto* windowing = windows::detail::CurrentWindowing(); windowing && windowing->sharedMessage)
        if (const auto shared = windowing->sharedMessage(name))
            return *shared;
    const std::lock_guard lock(windows::detail::QueueLock());
    auto& messages = RegisteredMessages();
    // Names that fold alike share one entry. The 0 is a placeholder until the number is worked out
    // below.
    const auto [found, added] = messages.try_emplace(windows::detail::FoldedName(name), 0);
    if (added) {
        // There is room for 0x4000 names: the first gets 0xC000, the last 0xFFFF. One too many is
        // taken out again, or a later call would find its placeholder.
        if (messages.size() > 0x4000) {
            messages.erase(found);
            return 0;
        }
        found->second = static_cast<UINT>(0xC000 + messages.size() - 1);
    }
    return found->second;
}
