/*
 * Shows one rectangle as four strips, each a popup window filled with the theme's accent colour.
 * Show, Hide, Destroy and Shown share one static state: the four window handles and the rectangle
 * now outlined. That rectangle also decides whether Show has work to do, so Hide must clear it
 * when it hides the windows. Paint messages arrive through Procedure, which fills a strip without
 * consulting the state.
 */
#include "platform/tarn/api/DropPlaceMarker.h"

#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/LibraryPopup.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"

#include <cairo.h>

#include <cmath>

namespace tarn::DropPlaceMarker {

namespace {

constexpr char16_t kClassName[] = u"TARNDropPlaceMarker";
/// How thick the outline is, in the library's units.
constexpr float kThickness = 3;

struct State {
    /// Top, bottom, left and right.
    HWND edges[4] = {};
    Bounds shown;
};

State& Current()
{
    static State state;
    return state;
}

int Whole(float value)
{
    // Rounds where a plain cast would truncate toward zero: -10.6, left of the main screen,
    // becomes -11 and not -10.
    return static_cast<int>(std::lround(value));
}

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    if (cairo_t* cairo = windows::CairoOf(context)) {
        const auto accent = lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kAccent);
        cairo_set_source_rgba(cairo, accent.red, accent.green, accent.blue, 1);
        cairo_paint(cairo);
    }
    EndPaint(window, &paint);
}

LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        Paint(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

void Show(Bounds place)
{
    if (place.IsEmpty()) {
        Hide();
        return;
    }
    State& state = Current();
    // Repeated calls for an unchanged place stop here. Hide empties the stored place, so the same
    // place can be outlined again afterwards.
    if (state.shown == place)
        return;
    state.shown = place;
    const float thick = std::max(1.0f, kThickness * Library::Get().tree().Scale());
    // With thickness 3, a place at 100, 50 sized 200 by 80 has its bottom strip at 50 + 80 - 3 =
    // 127 and its right one at 100 + 200 - 3 = 297, both inside the place.
    const Bounds edges[4] = {{place.left, place.top, place.width, thick},
                             {place.left, place.Bottom() - thick, place.width, thick},
                             {place.left, place.top, thick, place.height},
                             {place.Right() - thick, place.top, thick, place.height}};
    for (int i = 0; i < 4; ++i) {
        const HWND window = LibraryPopup(state.edges[i], kClassName, Procedure,
                                         WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE);
        if (!window)
            continue;
        const Bounds& edge = edges[i];
        SetWindowPos(window, HWND_TOP, Whole(edge.left), Whole(edge.top), std::max(1, Whole(edge.width)),
                     std::max(1, Whole(edge.height)), SWP_NOACTIVATE);
        ShowWindow(window, SW_SHOWNOACTIVATE);
        InvalidateRect(window, nullptr, FALSE);
    }
}

void Hide()
{
    State& state = Current();
    state.shown = {};
    for (HWND window : state.edges)
        HideLibraryPopup(window);
}

void Destroy()
{
    Hide();
    for (HWND& window : Current().edges)
        DestroyLibraryPopup(window);
}

Bounds Shown()
{
    return Current().shown;
}

} // namespace tarn::DropPlaceMarker
