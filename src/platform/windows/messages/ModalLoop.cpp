#include "platform/windows/messages/ModalLoop.h"

#include "platform/windows/detail/Internal.h"
#include "platform/windows/messages/IdleWork.h"
#include "platform/windows/messages/Messages.h"

namespace windows {
bool RunModalLoop(const std::function<bool()>& running, const ModalMessageFilter& filter)
{
    while (running()) {
        if (!detail::DispatchAvailable(running, filter))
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
