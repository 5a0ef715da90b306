// The application object's main frame: the palette library's application container, made hidden, shown when the
// application comes to the front, and closed when the interface shuts down.

#include "hostlib/session/IEnvironment.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/MessageIds.h"
#include "platform/windows/Monitors.h"
#include "platform/windows/Painting.h"
#include "platform/windows/Windows.h"
#include "plugin/shell/application/TyOstrelApp.h"

#include <optional>
#include <string>

namespace {

void ReportTarnResult(TARNResult result, const char* call)
{
    if (result == kTARNNoError)
        return;
    ASSERT_FAIL(std::string("TARN_CHECKRESULT: ") + call + " returned error: " + std::to_string(result));
}

/// Where a first start puts the frame: the main work area, less a margin on each side.
std::optional<RECT> FirstStartBounds()
{
    constexpr int kMargin = 10;
    RECT work{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
        return std::nullopt;
    const RECT bounds{work.left + kMargin, work.top + kMargin, work.right - kMargin, work.bottom - kMargin};
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return std::nullopt;
    return bounds;
}

void TellEnvironment(HWND frame)
{
    if (const auto environment = FromSession<IEnvironment>())
        environment->OnFrameOpened(frame);
}

} // namespace

bool TyOstrelApp::CreateMainFrame()
{
    HWND container = nullptr;
    const std::optional<RECT> bounds = FirstStartBounds();
    if (TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, bounds ? &*bounds : nullptr, &container)
        != kTARNNoError)
        return false;
    ASSERT_MSG(container != nullptr,
               "WAppFrameWindow :: OpenWindow: call to TARNWin32ApplicationContainerCreate failed to create appFrame");
    if (!container)
        return false;

    container_ = container;
    savedFrameProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(container_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TyOstrelApp::FrameProcedure)));
    if (auto* workspace = GetWorkspace())
        if (auto* window = workspace->GetMainWindow())
            window->SetNativeWindow(container_);
    TellEnvironment(container_);
    return true;
}

void TyOstrelApp::CloseMainFrame()
{
    if (!container_)
        return;
    SetWindowLongPtrW(container_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(savedFrameProc_));
    ReportTarnResult(TARNWidgetDestroy(container_), "TARNWidgetDestroy(container)");
    container_ = nullptr;
    savedFrameProc_ = nullptr;
    TellEnvironment(nullptr);
    if (auto* workspace = GetWorkspace())
        if (auto* window = workspace->GetMainWindow()) {
            window->SetNativeWindow(nullptr);
            workspace->ChildRequestRemove(window);
        }
}

void TyOstrelApp::StartupUserInterface()
{
    // The panel and tool managers start here once they exist.
}

void TyOstrelApp::BringFrameToFront()
{
    if (!container_)
        return;
    ShowWindow(container_, SW_SHOWNORMAL);
    SetForegroundWindow(container_);
    UpdateWindow(container_);
}

LRESULT TyOstrelApp::FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* app = dynamic_cast<TyOstrelApp*>(nalu::app::AppBase::Get());
    if (!app || !app->savedFrameProc_)
        return DefWindowProcW(window, message, wParam, lParam);

    switch (message) {
    case WM_CLOSE:
        // Closing the frame is the user's quit; the frame itself goes when the interface shuts down.
        if (app->DoQuitRequest())
            app->EndEventLoop();
        return 0;
    case WM_ACTIVATEAPP:
        lumoui::ui::UI_NodeManager::Get(true)->NotifyApplicationActivationChanged(wParam != FALSE);
        break;
    default:
        break;
    }
    return CallWindowProcW(app->savedFrameProc_, window, message, wParam, lParam);
}
