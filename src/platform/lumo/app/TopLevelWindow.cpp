/*
 * Keeps what a workspace window was made with, and answers native messages with 0 unless a
 * subclass overrides the handler.
 */
#include "platform/lumo/app/TopLevelWindow.h"

namespace lumoworkspace::workspace {

TopLevelWindow::TopLevelWindow(nalu::workspace::Workspace& workspace, TopLevelWindowArgs args, bool main,
                               unsigned flags)
    : workspace_(workspace)
    , args_(std::move(args))
    , main_(main)
    , flags_(flags)
{
}

void TopLevelWindow::UI_HandleOSEvent(nalu::app::OSEvent& event)
{
    event.result = 0;
}

} // namespace lumoworkspace::workspace
