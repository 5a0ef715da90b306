#include "platform/tarn/api/DocumentTabTip.h"

#include "platform/lumo/controls/popups/ToolTip.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnTheme.h"
#include "platform/tarn/view/DocumentTabsView.h"
#include "platform/tarn/view/PaletteView.h"
#include "platform/windows/window/Windows.h"

namespace tarn::DocumentTabTip {

namespace {

struct State {
    /// The document or palette whose tab the mouse rests on, or the group whose menu button or the pane whose collapse
    /// button it rests on; a handle, checked again before it is used.
    const void* document = nullptr;
    const void* palette = nullptr;
    const void* button = nullptr;
    WidgetKind buttonOwnerKind = WidgetKind::kTabGroup;
    /// A palette's tip is read as the mouse comes to its tab: what its strip's host says there; a button's is the
    /// theme's.
    std::u16string paletteTip;
    /// On the screen, in its pixels.
    lumoui::RectF tab;
    UINT_PTR timer = 0;
    lumocore::IntrusivePtr<lumoui::controls::ToolTip> tip;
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

void StopTimer()
{
    State& state = Current();
    if (state.timer)
        KillTimer(nullptr, state.timer);
    state.timer = 0;
}

// The tip is one of the interface's own tool tips, in a pop-up that never takes the keyboard and that no window
// manager decorates, below the tab and within the screen.
void ShowNow(HWND, UINT, UINT_PTR, DWORD)
{
    StopTimer();
    State& state = Current();
    const Widget* document = Library::Get().WidgetOf(state.document, WidgetKind::kDocument);
    const Widget* palette = Library::Get().WidgetOf(state.palette, WidgetKind::kPalette);
    const Widget* button = Library::Get().WidgetOf(state.button, state.buttonOwnerKind);
    const std::u16string tip = document ? document->tip : palette || button ? state.paletteTip : std::u16string();
    const HWND owner = Library::Get().Frame();
    if (tip.empty() || !owner)
        return;
    // A frame that a dialog holds shows no tip; once the dialog goes, the mouse's next rest on the tab shows it.
    if (!IsWindowEnabled(owner)) {
        Hide();
        return;
    }
    const float scale = Scale();
    state.tip = lumoui::controls::ToolTip::ShowAt(owner, tip, state.tab.Scaled(1 / scale), scale, [] { Hide(); });
    if (state.tip)
        state.shown = tip;
}

/// A button on a strip: the widget it belongs to, where it is, and the theme's string for its tip.
struct Button {
    const Widget* owner = nullptr;
    /// On the screen, in its pixels.
    lumoui::RectF bounds;
    const char* tipKey = nullptr;
};

/// A palette's menu button, or the button of a docked pane that collapses it to icons or expands it again.
Button ButtonAt(const PaletteView& view, Point point)
{
    const lumoui::PointF at{point.x, point.y};
    if (const Widget* group = view.FlyoutButtonAt(at))
        return {group, view.FlyoutButton(*group), TARN_STRING_TOOLTIP_PALETTE_MENU};
    if (const Widget* pane = view.CollapseButtonAt(at))
        return {pane, view.CollapseButton(*pane),
                pane->mode == TabPaneMode::kIconic ? TARN_STRING_TOOLTIP_TABPANE_EXPAND
                                                   : TARN_STRING_TOOLTIP_TABPANE_COLLAPSE};
    return {};
}

/// A button on a strip: the theme's tip for it shows below the button, where the mouse came onto it.
bool HoverButton(const PaletteView& view, Point point)
{
    Library& library = Library::Get();
    const Button button = ButtonAt(view, point);
    State& state = Current();
    if (!button.owner)
        return false;
    if (button.owner == state.button)
        return true;
    Hide();
    state.paletteTip = library.theme().String(button.tipKey);
    if (state.paletteTip.empty())
        return true;
    state.button = button.owner;
    state.buttonOwnerKind = button.owner->kind;
    state.tab = {point.x, button.bounds.y, 0, button.bounds.height};
    state.timer = SetTimer(nullptr, 0, kDelayMilliseconds, &ShowNow);
    return true;
}

/// A palette's tab: its tip shows below the strip, where the mouse came onto the tab.
void HoverPalette(Point point)
{
    Library& library = Library::Get();
    const PaletteView view(library.tree(), lumoui::theme::CurrentTheme());
    if (HoverButton(view, point))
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
    state.button = nullptr;
    state.paletteTip.clear();
    state.shown.clear();
    if (auto tip = std::move(state.tip))
        tip->Hide();
}

void Destroy()
{
    Hide();
}

const std::u16string& Shown()
{
    return Current().shown;
}

} // namespace tarn::DocumentTabTip
