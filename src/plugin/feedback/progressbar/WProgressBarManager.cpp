#include "plugin/feedback/progressbar/WProgressBarManager.h"

#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"

namespace {

constexpr UINT kMouseFirst = 0x200;
constexpr UINT kMouseLast = 0x20E;

/// The next of the dialog's pending messages that a poll takes, keys first, then clicks, painting and the rest of the
/// mouse.
bool TakeNextMessage(HWND dialog, MSG& message)
{
    struct Range {
        UINT first;
        UINT last;
    };
    static constexpr Range kOrder[] = {
        {WM_KEYFIRST, WM_KEYLAST},
        {WM_PAINT, WM_PAINT},
        {WM_NCPAINT, WM_NCPAINT},
        {kMouseFirst, kMouseLast},
    };
    for (const Range& range : kOrder)
        if (PeekMessageW(&message, dialog, range.first, range.last, PM_REMOVE))
            return true;
    return false;
}

/// Escape, or Control with the full stop, at the moment the key went down.
bool IsCancelKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    if (message.wParam == WPARAM(VK_ESCAPE))
        return true;
    return message.wParam == WPARAM(VK_OEM_PERIOD) && GetKeyState(VK_CONTROL) < 0;
}

} // namespace

bool WProgressBarManager::PollCancel()
{
    const HWND dialog = GetDialogWindow();
    if (!IsOpen() || !dialog)
        return false;
    bool cancel = false;
    MSG message;
    while (TakeNextMessage(dialog, message)) {
        cancel = cancel || IsCancelKey(message);
        DispatchMessageW(&message);
    }
    return cancel;
}
