#include "plugin/shell/frame/api/MainFrame.h"

#include "hostlib/session/ISession.h"
#include "hostlib/window/IWindow.h"
#include "plugin/shell/frame/api/AppFrameWindowHook.h"
#include "plugin/shell/frame/api/FrameClipboard.h"

namespace main_frame {

void Adopt(HWND container)
{
    if (const auto frame = FromApplication<IWindow>())
        frame->SetSysWindow(container);
    app_frame_hook::Install(container);
    FrameClipboard::Instance().Join(container);
}

void Release(HWND container)
{
    FrameClipboard::Instance().Leave();
    app_frame_hook::Uninstall(container);
    if (const auto frame = FromApplication<IWindow>())
        frame->SetSysWindow(nullptr);
}

} // namespace main_frame
