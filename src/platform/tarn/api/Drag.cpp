#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/DocumentTabGhost.h"
#include "platform/tarn/api/DocumentTabTip.h"
#include "platform/tarn/api/DropPlaceMarker.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/tarn/drag/DockDrag.h"
#include "platform/tarn/drag/DocumentTabDrag.h"
#include "platform/tarn/view/DocumentTabsView.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"

#include <cmath>
#include <memory>
#include <optional>

using tarn::Bounds;
using tarn::DockDrag;
using tarn::Library;
using tarn::Widget;

namespace {

template <typename T>
std::optional<T> Read(TarnDictionary handle, TarnFourCharCode name, TarnFourCharCode type)
{
    const tarn::Dictionary* values = tarn::DictionaryOf(handle);
    return values ? values->GetValue<T>(name, type) : std::nullopt;
}

// The events that ask the host while the mouse works. Where no handler takes one, the library's default stands.

bool WouldAcceptDrop(Widget& target, Widget& dragged)
{
    tarn::ScopedDictionary arguments;
    tarn::PutDirectObject(arguments.Values(), target);
    TarnDragDataRef drag = &dragged;
    arguments.Values().PutValue(TarnEventParam_DragDataRef, TarnDataTypeID_DragData, drag);
    if (Library::Get().Send(target, TarnHostEvent_PaletteWouldAcceptDrop, arguments.Handle()) == kTarnEventNotHandled)
        return true;
    return Read<bool>(arguments.Handle(), TarnEventParam_Result, TarnDataTypeID_Boolean).value_or(true);
}

tarn::Size NormalizedSize(Widget& palette, tarn::Size requested, bool verticalDominates)
{
    tarn::ScopedDictionary arguments;
    tarn::PutDirectObject(arguments.Values(), palette);
    arguments.Values().PutValue(TarnEventParam_Size, TarnDataTypeID_Size, TarnSize{requested.width, requested.height});
    arguments.Values().PutValue(TarnEventParam_VerticalDimension, TarnDataTypeID_Boolean, verticalDominates);
    Library::Get().Send(palette, TarnHostEvent_PaletteGetNormalizedSize, arguments.Handle());
    const auto answer = Read<TarnSize>(arguments.Handle(), TarnEventParam_Size, TarnDataTypeID_Size);
    if (!answer || !std::isfinite(answer->width) || !std::isfinite(answer->height) || answer->width <= 0
        || answer->height <= 0)
        return requested;
    return {answer->width, answer->height};
}

std::optional<float> WantedHeight(Widget& palette)
{
    tarn::ScopedDictionary arguments;
    tarn::PutDirectObject(arguments.Values(), palette);
    if (Library::Get().Send(palette, TarnHostEvent_PaletteGetWantedSize, arguments.Handle()) == kTarnEventNotHandled)
        return std::nullopt;
    const auto answer = Read<TarnSize>(arguments.Handle(), TarnEventParam_Size, TarnDataTypeID_Size);
    if (!answer || !std::isfinite(answer->height) || answer->height <= 0)
        return std::nullopt;
    return answer->height;
}

void ShowFlyoutMenu(Widget& palette, Bounds button)
{
    tarn::ScopedDictionary arguments;
    tarn::PutDirectObject(arguments.Values(), palette);
    // The menu opens below the button, which it must not cover.
    arguments.Values().PutValue(TarnEventParam_MouseLocation, TarnDataTypeID_Point,
                                TarnPoint{button.left, button.Bottom()});
    arguments.Values().PutValue(TarnEventParam_Bounds, TarnDataTypeID_Rect,
                                TarnRect{button.left, button.top, button.width, button.height});
    Library::Get().Send(palette, TarnHostEvent_PaletteShowFlyoutMenu, arguments.Handle());
}

void WillShow(Widget& palette)
{
    tarn::ScopedDictionary arguments;
    tarn::PutDirectObject(arguments.Values(), palette);
    Library::Get().Send(palette, TarnHostEvent_PaletteDelayedShowIfNeeded, arguments.Handle());
}

// The host is asked first whether the palette can become a control bar, then to make it one; where it does not
// answer, the palette docks as it is.
Widget* IntoControlBar(Widget& palette)
{
    constexpr std::uint16_t kControlBarKind = 1;
    Library& library = Library::Get();
    tarn::ScopedDictionary question;
    tarn::PutDirectObject(question.Values(), palette);
    question.Values().PutValue(TarnEventParam_WidgetKind, TarnDataTypeID_UInt16, kControlBarKind);
    if (library.Send(palette, TarnHostEvent_WidgetCanTransformInto, question.Handle()) == kTarnEventNotHandled
        || !Read<bool>(question.Handle(), TarnEventParam_Result, TarnDataTypeID_Boolean).value_or(false))
        return nullptr;
    tarn::ScopedDictionary request;
    tarn::PutDirectObject(request.Values(), palette);
    request.Values().PutValue(TarnEventParam_WidgetKind, TarnDataTypeID_UInt16, kControlBarKind);
    if (library.Send(palette, TarnHostEvent_WidgetTransformInto, request.Handle()) == kTarnEventNotHandled)
        return nullptr;
    const auto host = Read<void*>(request.Handle(), TarnEventParam_Result, TarnDataTypeID_TarnLeafControlRef);
    return host ? library.WidgetOf(*host, tarn::WidgetKind::kControlBar) : nullptr;
}

/// The gesture under way, with the view it hit-tests against; made afresh on each press, for the tree and theme of
/// the moment.
struct Tracking {
    const tarn::Tree* tree = nullptr;
    std::unique_ptr<tarn::PaletteView> view;
    std::unique_ptr<DockDrag> drag;
    /// Or a document's tab, pressed in the document area or in a floating document window.
    std::unique_ptr<tarn::DocumentTabDrag> tabDrag;
    Bounds damage;
};

Tracking& Current()
{
    static Tracking tracking;
    return tracking;
}

/// The gesture, while the library it began in still stands.
DockDrag* Drag()
{
    Tracking& tracking = Current();
    if (!tracking.drag || tracking.tree != &Library::Get().tree())
        return nullptr;
    return tracking.drag.get();
}

/// The document tab's gesture, while the library it began in still stands.
tarn::DocumentTabDrag* TabDrag()
{
    Tracking& tracking = Current();
    if (!tracking.tabDrag || tracking.tree != &Library::Get().tree() || !tracking.tabDrag->IsActive())
        return nullptr;
    return tracking.tabDrag.get();
}

int Whole(float value)
{
    return static_cast<int>(std::lround(value));
}

/// Floating palettes are windows of their own: the part of the damage over each is drawn again there.
void InvalidateFloating(const Bounds& damage)
{
    if (damage.IsEmpty())
        return;
    Library& library = Library::Get();
    for (const Widget* dock : library.tree().Root().children) {
        const HWND window = library.FloatingWindowOf(*dock);
        if (!window || !dock->bounds.Overlaps(damage))
            continue;
        RECT local{Whole(damage.left - dock->bounds.left), Whole(damage.top - dock->bounds.top),
                   Whole(damage.Right() - dock->bounds.left) + 1, Whole(damage.Bottom() - dock->bounds.top) + 1};
        InvalidateRect(window, &local, FALSE);
    }
}

bool Settle(DockDrag& drag, bool taken)
{
    // A place to dock lies under the palettes' own windows: it is outlined above them. A palette about to float
    // shows where in the frame.
    const tarn::DropZone& zone = drag.Zone();
    const bool docks = drag.CurrentGesture() == DockDrag::Gesture::kDraggingPalette
                       && zone.kind != tarn::DropZone::Kind::kNone && zone.kind != tarn::DropZone::Kind::kFloat;
    if (docks)
        tarn::DropPlaceMarker::Show(zone.highlight);
    else
        tarn::DropPlaceMarker::Hide();
    const Bounds damage = drag.TakeDamage();
    Current().damage = Current().damage.United(damage);
    InvalidateFloating(damage);
    return taken;
}

/// A document tab dragged from a floating window marks the frame's strips too, which the frame does not hear of.
void InvalidateFrame(const Bounds& damage)
{
    const HWND frame = Library::Get().Frame();
    if (damage.IsEmpty() || !frame)
        return;
    POINT origin{};
    ClientToScreen(frame, &origin);
    const RECT local{Whole(damage.left) - origin.x - 1, Whole(damage.top) - origin.y - 1,
                     Whole(damage.Right()) - origin.x + 2, Whole(damage.Bottom()) - origin.y + 2};
    RedrawWindow(frame, &local, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool Settle(tarn::DocumentTabDrag& drag, bool taken)
{
    if (const Bounds tab = drag.FloatingTab(); !tab.IsEmpty() && drag.Dragged())
        tarn::DocumentTabGhost::Show(*drag.Dragged(), tab);
    else
        tarn::DocumentTabGhost::Hide();
    const Bounds damage = drag.TakeDamage();
    Current().damage = Current().damage.United(damage);
    InvalidateFloating(damage);
    InvalidateFrame(damage);
    return taken;
}

/// The floating document window's dock in front at a point of the screen, null for the frame, nothing for anything
/// else. The window of `except` follows the mouse and is looked through.
std::optional<const Widget*> SurfaceAt(tarn::Point point, const Widget* except)
{
    Library& library = Library::Get();
    const auto surfaceOf = [&](const Widget* dock) -> std::optional<const Widget*> {
        if (dock && dock->content == tarn::kDocumentDockContent && dock != except)
            return dock;
        return std::nullopt;
    };
    const HWND under = WindowFromPoint({Whole(point.x), Whole(point.y)});
    const HWND root = under ? GetAncestor(under, GA_ROOT) : nullptr;
    if (root && root == library.Frame())
        return nullptr;
    const Widget* dock = root ? library.FloatingDockOf(root) : nullptr;
    if (dock && dock != except)
        return surfaceOf(dock);
    // Another window, a palette's or another program's, is in front there.
    if (root && !dock)
        return std::nullopt;
    // Below the window that follows the mouse, or where no window shows: the docks' own bounds tell.
    for (const Widget* other : library.tree().Root().children)
        if (other->Is(tarn::WidgetKind::kDock) && other->bounds.Contains(point))
            if (const auto found = surfaceOf(other))
                return found;
    if (library.FrameBounds().Contains(point))
        return nullptr;
    return std::nullopt;
}

/// A press on a document's tab, outside its close box, may drag it; answers whether one was pressed.
bool PressDocumentTab(tarn::Point point, const Widget* surface)
{
    Library& library = Library::Get();
    const tarn::DocumentTabsView tabs(library.tree(), lumoui::theme::CurrentTheme(), nullptr, surface);
    const tarn::DocumentTabsView::Tab tab = tabs.TabAt({point.x, point.y});
    if (!tab.document || tab.closeBox.Contains({point.x, point.y}))
        return false;
    Tracking& tracking = Current();
    tracking.tree = &library.tree();
    tracking.tabDrag = std::make_unique<tarn::DocumentTabDrag>(library.tree(), lumoui::theme::CurrentTheme(),
                                                               tarn::DocumentTabDrag::Host{&SurfaceAt});
    tracking.tabDrag->Press(*tab.document, {tab.tab.x, tab.tab.y, tab.tab.width, tab.tab.height}, point);
    return true;
}

TarnRect RectOf(const Bounds& bounds)
{
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

/// The strip under the mouse shows the buttons that only show there: moving to another strip draws both again.
bool Hover(std::optional<tarn::Point> point)
{
    Library& library = Library::Get();
    const tarn::PaletteView view(library.tree(), lumoui::theme::CurrentTheme());
    const auto stripAt = [&](std::optional<tarn::Point> at) -> Widget* {
        return at ? view.StripAt({at->x, at->y}) : nullptr;
    };
    const tarn::DocumentTabsView documents(library.tree(), lumoui::theme::CurrentTheme(), library.TargetDocument());
    const auto documentTabAt = [&](std::optional<tarn::Point> at) {
        return at ? documents.TabAt({at->x, at->y}) : tarn::DocumentTabsView::Tab{};
    };
    const auto paletteTabAt = [&](std::optional<tarn::Point> at) -> Widget* {
        return at ? view.AnyTabAt({at->x, at->y}) : nullptr;
    };
    Widget* before = stripAt(library.pointer);
    const auto tabBefore = documentTabAt(library.pointer);
    const Widget* paletteBefore = paletteTabAt(library.pointer);
    library.pointer = point;
    Widget* now = stripAt(point);
    const auto tabNow = documentTabAt(point);
    // A palette's tab is lit while the mouse is over it, as its strip draws it.
    if (before == now && tabBefore.document == tabNow.document && paletteBefore == paletteTabAt(point))
        return false;
    Bounds damage;
    for (const Widget* group : {before, now})
        if (group)
            damage =
                damage.United({group->bounds.left, group->bounds.top, group->bounds.width, library.tree().TabHeight()});
    // A document tab is lit while the mouse is over it.
    for (const auto& tab : {tabBefore, tabNow})
        if (tab.document)
            damage = damage.United({tab.tab.x, tab.tab.y, tab.tab.width, tab.tab.height});
    Current().damage = Current().damage.United(damage);
    InvalidateFloating(damage);
    return true;
}

} // namespace

bool TarnWorkspaceMouseDown(float screenX, float screenY)
{
    Library& library = Library::Get();
    Tracking& tracking = Current();
    tarn::DocumentTabTip::Hide();
    if (DockDrag* drag = Drag())
        Settle(*drag, drag->Cancel());
    if (tarn::DocumentTabDrag* tabDrag = TabDrag())
        Settle(*tabDrag, tabDrag->Cancel());
    tracking.tabDrag.reset();
    // A floating document window's tabs are its own to choose and close; a press on one may drag it.
    const auto surface = SurfaceAt({screenX, screenY}, nullptr);
    if (surface && *surface) {
        tracking.drag.reset();
        return PressDocumentTab({screenX, screenY}, *surface);
    }
    // The frame's document tabs are chosen and closed by a press; moved on, one is dragged. A floating palette in
    // front of them takes the press itself.
    if (surface) {
        PressDocumentTab({screenX, screenY}, nullptr);
        if (TarnWorkspaceClickDocumentTabs(screenX, screenY)) {
            tracking.drag.reset();
            return true;
        }
        tracking.tabDrag.reset();
    }
    tracking.tree = &library.tree();
    tracking.view = std::make_unique<tarn::PaletteView>(library.tree(), lumoui::theme::CurrentTheme());
    tracking.drag = std::make_unique<DockDrag>(
        library.tree(), *tracking.view,
        DockDrag::Host{&WouldAcceptDrop, &NormalizedSize, &ShowFlyoutMenu, &WillShow, &IntoControlBar, &WantedHeight});
    return Settle(*tracking.drag, tracking.drag->Press({screenX, screenY}));
}

bool TarnWorkspaceMouseMove(float screenX, float screenY)
{
    if (tarn::DocumentTabDrag* tabDrag = TabDrag()) {
        const bool changed = tabDrag->Move({screenX, screenY});
        // The window that follows the mouse is placed at once, so that it keeps up with it.
        if (const Widget* dock = tabDrag->OwnDock(); changed && dock)
            Library::Get().Floating().Follow(*dock);
        return Settle(*tabDrag, changed);
    }
    if (DockDrag* drag = Drag(); drag && drag->IsActive())
        return Settle(*drag, drag->Move({screenX, screenY}));
    tarn::DocumentTabTip::Hover({screenX, screenY});
    return Hover(tarn::Point{screenX, screenY});
}

void TarnWorkspaceMouseLeave()
{
    tarn::DocumentTabTip::Hide();
    Hover(std::nullopt);
}

bool TarnWorkspaceMouseUp(float screenX, float screenY)
{
    if (tarn::DocumentTabDrag* tabDrag = TabDrag()) {
        Widget* document = tabDrag->IsDragging() ? tabDrag->Dragged() : nullptr;
        Settle(*tabDrag, tabDrag->Release({screenX, screenY}));
        Current().tabDrag.reset();
        // Where it landed, the document is the one the user works in, its window in front.
        if (document && Library::Get().tree().Contains(document))
            TarnDocumentActivate(document);
        return true;
    }
    DockDrag* drag = Drag();
    return drag && Settle(*drag, drag->Release({screenX, screenY}));
}

bool TarnWorkspaceCancelMouse()
{
    if (tarn::DocumentTabDrag* tabDrag = TabDrag()) {
        Settle(*tabDrag, tabDrag->Cancel());
        Current().tabDrag.reset();
        return true;
    }
    DockDrag* drag = Drag();
    return drag && Settle(*drag, drag->Cancel());
}

bool TarnWorkspaceIsTrackingMouse()
{
    if (TabDrag())
        return true;
    const DockDrag* drag = Drag();
    return drag && drag->IsActive();
}

bool TarnWorkspaceIsOnResizeEdge(float screenX, float screenY)
{
    const tarn::Tree& tree = Library::Get().tree();
    return DockDrag::IsOnFloatingEdge(tree, {screenX, screenY}) || DockDrag::DockEdgeAt(tree, {screenX, screenY});
}

TARNResult TarnWorkspaceTakeDamage(TarnRect* damage)
{
    if (!damage)
        return kTarnBadParameter;
    *damage = RectOf(Current().damage);
    Current().damage = {};
    return kTarnNoError;
}

TARNResult TarnWorkspaceGetDropZone(TarnRect* zone)
{
    if (!zone)
        return kTarnBadParameter;
    // A dragged document tab shows where it would go between tabs; away from them its image follows the mouse.
    if (const tarn::DocumentTabDrag* tabDrag = TabDrag()) {
        const auto& drop = tabDrag->CurrentDrop();
        using Kind = tarn::DocumentTabDrag::Drop::Kind;
        const bool onStrip = drop.kind == Kind::kInsert || drop.kind == Kind::kDocumentArea;
        *zone = tabDrag->IsDragging() && onStrip ? RectOf(drop.mark) : TarnRect{};
        return kTarnNoError;
    }
    const DockDrag* drag = Drag();
    const bool dragging = drag && drag->CurrentGesture() == DockDrag::Gesture::kDraggingPalette;
    *zone = dragging ? RectOf(drag->Zone().highlight) : TarnRect{};
    return kTarnNoError;
}

bool TarnWorkspaceContextClick(float screenX, float screenY)
{
    Library& library = Library::Get();
    const tarn::PaletteView view(library.tree(), lumoui::theme::CurrentTheme());
    Widget* palette = view.AnyTabAt({screenX, screenY});
    Widget* group = palette ? palette->parent : nullptr;
    if (!group)
        return false;
    tarn::ScopedDictionary arguments;
    tarn::PutDirectObject(arguments.Values(), *palette);
    arguments.Values().PutValue(TarnEventParam_MouseLocation, TarnDataTypeID_Point, TarnPoint{screenX, screenY});
    arguments.Values().PutValue(
        TarnEventParam_Bounds, TarnDataTypeID_Rect,
        TarnRect{group->bounds.left, group->bounds.top, group->bounds.width, library.tree().TabHeight()});
    return library.Send(*palette, TarnHostEvent_WidgetShowMenu, arguments.Handle()) != kTarnEventNotHandled;
}
