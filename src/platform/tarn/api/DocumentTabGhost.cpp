/*
 * Keeps a small pop-up window with a document's title at given screen bounds while a tab is
 * dragged. Show copies the title and bounds into one static State and places the window; WM_PAINT
 * then comes through Procedure to Paint, which reads the title from that State. Hide empties the
 * bounds and leaves the window for Destroy to end.
 */
#include "platform/tarn/api/DocumentTabGhost.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/LibraryPopup.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"

#include <cmath>
#include <string>

namespace tarn::DocumentTabGhost {

namespace {

constexpr char16_t kClassName[] = u"TARNDocumentTabGhost";

struct State {
    HWND window = nullptr;
    // A copy, so painting does not need the document to be there still.
    std::u16string title;
    Bounds shown;
};

State& Current()
{
    static State state;
    return state;
}

int Whole(float value)
{
    return static_cast<int>(std::lround(value));
}

void Paint(HWND window)
{
    // BeginPaint and EndPaint run even where there is no cairo context: they validate the window,
    // and without them WM_PAINT would keep coming.
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    if (cairo_t* cairo = windows::CairoOf(context)) {
        using lumoui::theme::ColorRole;
        const auto& theme = lumoui::theme::CurrentTheme();
        const float scale = Library::Get().tree().Scale();
        lumoui::scrivet::Scrivet target(cairo, 1);
        RECT client{};
        GetClientRect(window, &client);
        const lumoui::RectF bounds{0, 0, static_cast<float>(client.right), static_cast<float>(client.bottom)};
        target.FillRect(bounds, theme.Color(ColorRole::kFill));
        // Sizes grow with the tree's scale: at 1.5 this bar is 3 pixels high and the title is
        // inset by 18. The frame is drawn after both fills, which would otherwise cover it.
        target.FillRect({0, 0, bounds.width, 2 * scale}, theme.Color(ColorRole::kAccent));
        target.FrameRect(bounds, theme.Color(ColorRole::kAccent));
        lumoui::scrivet::Font font = theme.CompactFontFor(lumoui::theme::FontRole::kSmall);
        font.size *= scale;
        const float padding = 12 * scale;
        target.DrawText(Current().title, {padding, 0, bounds.width - 2 * padding, bounds.height}, font,
                        theme.Color(ColorRole::kText));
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

HWND GhostWindow()
{
    // Transparent to the mouse, so that what lies below is found as the drag goes on.
    return LibraryPopup(Current().window, kClassName, Procedure,
                        WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE);
}

} // namespace

void Show(const Widget& document, Bounds tab)
{
    State& state = Current();
    const HWND window = GhostWindow();
    // Nothing changes here, so an image already on the screen stays where it was.
    if (!window || tab.IsEmpty())
        return;
    // Compared before the title is overwritten. A drag calls this again and again, and a move
    // under the same title asks for no repaint.
    const bool retitled = state.title != document.title;
    state.title = document.title;
    state.shown = tab;
    SetWindowPos(window, HWND_TOP, Whole(tab.left), Whole(tab.top), Whole(tab.width), Whole(tab.height),
                 SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    if (retitled)
        InvalidateRect(window, nullptr, FALSE);
}

void Hide()
{
    State& state = Current();
    state.shown = {};
    HideLibraryPopup(state.window);
}

void Destroy()
{
    Hide();
    State& state = Current();
    DestroyLibraryPopup(state.window);
    state.title.clear();
}

Bounds Shown()
{
    return Current().shown;
}

} // namespace tarn::DocumentTabGhost
