/*
 * Ends the event loop by posting a quit message with exit code 0.
 */
#include "platform/lumo/app/OS_AppBase.h"

#include "platform/windows/messages/Messages.h"

namespace nalu::app {

void OS_AppBase::EndEventLoop()
{
    PostQuitMessage(0);
}

} // namespace nalu::app
