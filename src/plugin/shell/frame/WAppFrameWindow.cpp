#include "plugin/shell/frame/WAppFrameWindow.h"

#include "hostlib/session/ISession.h"
#include "hostlib/window/IFrameShowState.h"
#include "platform/windows/input/DroppedFiles.h"
#include "platform/windows/messages/Messages.h"
#include "plugin/shell/frame/api/FrameIds.h"

void WAppFrameWindow::OpenWindow()
{
    SetWindowType(kApplicationFrame);
    // The application object gives the frame its window before it opens; without one there is nothing to open.
    if (GetSysWindow())
        SyncFromSysWindow(GetSysWindow());
    else
        WWindow::OpenWindow();
}

void WAppFrameWindow::CloseWindow()
{
    if (GetSysWindow())
        DragAcceptFiles(GetSysWindow(), FALSE);
    Announce(kClosingChange);
    if (const auto state = FromApplication<IFrameShowState>())
        state->SetFrameBounds(GetFrameBounds());
    if (GetSysWindow()) {
        ClearViewFlag();
        SetShowState(SW_HIDE);
        SetSysWindow(nullptr);
    }
    Announce(kClosedChange);
}

void WAppFrameWindow::UserClose()
{
    ASSERT_FAIL("WAppFrameWindow :: UserClose - Should use command");
    CloseWindow();
    PostQuitMessage(0);
}
