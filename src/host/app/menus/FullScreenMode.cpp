#include "host/app/menus/FullScreenMode.h"

#include "host/app/menus/DocumentMenus.h"
#include "host/app/menus/FrameMenuBar.h"
#include "host/app/menus/TemporaryShortcut.h"
#include "host/app/session/HostEnvironment.h"
#include "host/layout/DocumentWindow.h"
#include "hostlib/document/ViewModeChanges.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IFullScreenRestoreData.h"
#include "hostlib/widgets/panels/IPrivateTarnUtils.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Windows.h"

#include <optional>

namespace full_screen {
namespace {

using PaletteRefUtils::ShowHideLevel;

constexpr ActionID kFullScreenAction{118864};

/// The window that is full screen, while one is.
const DocumentWindow* fullScreen = nullptr;

DocumentWindow* FrontWindow()
{
    const DocumentMenus* documents = DocumentMenus::Current();
    const DocumentWindows* windows = documents ? documents->Windows() : nullptr;
    return windows ? windows->Front() : nullptr;
}

ZqRect RectOf(const RECT& rect)
{
    return {static_cast<ZqReal>(rect.left), static_cast<ZqReal>(rect.top), static_cast<ZqReal>(rect.right),
            static_cast<ZqReal>(rect.bottom)};
}

RECT RECTOf(const ZqRect& rect)
{
    return {static_cast<LONG>(rect.left), static_cast<LONG>(rect.top), static_cast<LONG>(rect.right),
            static_cast<LONG>(rect.bottom)};
}

void PlaceFrame(HWND frame, const RECT& bounds)
{
    SetWindowPos(frame, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

/// Frees the frame of its caption and spreads it over its whole monitor.
void FillMonitor(HWND frame, IFullScreenRestoreData& restore)
{
    RECT bounds{};
    GetWindowRect(frame, &bounds);
    restore.SetSavedBounds(RectOf(bounds));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(frame, GWL_STYLE));
    restore.SetWordD(static_cast<std::int32_t>(style));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(frame, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    SetWindowLongPtrW(frame, GWL_STYLE, static_cast<LONG_PTR>(style & ~(WS_CAPTION | WS_THICKFRAME)));
    PlaceFrame(frame, monitor.rcMonitor);
}

void RestoreFrame(HWND frame, const IFullScreenRestoreData& restore)
{
    SetWindowLongPtrW(frame, GWL_STYLE, static_cast<LONG_PTR>(static_cast<DWORD>(restore.GetWordD())));
    PlaceFrame(frame, RECTOf(restore.GetSavedBounds()));
}

/// Escape leaves while the mode lasts; what Escape did before comes back with the interface.
std::optional<TemporaryShortcut> escapeLeaves;

void SetEscapeLeaves(bool on)
{
    if (!on) {
        if (escapeLeaves)
            escapeLeaves->End();
        escapeLeaves.reset();
        return;
    }
    ApplicationMenus* menus = ApplicationMenus::Current();
    if (menus && !escapeLeaves)
        escapeLeaves.emplace(menus->shortcuts, kFullScreenAction, *KeyChord::Parse("Escape"));
}

/// What shows the mode, the application bar's button and the context bar, follows it.
void AnnounceChange()
{
    BroadcastChange(FromApplication<IZqUnknown>().get(), kViewModeChangedMessage, kViewModeProtocol);
}

} // namespace

bool IsOn()
{
    return fullScreen != nullptr;
}

bool Enter()
{
    DocumentWindow* window = FrontWindow();
    const Utils<IPrivateTarnUtils> tarn;
    const auto restore = FromApplication<IFullScreenRestoreData>();
    HWND frame = OpenedFrame();
    if (IsOn() || !window || !tarn || !restore || !frame)
        return false;
    fullScreen = window;
    // The palettes come back as the user left them: all shown, or put away with or without the toolbars.
    restore->SetFlagB(PaletteRefUtils::ArePalettesHidden(ShowHideLevel::kAll));
    restore->SetFlagC(PaletteRefUtils::ArePalettesHidden(ShowHideLevel::kAllButToolbars));
    tarn->SetPalettesVisible(false);
    tarn->SetFullScreenWithoutUI(true, window->Presentation());
    if (FrameMenuBar* bar = FrameMenuBar::Current())
        bar->SetBarHidden(true);
    FillMonitor(frame, *restore);
    SetEscapeLeaves(true);
    window->Activate();
    AnnounceChange();
    return true;
}

void Leave()
{
    if (!IsOn())
        return;
    const DocumentWindow* window = fullScreen;
    fullScreen = nullptr;
    SetEscapeLeaves(false);
    const Utils<IPrivateTarnUtils> tarn;
    const auto restore = FromApplication<IFullScreenRestoreData>();
    if (HWND frame = OpenedFrame(); frame && restore)
        RestoreFrame(frame, *restore);
    if (FrameMenuBar* bar = FrameMenuBar::Current())
        bar->SetBarHidden(false);
    if (tarn) {
        tarn->SetFullScreenWithoutUI(false, window->Presentation());
        tarn->SetPalettesVisible(true);
        if (restore && restore->GetFlagB())
            PaletteRefUtils::ShowHidePalettes(ShowHideLevel::kAll);
        else if (restore && restore->GetFlagC())
            PaletteRefUtils::ShowHidePalettes(ShowHideLevel::kAllButToolbars);
    }
    AnnounceChange();
}

void WindowClosing(const DocumentWindow& window)
{
    if (fullScreen == &window)
        Leave();
}

void WindowLeftFullScreen(const DocumentWindow& window)
{
    if (fullScreen == &window)
        Leave();
}

} // namespace full_screen
