/*
 * Looks at the calling thread's message queue for the main loop. One function takes a message,
 * waiting for it if need be; the other only peeks for signs of a waiting user.
 */
#include "plugin/shell/application/MessageWait.h"

#include "platform/windows/core/MessageIds.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/input/Input.h"

namespace {

WaitOutcome TakeMessage(MSG& message, HWND window, UINT first, UINT last, UINT remove, bool& gotMessage)
{
    // PeekMessageW delivers WM_QUIT whatever the range asked for, so it is tested for on every
    // take.
    gotMessage = PeekMessageW(&message, window, first, last, remove) != FALSE;
    if (gotMessage && message.message == WM_QUIT)
        return WaitOutcome::kQuit;
    return WaitOutcome::kContinue;
}

bool IsQueued(UINT message)
{
    MSG peeked;
    return PeekMessageW(&peeked, nullptr, message, message, PM_NOREMOVE) != FALSE;
}

bool IsModifierKey(WPARAM key)
{
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU;
}

} // namespace

WaitOutcome WaitForMessageOrHandles(std::span<const HANDLE> handles, MSG& message, HWND window, UINT first, UINT last,
                                    UINT remove, DWORD timeout, bool& gotMessage)
{
    // The queue is looked at before the wait, because the wait wakes for new input and not for
    // messages that an earlier peek has already seen.
    if (TakeMessage(message, window, first, last, remove, gotMessage) == WaitOutcome::kQuit)
        return WaitOutcome::kQuit;
    if (gotMessage)
        return WaitOutcome::kContinue;
    if (timeout == 0)
        return WaitOutcome::kContinue;

    const auto count = static_cast<DWORD>(handles.size());
    const DWORD result = MsgWaitForMultipleObjects(count, handles.data(), FALSE, timeout, QS_ALLINPUT);
    // With 2 handles, results 0 and 1 name a handle and 2 means input. The input may lie outside
    // the filter, and then gotMessage is false although the wait ended.
    if (result == WAIT_OBJECT_0 + count)
        return TakeMessage(message, window, first, last, remove, gotMessage);
    gotMessage = false;
    if (result < WAIT_OBJECT_0 + count || result == WAIT_TIMEOUT)
        return WaitOutcome::kContinue;
    return WaitOutcome::kFailed;
}

bool IsUserInputPending()
{
    MSG key;
    if (PeekMessageW(&key, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) && !IsModifierKey(key.wParam))
        return true;
    // The sign bit of the key state means that the button is down.
    if (GetKeyState(VK_LBUTTON) < 0)
        return true;
    for (const UINT press : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN})
        if (IsQueued(press))
            return true;
    return IsQueued(WM_PAINT);
}
