#include "platform/windows/ModalLoop.h"

#include "platform/windows/IdleWork.h"
#include "platform/windows/Messages.h"

namespace windows {
namespace {

/// Dispatches what is there while the loop runs; false when WM_QUIT came, which is put back for the loop outside.
bool DispatchAvailable(const std::function<bool()>& running)
{
    MSG message;
    while (running() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

} // namespace

bool RunModalLoop(const std::function<bool()>& running)
{
    while (running()) {
        if (!DispatchAvailable(running))
            return false;
        if (!running())
            break;
        const DWORD due = IdleWork::Run(IsMessageWaiting);
        // The idle work may have ended the run. The wait returns at once for messages that came meanwhile.
        if (running())
            MsgWaitForMultipleObjects(0, nullptr, FALSE, due, QS_ALLINPUT);
    }
    return true;
}

} // namespace windows
