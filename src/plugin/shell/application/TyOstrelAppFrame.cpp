// The application object's main frame: the palette library's application container, which the frame's window
// object adopts. It is made hidden where the frame was last, shown when the application comes to the front, and
// closed when the interface shuts down.

#include "hostlib/events/IEventDispatcher.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IEnvironment.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IFrameShowState.h"
#include "hostlib/window/IUserInterface.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/IPrivatePanelMgrUtils.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/shell/application/TyOstrelApp.h"
#include "plugin/shell/frame/api/FrameMessageHandler.h"
#include "plugin/shell/frame/api/MainFrame.h"

#include <string>

namespace {

void TellEnvironment(HWND frame)
{
    if (const auto environment = FromSession<IEnvironment>())
        environment->OnFrameOpened(frame);
}

/// Opens the frame's window object on the container and puts it where it was, or fills the work area on a first
/// start.
void RestoreFrame()
{
    const auto userInterface = FromApplication<IUserInterface>();
    if (!userInterface)
        return;
    userInterface->OpenAppFrame();
    userInterface->RestoreAppFrameState();
}

FrameMessageHandler::Settings HandOverSettings(const TyOstrelApp& app)
{
    FrameMessageHandler::Settings settings;
    settings.openFilesMessage = app.GetOpenFilesMessage();
    settings.uriMessage = app.GetURIInvocationMessage();
    settings.majorVersion = app.GetAppMajorVersionString();
    // What a later launch hands over, the host opens.
    settings.openFiles = [](std::u16string_view commandLine) {
        if (const auto environment = FromSession<IEnvironment>())
            environment->OpenCommandLine(commandLine);
    };
    settings.openUri = [](std::string_view uri) {
        if (const auto environment = FromSession<IEnvironment>())
            environment->OpenCustomURL(uri);
    };
    return settings;
}

} // namespace

bool TyOstrelApp::CreateMainFrame()
{
    HWND container = nullptr;
    if (TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, nullptr, &container) != kTARNNoError)
        return false;
    ASSERT_MSG(container != nullptr,
               "WAppFrameWindow :: OpenWindow: call to TARNWin32ApplicationContainerCreate failed to create appFrame");
    if (!container)
        return false;

    container_ = container;
    // The palette library's calls on the frame (its host views, its menu state) find it here.
    PaletteRefUtils::SetApplicationContainer({PaletteRefType::kNone, container_});
    InitializeTarn(container_);
    frameMessages_ = std::make_unique<FrameMessageHandler>(HandOverSettings(*this));
    // The application sees the frame's messages before the palette library; the frame's hook sees them first.
    savedFrameProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(container_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TyOstrelApp::FrameProcedure)));
    main_frame::Adopt(container_);
    RestoreFrame();
    if (auto* workspace = GetWorkspace())
        if (auto* window = workspace->GetMainWindow())
            window->SetNativeWindow(container_);
    TellEnvironment(container_);
    if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
        panels->Startup();
    return true;
}

void TyOstrelApp::CloseMainFrame()
{
    if (!container_)
        return;
    if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
        panels->Shutdown();
    if (const auto frame = FromApplication<IWindow>())
        frame->CloseWindow();
    main_frame::Release(container_);
    SetWindowLongPtrW(container_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(savedFrameProc_));
    TarnCheckResult(TARNWidgetDestroy(container_), "TARNWidgetDestroy(container)", __FILE__, __LINE__);
    PaletteRefUtils::SetApplicationContainer({});
    container_ = nullptr;
    savedFrameProc_ = nullptr;
    frameMessages_.reset();
    TellEnvironment(nullptr);
    if (auto* workspace = GetWorkspace())
        if (auto* window = workspace->GetMainWindow()) {
            window->SetNativeWindow(nullptr);
            workspace->ChildRequestRemove(window);
        }
}

void TyOstrelApp::StartupUserInterface()
{
    // The framework exists by now, so the host's handler stack can go in front of its mouse and keyboard input.
    if (const auto dispatcher = FromApplication<IEventDispatcher>())
        dispatcher->Initialize();
    // The panel and tool managers start here once they exist.
}

void TyOstrelApp::BringFrameToFront()
{
    if (!container_)
        return;
    const auto state = FromApplication<IFrameShowState>();
    const int command = state && state->GetShowCommand() == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    if (const auto frame = FromApplication<IWindow>())
        frame->Show(command, true);
    else
        ShowWindow(container_, command);
    SetForegroundWindow(container_);
    // A maximised frame has its final size only now: the docks are laid out again to fill it.
    if (command == SW_SHOWMAXIMIZED) {
        if (const Utils<IPrivatePanelMgrUtils> panels; panels)
            panels->PerformLayout();
    }
    UpdateWindow(container_);
}

LRESULT TyOstrelApp::HandleOSMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE: {
        // Closing the frame is the user's quit, unless the application holds it back. The palette library's
        // container hands the close to its handler, which takes it through the host's close path; a frame that has
        // none ends the loop here. The frame itself goes when the interface shuts down.
        if (!DoQuitRequest())
            return 0;
        LRESULT result = 0;
        if (TARNApplicationContainerCallDefaultProc(window, savedFrameProc_, message, wParam, lParam, &result)
            != kTARNNoError)
            EndEventLoop();
        return 0;
    }
    case WM_ACTIVATEAPP:
        lumoui::ui::UI_NodeManager::Get(true)->NotifyApplicationActivationChanged(wParam != FALSE);
        break;
    case WM_SHOWWINDOW:
    case WM_WINDOWPOSCHANGED:
    case WM_SYSCOMMAND:
    case WM_DISPLAYCHANGE:
    case WM_DRAWCLIPBOARD:
    case WM_CHANGECBCHAIN:
        if (frameMessages_)
            return frameMessages_->Handle(window, message, wParam, lParam);
        break;
    default:
        if (frameMessages_ && message != 0 && (message == openFilesMessage_ || message == uriInvocationMessage_))
            return frameMessages_->Handle(window, message, wParam, lParam);
        break;
    }
    return CallWindowProcW(savedFrameProc_, window, message, wParam, lParam);
}

LRESULT TyOstrelApp::FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* app = dynamic_cast<TyOstrelApp*>(nalu::app::AppBase::Get());
    if (!app || !app->savedFrameProc_)
        return DefWindowProcW(window, message, wParam, lParam);
    return app->HandleOSMessage(window, message, wParam, lParam);
}
