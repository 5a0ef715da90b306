#include "plugin/shell/application/TarnTestTopLevelWindow.h"

#include "platform/windows/messages/MessageIds.h"
#include "platform/windows/window/Windows.h"
#include "plugin/shell/application/TouchWorkspace.h"

TarnTestTopLevelWindow::TarnTestTopLevelWindow(nalu::workspace::Workspace& workspace,
                                               lumoworkspace::workspace::TopLevelWindowArgs args, bool main,
                                               unsigned flags)
    : TopLevelWindowT(workspace, std::move(args), main, flags)
{
}

void TarnTestTopLevelWindow::UI_SetDisabled(bool disabled)
{
    if (!IsTouchWorkspaceActive() && disablesNodes_) {
        UI_Node::UI_SetDisabled(disabled);
        return;
    }
    if (GetNativeWindow())
        EnableWindow(GetNativeWindow(), !disabled);
}

void TarnTestTopLevelWindow::UI_HandleOSEvent(nalu::app::OSEvent& event)
{
    // The cursor is the frame's, not the framework's.
    if (event.message == WM_SETCURSOR) {
        event.result = DefWindowProcW(event.window, event.message, event.wParam, event.lParam);
        return;
    }
    TouchTopLevelWindow::UI_HandleOSEvent(event);
}
