#include "platform/tarn/api/FloatingWindows.h"

#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/DocumentTabTip.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/tree/DocumentArrangement.h"
#include "platform/tarn/view/DocumentTabsView.h"
#include "platform/tarn/view/PaletteView.h"
#include "platform/windows/input/DragDrop.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace tarn {

namespace {

constexpr char16_t kClassName[] = u"TARNFloatingPalette";

int Whole(float value)
{
    return static_cast<int>(std::lround(value));
}

bool IsDocumentWindow(const Widget& dock)
{
    return dock.content == DocumentArrangement::kDocumentContent;
}

/// A floating document window is named after the document it shows, as the system lists its windows.
std::u16string DocumentTitleOf(const Widget& dock)
{
    for (const Widget* widget : Library::Get().tree().Descendants(dock))
        if (widget->Is(WidgetKind::kTabGroup) && widget->selected)
            return widget->selected->title;
    return {};
}

/// A floating palette's window is named after the palettes it shows, so that the desktop's title bar names them.
std::u16string PaletteTitlesOf(const Tree& tree, const Widget& dock)
{
    std::u16string titles;
    for (const Widget* widget : tree.Descendants(dock)) {
        if (!widget->Is(WidgetKind::kPalette) || widget->title.empty() || !tree.IsEffectivelyVisible(*widget))
            continue;
        titles += (titles.empty() ? u"" : u", ") + widget->title;
    }
    return titles;
}

DocumentTabsView DocumentTabsOf(const Widget& dock)
{
    Library& library = Library::Get();
    DocumentTabsView view(library.tree(), lumoui::theme::CurrentTheme(), library.TargetDocument(), &dock);
    if (library.pointer)
        view.SetPointer(lumoui::PointF{library.pointer->x, library.pointer->y});
    return view;
}

/// The mouse is over a floating document window, or has left it: its tab under the mouse is lit.
void HoverDocumentWindow(HWND window, const Widget& dock, std::optional<Point> point)
{
    Library& library = Library::Get();
    const auto tabAt = [&dock](std::optional<Point> at) {
        return at ? DocumentTabsOf(dock).TabAt({at->x, at->y}).document : nullptr;
    };
    const Widget* before = tabAt(library.pointer);
    library.pointer = point;
    if (tabAt(point) != before)
        InvalidateRect(window, nullptr, FALSE);
}

// A floating document window is a window like the frame's other document windows: its strip has the document's
// tab with a close box, and the layout view below is the host's.
void PaintDocumentWindow(lumoui::scrivet::Scrivet& target, const Widget& dock)
{
    const auto& theme = lumoui::theme::CurrentTheme();
    const lumoui::PointF origin{dock.bounds.left, dock.bounds.top};
    const lumoui::RectF area{0, 0, dock.bounds.width, dock.bounds.height};
    target.FillRect(area, theme.Color(lumoui::theme::ColorRole::kFill));
    DocumentTabsOf(dock).Paint(target, origin);
    target.FrameRect(area, theme.Color(lumoui::theme::ColorRole::kOutline));
}

void PaintFloating(HWND window)
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    Library& library = Library::Get();
    cairo_t* cairo = windows::CairoOf(context);
    if (const Widget* dock = library.FloatingDockOf(window); dock && cairo) {
        lumoui::scrivet::Scrivet target(cairo, 1);
        PaletteView view(library.tree(), lumoui::theme::CurrentTheme());
        if (library.pointer)
            view.SetPointer(lumoui::PointF{library.pointer->x, library.pointer->y});
        if (IsDocumentWindow(*dock))
            PaintDocumentWindow(target, *dock);
        else
            view.PaintFloatingDock(target, *dock, {dock->bounds.left, dock->bounds.top});
        TarnRect zone;
        TarnWorkspaceGetDropZone(&zone);
        view.PaintDropZone(target, {zone.left, zone.top, zone.width, zone.height},
                           {dock->bounds.left, dock->bounds.top});
    }
    EndPaint(window, &paint);
}

/// Set while the window gives up the mouse itself, which cancels nothing.
bool releasingCapture = false;

/// Where the keyboard was before a press on a floating palette took it.
HWND focusBefore = nullptr;

void ReleaseOwnCapture(HWND window)
{
    if (focusBefore && GetFocus() == window && IsWindow(focusBefore))
        SetFocus(focusBefore);
    focusBefore = nullptr;
    // The press made the palette's window active, as a click does; once the mouse is done the frame that owns it is
    // active again, so that what opens next, a modal dialog above all, belongs to the frame.
    if (const HWND owner = GetWindow(window, GW_OWNER); GetActiveWindow() == window && owner && IsWindowEnabled(owner))
        SetActiveWindow(owner);
    if (GetCapture() != window)
        return;
    releasingCapture = true;
    ReleaseCapture();
    releasingCapture = false;
}

POINT ScreenPointOf(HWND window, LPARAM lParam)
{
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ClientToScreen(window, &point);
    return point;
}

/// A floating document window that follows the mouse by its title strip: where in the window it was taken.
struct TitleMove {
    HWND window = nullptr;
    POINT grab{};
};
std::optional<TitleMove> titleMove;

/// A press on a floating document window's strip: its close box asks to close the document, a tab brings its document
/// to the front and may drag it, anywhere else brings the window to the front and takes it by its title. Answers
/// whether the press was on the strip.
bool PressDocumentStrip(HWND window, const Widget& dock, POINT at)
{
    const DocumentTabsView tabs = DocumentTabsOf(dock);
    const lumoui::PointF point{static_cast<float>(at.x), static_cast<float>(at.y)};
    if (!tabs.IsOnStrip(point))
        return false;
    const DocumentTabsView::Tab tab = tabs.TabAt(point);
    if (tab.document && tab.closeBox.Contains(point)) {
        Library::Get().RequestDocumentClose(*tab.document);
        return true;
    }
    Widget* shown = tab.document;
    for (const DocumentTabsView::Tab& each : tabs.Tabs())
        if (!shown && each.document->parent && each.document->parent->selected == each.document)
            shown = each.document;
    if (shown)
        TarnDocumentActivate(shown);
    // The keyboard comes here while the mouse is followed, for Escape, and goes back afterwards.
    focusBefore = SetFocus(window);
    SetCapture(window);
    if (tab.document && TarnWorkspaceMouseDown(point.x, point.y) && TarnWorkspaceIsTrackingMouse())
        return true;
    titleMove = TitleMove{window, {at.x - Whole(dock.bounds.left), at.y - Whole(dock.bounds.top)}};
    return true;
}

void MoveByTitle(HWND window, POINT at)
{
    Library& library = Library::Get();
    auto* dock = const_cast<Widget*>(library.FloatingDockOf(window));
    if (!dock)
        return;
    dock->bounds.left = static_cast<float>(at.x - titleMove->grab.x);
    dock->bounds.top = static_cast<float>(at.y - titleMove->grab.y);
    library.Layout();
}

void EndTitleMove(HWND window)
{
    titleMove.reset();
    ReleaseOwnCapture(window);
}

/// A floating document window that the mouse sizes from its size box: where the press was, and the size then.
struct SizeTrack {
    HWND window = nullptr;
    POINT start{};
    Bounds was;
    bool width = false;
    bool height = false;
};
std::optional<SizeTrack> sizeTrack;

/// The smallest floating document window: its strip and a little of the document.
constexpr float kMinimumDocumentWindow = 120;

void SizeTo(POINT at)
{
    Library& library = Library::Get();
    auto* dock = const_cast<Widget*>(library.FloatingDockOf(sizeTrack->window));
    if (!dock)
        return;
    const float minimum = kMinimumDocumentWindow * library.tree().Scale();
    if (sizeTrack->width)
        dock->bounds.width = std::max(minimum, sizeTrack->was.width + static_cast<float>(at.x - sizeTrack->start.x));
    if (sizeTrack->height)
        dock->bounds.height = std::max(minimum, sizeTrack->was.height + static_cast<float>(at.y - sizeTrack->start.y));
    library.Layout();
}

void EndSizeTrack(HWND window)
{
    sizeTrack.reset();
    ReleaseOwnCapture(window);
}

LRESULT DocumentWindowMouse(HWND window, const Widget& dock, UINT message, POINT at)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        DocumentTabTip::Hide();
        PressDocumentStrip(window, dock, at);
        return 0;
    case WM_MOUSEMOVE:
        if (sizeTrack && sizeTrack->window == window) {
            SizeTo(at);
            return 0;
        }
        if (titleMove && titleMove->window == window) {
            MoveByTitle(window, at);
            return 0;
        }
        if (GetCapture() == window && TarnWorkspaceIsTrackingMouse()) {
            TarnWorkspaceMouseMove(static_cast<float>(at.x), static_cast<float>(at.y));
            return 0;
        }
        // The tip and the lit tab go as the mouse leaves the window.
        if (TRACKMOUSEEVENT leave{.dwFlags = TME_LEAVE, .hwndTrack = window}; TrackMouseEvent(&leave)) {
            const Point point{static_cast<float>(at.x), static_cast<float>(at.y)};
            HoverDocumentWindow(window, dock, point);
            DocumentTabTip::Hover(point, &dock);
        }
        return 0;
    default:
        if (sizeTrack && sizeTrack->window == window) {
            SizeTo(at);
            EndSizeTrack(window);
        }
        if (titleMove && titleMove->window == window)
            EndTitleMove(window);
        // The drop may take this window away, when its document docks: the capture goes first.
        if (TarnWorkspaceIsTrackingMouse()) {
            ReleaseOwnCapture(window);
            TarnWorkspaceMouseUp(static_cast<float>(at.x), static_cast<float>(at.y));
        }
        return 0;
    }
}

// A floating palette takes the mouse on its strip and edges as the frame's docks do; the window keeps the mouse
// while a press is followed, wherever it goes.
LRESULT FloatingMouse(HWND window, UINT message, LPARAM lParam)
{
    const POINT at = ScreenPointOf(window, lParam);
    if (const Widget* dock = Library::Get().FloatingDockOf(window); dock && IsDocumentWindow(*dock))
        return DocumentWindowMouse(window, *dock, message, at);
    const auto x = static_cast<float>(at.x), y = static_cast<float>(at.y);
    switch (message) {
    case WM_LBUTTONDOWN:
        if (TarnWorkspaceMouseDown(x, y) && TarnWorkspaceIsTrackingMouse()) {
            // The keyboard comes here while the mouse is followed, for Escape, and goes back afterwards.
            focusBefore = SetFocus(window);
            SetCapture(window);
        }
        return 0;
    case WM_MOUSEMOVE:
        TarnWorkspaceMouseMove(x, y);
        return 0;
    default:
        // The release may destroy this window, when its palette docks: the capture goes first.
        ReleaseOwnCapture(window);
        TarnWorkspaceMouseUp(x, y);
        return 0;
    }
}

/// The desktop's close box on a floating window. A palette's window hides its palettes, as the Window menu does, so
/// that what the host placed in it stays and shows again whole; destroying the window would take the panels with it.
/// A document window asks to close each document it shows, which the host may refuse.
void CloseFloating(HWND window)
{
    Library& library = Library::Get();
    const Widget* dock = library.FloatingDockOf(window);
    if (!dock)
        return;
    Tree& tree = library.tree();
    std::vector<Widget*> leaves;
    for (Widget* widget : tree.Descendants(*dock))
        if (widget->Is(WidgetKind::kDocument) || widget->Is(WidgetKind::kPalette) || widget->Is(WidgetKind::kControlBar)
            || widget->Is(WidgetKind::kToolbar))
            leaves.push_back(widget);
    if (IsDocumentWindow(*dock)) {
        // Closing one document may take the window, and the others with it, away.
        for (Widget* document : leaves)
            if (tree.Contains(document) && document->Is(WidgetKind::kDocument))
                library.RequestDocumentClose(*document);
        return;
    }
    tree.SuspendLayout();
    for (Widget* leaf : leaves)
        if (tree.Contains(leaf))
            tree.ChangeIsClosed(*leaf, true);
    tree.ResumeLayout();
}

LRESULT FloatingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintFloating(window);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        return FloatingMouse(window, message, lParam);
    case WM_MOUSELEAVE:
        DocumentTabTip::Hide();
        if (const Widget* dock = Library::Get().FloatingDockOf(window); dock && IsDocumentWindow(*dock))
            HoverDocumentWindow(window, *dock, std::nullopt);
        return 0;
    case WM_RBUTTONDOWN: {
        const POINT at = ScreenPointOf(window, lParam);
        TarnWorkspaceContextClick(static_cast<float>(at.x), static_cast<float>(at.y));
        return 0;
    }
    case WM_CLOSE:
        CloseFloating(window);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE && TarnWorkspaceCancelMouse()) {
            ReleaseOwnCapture(window);
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        if (titleMove && titleMove->window == window && reinterpret_cast<HWND>(lParam) != window)
            titleMove.reset();
        if (sizeTrack && sizeTrack->window == window && reinterpret_cast<HWND>(lParam) != window)
            sizeTrack.reset();
        if (!releasingCapture && reinterpret_cast<HWND>(lParam) != window)
            TarnWorkspaceCancelMouse();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterFloatingClass()
{
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = FloatingProcedure;
        windowClass.lpszClassName = kClassName;
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
}

/// Whether anything in a floating dock shows: once all its palettes are hidden, as when every palette is put away, its
/// window would be an empty frame.
/// The window stands where its dock is even while hidden: the host places what it shows in the window by the
/// window's position, and may do so before the window is first shown or moved at the end of a layout. A layout moves
/// and sizes the windows but keeps their order: the one the user brought forward stays there.
void MoveToDock(HWND window, const Bounds& bounds)
{
    if (bounds.IsEmpty())
        return;
    SetWindowPos(window, nullptr, Whole(bounds.left), Whole(bounds.top), Whole(bounds.width), Whole(bounds.height),
                 SWP_NOACTIVATE | SWP_NOZORDER);
}

} // namespace

FloatingWindows::FloatingWindows()
    : themeSubscription_(lumoui::theme::ThemeManager::Get().Subscribe([this](const lumoui::theme::Theme&) {
        for (const auto& [dock, window] : windows_)
            if (window && IsWindow(window))
                InvalidateRect(window, nullptr, FALSE);
    }))
{
}

std::vector<const Widget*> FloatingWindows::Sync(const Tree& tree, HWND owner)
{
    for (const Widget* child : tree.Root().children) {
        if (!child->Is(WidgetKind::kDock) || child->location != DockLocation::kFloating)
            continue;
        const HWND window = WindowFor(*child, owner);
        if (!window)
            continue;
        const Bounds& bounds = child->bounds;
        MoveToDock(window, bounds);
        if (!tree.IsEffectivelyVisible(*child) || bounds.IsEmpty() || !ShowsAnyPalette(tree, *child)) {
            ShowWindow(window, SW_HIDE);
            continue;
        }
        SetWindowTextW(window,
                       (IsDocumentWindow(*child) ? DocumentTitleOf(*child) : PaletteTitlesOf(tree, *child)).c_str());
        ShowWindow(window, SW_SHOWNOACTIVATE);
        InvalidateRect(window, nullptr, FALSE);
    }
    return std::exchange(made_, {});
}

void FloatingWindows::Provide(const Widget& dock, HWND owner)
{
    if (dock.Is(WidgetKind::kDock) && dock.location == DockLocation::kFloating)
        WindowFor(dock, owner);
}

HWND FloatingWindows::WindowFor(const Widget& dock, HWND owner)
{
    HWND& window = windows_[&dock];
    if (window && IsWindow(window))
        return window;
    // A window that went without the library's leave takes its registration with it.
    if (window)
        RevokeDragDrop(window);
    RegisterFloatingClass();
    window = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, u"", WS_POPUP, 0, 0, 1, 1, owner, nullptr, nullptr, nullptr);
    if (!window)
        return nullptr;
    made_.push_back(&dock);
    auto& target = dropTargets_[&dock];
    target.reset(new FloatingDropTarget(dock));
    RegisterDragDrop(window, target.get());
    MoveToDock(window, dock.bounds);
    return window;
}

bool FloatingWindows::TrackResize(const Widget& dock, POINT start, bool width, bool height) const
{
    HWND window = WindowOf(dock);
    if (!window || !IsDocumentWindow(dock) || (!width && !height))
        return false;
    titleMove.reset();
    sizeTrack = SizeTrack{window, start, dock.bounds, width, height};
    SetCapture(window);
    return true;
}

void FloatingWindows::Follow(const Widget& dock) const
{
    if (const HWND window = WindowOf(dock))
        MoveToDock(window, dock.bounds);
}

bool FloatingWindows::ShowsAnyPalette(const Tree& tree, const Widget& dock)
{
    for (const Widget* widget : tree.Descendants(dock)) {
        const bool leaf = widget->Is(WidgetKind::kPalette) || widget->Is(WidgetKind::kControlBar)
                          || widget->Is(WidgetKind::kToolbar) || widget->Is(WidgetKind::kDocument);
        if (leaf && tree.IsEffectivelyVisible(*widget))
            return true;
    }
    return false;
}

HWND FloatingWindows::WindowOf(const Widget& dock) const
{
    const auto found = windows_.find(&dock);
    return found == windows_.end() ? nullptr : found->second;
}

const Widget* FloatingWindows::DockOf(HWND window) const
{
    for (const auto& [dock, own] : windows_)
        if (own == window)
            return dock;
    return nullptr;
}

void FloatingWindows::Forget(const Widget& dock)
{
    const auto found = windows_.find(&dock);
    if (found == windows_.end())
        return;
    if (IsWindow(found->second))
        RescueChildren(found->second);
    Destroy(&dock, found->second);
    windows_.erase(found);
    std::erase(made_, &dock);
}

void FloatingWindows::Destroy(const Widget* dock, HWND window)
{
    // The registration holds a reference to the window's drop target: it goes also when the window went first, with
    // the owner that took it along.
    RevokeDragDrop(window);
    if (IsWindow(window))
        DestroyWindow(window);
    dropTargets_.erase(dock);
}

// What the host placed in a floating palette's window is its own: when the palette docks and its window goes, those
// windows wait, hidden, in the window's owner until the host places them again.
void FloatingWindows::RescueChildren(HWND window)
{
    const HWND owner = GetWindow(window, GW_OWNER);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(window, GW_CHILD)) {
        ShowWindow(child, SW_HIDE);
        if (!owner || !SetParent(child, owner))
            break;
    }
}

void FloatingWindows::Clear()
{
    for (const auto& [dock, window] : windows_)
        Destroy(dock, window);
    windows_.clear();
    made_.clear();
}

} // namespace tarn
