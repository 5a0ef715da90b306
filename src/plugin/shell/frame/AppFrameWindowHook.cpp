#include "plugin/shell/frame/api/AppFrameWindowHook.h"

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/session/ISession.h"
#include "hostlib/window/IFrameShowState.h"
#include "hostlib/window/IWindow.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "plugin/shell/frame/api/FrameClipboard.h"
#include "plugin/shell/hang_monitor/api/IHangMonitor.h"

namespace app_frame_hook {
namespace {

constexpr char kImprovedPowerManagement[] = "ENABLE_IMPROVED_POWER_MANAGEMENT";
constexpr LPARAM kAltContextBit = 1 << 29;

WNDPROC gSavedProcedure = nullptr;
bool gDeactivated = false;

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!gSavedProcedure)
        return DefWindowProcW(window, message, wParam, lParam);
    return CallWindowProcW(gSavedProcedure, window, message, wParam, lParam);
}

HWND FrameWindow()
{
    const auto frame = FromApplication<IWindow>();
    return frame ? frame->GetSysWindow() : nullptr;
}

/// Only a frame that is neither minimised nor maximised and has a size tells where it should come back.
void SaveFrameBounds(HWND window)
{
    const auto state = FromApplication<IFrameShowState>();
    const auto frame = FromApplication<IWindow>();
    if (!state || !frame)
        return;
    const RECT bounds = frame->GetFrameBounds();
    if (IsIconic(window) || IsZoomed(window))
        return;
    if (bounds.right == bounds.left || bounds.bottom == bounds.top)
        return;
    state->SetFrameBounds(bounds);
}

void SetAwake(bool awake)
{
    if (const auto idle = FromSession<IIdleTaskManager>())
        idle->SetAwake(awake);
}

/// A sleeping machine is no hung application: the hang monitor rests until the machine wakes.
void OnPowerBroadcast(WPARAM event)
{
    const bool improved = TyFeatureManager::IsFeatureEnabled(kImprovedPowerManagement);
    if (event == PBT_APMSUSPEND) {
        SetAwake(false);
        tessary::GetHangMonitor().SetPaused(true);
    }
    // With the improved handling, the resume that the user caused is left to the system's own.
    if (improved && event == PBT_APMRESUMESUSPEND)
        return;
    if (event == PBT_APMRESUMEAUTOMATIC) {
        SetAwake(true);
        tessary::GetHangMonitor().SetPaused(false);
    }
}

/// A deactivated application that is activated again by its title bar hears of it first as an application.
void OnNonClientActivate(HWND window, WPARAM active)
{
    if (active != 1 || !gDeactivated)
        return;
    MSG waiting;
    if (!PeekMessageW(&waiting, nullptr, WM_ACTIVATEAPP, WM_ACTIVATEAPP, PM_NOREMOVE))
        SendMessageW(window, WM_ACTIVATEAPP, 1, 0);
}

bool IsAltSpace(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSKEYDOWN)
        return wParam == VK_SPACE && (lParam & kAltContextBit);
    if (message == WM_SYSCOMMAND)
        return (wParam & 0xFFF0) == SC_KEYMENU && (lParam & 0xFFFF) == VK_SPACE;
    return false;
}

} // namespace

void Install(HWND frame)
{
    const auto hook = reinterpret_cast<LONG_PTR>(&app_frame_hook::Procedure);
    // Installed twice, the hook would pass every message on to itself.
    if (GetWindowLongPtrW(frame, GWLP_WNDPROC) == hook)
        return;
    gSavedProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(frame, GWLP_WNDPROC, hook));
    gDeactivated = false;
}

void Uninstall(HWND frame)
{
    if (!gSavedProcedure)
        return;
    SetWindowLongPtrW(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gSavedProcedure));
    gSavedProcedure = nullptr;
}

WNDPROC SavedProcedure()
{
    return gSavedProcedure;
}

LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsAltSpace(message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_DESTROY:
        FrameClipboard::Instance().Leave();
        break;
    case WM_POWERBROADCAST:
        OnPowerBroadcast(wParam);
        break;
    case WM_MOVE:
    case WM_SIZE:
        SaveFrameBounds(window);
        break;
    case WM_NCACTIVATE:
        OnNonClientActivate(window, wParam);
        break;
    case WM_ACTIVATEAPP:
        if (window != FrameWindow())
            return 0;
        gDeactivated = wParam == 0;
        break;
    default:
        break;
    }
    return PassOn(window, message, wParam, lParam);
}

} // namespace app_frame_hook
