#include "platform/tarn/api/DocumentTabTip.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/LibraryPopup.h"
#include "platform/tarn/api/TarnTheme.h"
#include "platform/tarn/view/DocumentTabsView.h"
#include "platform/tarn/view/PaletteView.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Monitors.h"
#include "platform/windows/Painting.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cmath>

namespace tarn::DocumentTabTip {

namespace {

constexpr char16_t kClassName[] = u"TARNDocumentTabTip";

struct State {
    /// The document or palette whose tab the mouse rests on, or the group whose menu button it rests on; a handle,
    /// checked again before it is used.
    const void* document = nullptr;
    const void* palette = nullptr;
    const void* menuButton = nullptr;
    /// A palette's tip is read as the mouse comes to its tab: what its strip's host says there; the menu button's is
    /// the theme's.
    std::u16string paletteTip;
    lumoui::RectF tab;
    UINT_PTR timer = 0;
    HWND window = nullptr;
    std::u16string shown;
};

State& Current()
{
    static State state;
    return state;
}

float Scale()
{
    return Library::Get().tree().Scale();
}

const lumoui::scrivet::Font& TipFont()
{
    return lumoui::theme::CurrentTheme().FontFor(lumoui::theme::FontRole::kSmall);
}

float Padding()
{
    return lumoui::theme::CurrentTheme().GetMetrics().Spacing(1.5f);
}

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    if (cairo_t* cairo = windows::CairoOf(context)) {
        const auto& theme = lumoui::theme::CurrentTheme();
        lumoui::scrivet::Scrivet target(cairo, 1);
        // The window is in the screen's pixels; the tip is drawn in points.
        target.Scale(Scale());
        RECT client{};
        GetClientRect(window, &client);
        const lumoui::RectF bounds{0, 0, static_cast<float>(client.right) / Scale(),
                                   static_cast<float>(client.bottom) / Scale()};
        target.FillRect(bounds, theme.Color(lumoui::theme::ColorRole::kPressedFill));
        target.FrameRect(bounds, theme.Color(lumoui::theme::ColorRole::kOutline));
        target.DrawText(Current().shown, bounds.Inset(Padding()), TipFont(),
                        theme.Color(lumoui::theme::ColorRole::kText));
    }
    EndPaint(window, &paint);
}

LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        Paint(window);
        return 0;
    }
    // The tip takes no input: a press on it is not meant for it.
    if (message == WM_LBUTTONDOWN || message == WM_MOUSEMOVE) {
        Hide();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND TipWindow()
{
    return LibraryPopup(Current().window, kClassName, Procedure, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
}

void StopTimer()
{
    State& state = Current();
    if (state.timer)
        KillTimer(nullptr, state.timer);
    state.timer = 0;
}

void ShowNow(HWND, UINT, UINT_PTR, DWORD)
{
    StopTimer();
    State& state = Current();
    const Widget* document = Library::Get().WidgetOf(state.document, WidgetKind::kDocument);
    const Widget* palette = Library::Get().WidgetOf(state.palette, WidgetKind::kPalette);
    const Widget* group = Library::Get().WidgetOf(state.menuButton, WidgetKind::kTabGroup);
    const std::u16string tip = document ? document->tip : palette || group ? state.paletteTip : std::u16string();
    if (tip.empty())
        return;
    const HWND window = TipWindow();
    if (!window)
        return;
    state.shown = tip;
    const float pad = Padding();
    const lumoui::SizeF text = lumoui::scrivet::MeasureText(state.shown, TipFont());
    const int width = static_cast<int>(std::ceil((text.width + 2 * pad) * Scale()));
    const int height = static_cast<int>(std::ceil((text.height + 2 * pad) * Scale()));
    const int gap = static_cast<int>(std::lround(4 * Scale()));
    POINT at{static_cast<LONG>(std::lround(state.tab.x)), static_cast<LONG>(std::lround(state.tab.Bottom())) + gap};
    // A tab near the screen's right edge has its tip end at that edge rather than run off it.
    MONITORINFO monitor{};
    if (GetMonitorInfoW(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor))
        at.x = std::max(monitor.rcWork.left, std::min(at.x, monitor.rcWork.right - width));
    SetWindowPos(window, HWND_TOP, at.x, at.y, width, height, SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    InvalidateRect(window, nullptr, FALSE);
}

/// A palette's menu button: its tip shows below the strip, where the mouse came onto the button.
bool HoverMenuButton(const PaletteView& view, Point point)
{
    Library& library = Library::Get();
    const Widget* group = view.FlyoutButtonAt({point.x, point.y});
    State& state = Current();
    if (!group)
        return false;
    if (group == state.menuButton)
        return true;
    Hide();
    state.paletteTip = library.theme().String(TARN_STRING_TOOLTIP_PALETTE_MENU);
    if (state.paletteTip.empty())
        return true;
    state.menuButton = group;
    state.tab = {point.x, group->bounds.top, 0, library.tree().TabHeight()};
    state.timer = SetTimer(nullptr, 0, kDelayMilliseconds, &ShowNow);
    return true;
}

/// A palette's tab: its tip shows below the strip, where the mouse came onto the tab.
void HoverPalette(Point point)
{
    Library& library = Library::Get();
    const PaletteView view(library.tree(), lumoui::theme::CurrentTheme());
    if (HoverMenuButton(view, point))
        return;
    const Widget* palette = view.AnyTabAt({point.x, point.y});
    State& state = Current();
    if (palette && palette == state.palette)
        return;
    Hide();
    const Widget* group = palette ? palette->parent : nullptr;
    if (!group)
        return;
    state.paletteTip = view.TipAt({point.x, point.y});
    if (state.paletteTip.empty())
        return;
    state.palette = palette;
    state.tab = {point.x, group->bounds.top, 0, library.tree().TabHeight()};
    state.timer = SetTimer(nullptr, 0, kDelayMilliseconds, &ShowNow);
}

} // namespace

void Hover(Point point, const Widget* floatingDock)
{
    Library& library = Library::Get();
    const DocumentTabsView tabs(library.tree(), lumoui::theme::CurrentTheme(), library.TargetDocument(), floatingDock);
    const DocumentTabsView::Tab tab = tabs.TabAt({point.x, point.y});
    State& state = Current();
    if (tab.document) {
        if (tab.document == state.document)
            return;
        Hide();
        if (tab.document->tip.empty())
            return;
        state.document = tab.document;
        state.tab = tab.tab;
        state.timer = SetTimer(nullptr, 0, kDelayMilliseconds, &ShowNow);
        return;
    }
    HoverPalette(point);
}

void Hide()
{
    StopTimer();
    State& state = Current();
    state.document = nullptr;
    state.palette = nullptr;
    state.menuButton = nullptr;
    state.paletteTip.clear();
    state.shown.clear();
    HideLibraryPopup(state.window);
}

void Destroy()
{
    Hide();
    DestroyLibraryPopup(Current().window);
}

const std::u16string& Shown()
{
    return Current().shown;
}

} // namespace tarn::DocumentTabTip
