/*
 * Carries out the widget calls on the library's one tree of widgets. A handle is the widget's own
 * address passed as an opaque pointer, so a call first has `Library::WidgetOf` turn it back into a
 * `Widget`, often of a required kind, and answers `kTarnBadParameter` when that yields null.
 * Creation runs through `Make` except for docks, which the tree makes itself. Calls that change
 * sizes or pane modes write the widget's fields first and then ask the library for a layout, which
 * works from those fields; getters read what the last layout left in `bounds`.
 */
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/tree/DocumentArrangement.h"
#include "platform/tarn/view/DocumentTabsView.h"
#include "platform/tarn/view/PaletteView.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <cmath>
#include <optional>

using tarn::Answer;
using tarn::Library;
using tarn::Widget;
using tarn::WidgetKind;

namespace {

// Used with a width of 53 when a toolbar is created without a size.
constexpr float kDefaultToolbarHeight = 199;

Library& L()
{
    return Library::Get();
}

// A null size becomes a default-made one, which lets palette creation take null limits; the calls
// that change limits refuse null before they get here.
tarn::Size ToSize(const TarnSize* size)
{
    return size ? tarn::Size{size->width, size->height} : tarn::Size{};
}

TarnSize FromSize(tarn::Size size)
{
    return {size.width, size.height};
}

// The four numbers are left, top, width and height, each rounded on its own, with halves going
// away from zero: a left of 10.5 gives 11 and one of -10.5 gives -11. The width is not worked out
// from rounded edges, so a left of 10.4 and a width of 20.4 give 10 and 20.
TarnIntRect ToIntRect(const tarn::Bounds& bounds)
{
    return {static_cast<std::int32_t>(std::lround(bounds.left)), static_cast<std::int32_t>(std::lround(bounds.top)),
            static_cast<std::int32_t>(std::lround(bounds.width)),
            static_cast<std::int32_t>(std::lround(bounds.height))};
}

/// Makes a widget in `parent`, or unplaced when `parent` is null; the out handle is cleared first.
TARNResult Make(WidgetKind kind, Widget* parent, TarnControlRef sibling, void** out, Widget** made = nullptr)
{
    if (!out)
        return kTarnBadParameter;
    *out = nullptr;
    // A sibling that was given but is not a known widget fails here, before anything is created,
    // so that a bad handle is not mistaken for null, which means last place.
    Widget* before = sibling ? L().WidgetOf(sibling) : nullptr;
    if (sibling && !before)
        return kTarnBadParameter;
    Widget* widget = parent ? L().tree().Create(kind, *parent, before) : L().tree().CreateDetached(kind);
    if (!widget)
        return kTarnCannotCreate;
    *out = widget;
    // `made` is written on success only. Callers start it at null and test it afterwards to decide
    // whether there is a widget to fill in.
    if (made)
        *made = widget;
    return kTarnNoError;
}

// Gives null for a handle that is not a widget of this kind, so a toolbar passed to a palette call
// fails like an unknown handle.
Widget* Leaf(TarnLeafControlRef handle, WidgetKind kind)
{
    return L().WidgetOf(handle, kind);
}

} // namespace

TARNResult TarnDockCreate(std::int32_t location, std::int32_t content, TarnControlRef* dock)
{
    if (!dock)
        return kTarnBadParameter;
    *dock = nullptr;
    // The range test guards the cast to `DockLocation` below and relies on the location codes
    // running without gaps from left to floating.
    if (location < TarnDockLocation_Left || location > TarnDockLocation_Floating)
        return kTarnBadParameter;
    // A new document window is placed where the next floated document would go.
    const bool documentWindow =
        location == TarnDockLocation_Floating && content == tarn::DocumentArrangement::kDocumentContent;
    // Asked before the dock is created, so the answer comes from the tree as it stands without the
    // new window.
    const auto place =
        documentWindow ? std::optional{tarn::DocumentArrangement(L().tree()).NextFloatingBounds()} : std::nullopt;
    Widget* made = L().tree().CreateDock(static_cast<tarn::DockLocation>(location), content);
    if (place)
        made->bounds = *place;
    *dock = made;
    return kTarnNoError;
}

TARNResult TarnGetDockAtLocation(std::int32_t location, TarnControlRef* dock)
{
    // Floating is refused here, since a search by location could not tell one floating dock from
    // another. An edge without a dock is no error: the handle is null and the answer
    // `kTarnNoError`.
    if (!dock || location < TarnDockLocation_Left || location >= TarnDockLocation_Floating)
        return kTarnBadParameter;
    *dock = L().tree().FindDock(static_cast<tarn::DockLocation>(location));
    return kTarnNoError;
}

TARNResult TarnDockGetLocation(TarnControlRef dock, std::int32_t* location)
{
    Widget* found = L().WidgetOf(dock, WidgetKind::kDock);
    return found ? Answer(location, static_cast<std::int32_t>(found->location)) : kTarnBadParameter;
}

// Anchor and location are the same value, so the two calls cannot disagree.
TARNResult TarnDockGetAnchor(TarnControlRef dock, std::int32_t* anchor)
{
    return TarnDockGetLocation(dock, anchor);
}

TARNResult TarnTabPaneCreate(TarnControlRef dock, TarnControlRef sibling, std::int32_t mode, TarnControlRef* pane)
{
    Widget* parent = L().WidgetOf(dock, WidgetKind::kDock);
    // `Make` clears the out handle, but this failure returns before it is reached; the comma
    // expression clears the handle instead, if there is one to clear. The other creating calls
    // below do the same for a bad parent.
    if (!parent || (mode != TarnTabPaneMode_Expanded && mode != TarnTabPaneMode_Iconic))
        return pane ? (*pane = nullptr, kTarnBadParameter) : kTarnBadParameter;
    Widget* made = nullptr;
    const TARNResult result = Make(WidgetKind::kTabPane, parent, sibling, pane, &made);
    if (made) {
        // Mode and iconic length can be set only once the pane exists, so the layout is asked for
        // after both. The length comes from the theme, or is 36 when the theme has none.
        made->mode = static_cast<tarn::TabPaneMode>(mode);
        made->iconicLength = L().theme().FloatOr("float:tabpane.iconic.length", 36);
        L().Layout();
    }
    return result;
}

TARNResult TarnControlBarPaneCreate(TarnControlRef dock, TarnControlRef sibling, TarnControlRef* pane)
{
    Widget* parent = L().WidgetOf(dock, WidgetKind::kDock);
    if (!parent)
        return pane ? (*pane = nullptr, kTarnBadParameter) : kTarnBadParameter;
    return Make(WidgetKind::kControlBarPane, parent, sibling, pane);
}

TARNResult TarnTabGroupCreate(TarnControlRef container, TarnControlRef sibling, TarnControlRef* group)
{
    // Only a tab pane can hold a tab group, so a control bar pane or a dock is refused as the
    // container.
    Widget* parent = L().WidgetOf(container, WidgetKind::kTabPane);
    if (!parent)
        return group ? (*group = nullptr, kTarnBadParameter) : kTarnBadParameter;
    return Make(WidgetKind::kTabGroup, parent, sibling, group);
}

TARNResult TarnPaletteCreate(TarnControlRef tabGroup, std::uint32_t, const char16_t* title, const TarnSize* minimum,
                             const TarnSize* preferred, const TarnSize* maximum, const TarnSize*, const TarnSize*,
                             const void*, bool, TarnLeafControlRef* palette)
{
    Widget* group = L().WidgetOf(tabGroup, WidgetKind::kTabGroup);
    if (!group)
        return palette ? (*palette = nullptr, kTarnBadParameter) : kTarnBadParameter;
    // The host learns of the palette by the added event; its size and title must be known by then.
    L().tree().SuspendLayout();
    // From here on there is no early return: the layout is resumed whether or not `Make`
    // succeeded, which keeps suspensions and resumptions in balance. A null `palette` is caught
    // inside `Make` and comes out through the same path.
    Widget* made = nullptr;
    const TARNResult result = Make(WidgetKind::kPalette, group, nullptr, palette, &made);
    if (made) {
        made->title = title ? title : u"";
        made->limits = {ToSize(minimum), ToSize(preferred), ToSize(maximum)};
    }
    L().tree().ResumeLayout();
    // Comes after the resumption, when the title and limits are in place.
    L().Layout();
    return result;
}

// The bar starts without a parent and stays out of the workspace until `TarnWidgetMove` gives it
// one.
TARNResult TarnControlBarCreate(TarnLeafControlRef* bar)
{
    return Make(WidgetKind::kControlBar, nullptr, nullptr, bar);
}

TARNResult TarnToolbarCreate(const TarnSize* verticalWideSize, TarnLeafControlRef* toolbar)
{
    Widget* made = nullptr;
    const TARNResult result = Make(WidgetKind::kToolbar, nullptr, nullptr, toolbar, &made);
    if (made) {
        const tarn::Size size = verticalWideSize ? ToSize(verticalWideSize) : tarn::Size{53, kDefaultToolbarHeight};
        // The size goes to two places: the slot for the vertical wide variant, which later variant
        // changes read, and the preferred size, which holds the size of the variant in use. The
        // toolbar has no parent yet, so no layout is asked for.
        made->variantSizes[static_cast<int>(tarn::ToolbarVariant::kVerticalWide)] = size;
        made->limits.preferred = size;
    }
    return result;
}

TARNResult TarnDocumentCreate(TarnControlRef tabGroup, const char16_t* title, TarnLeafControlRef* document)
{
    // Without a group the document becomes a direct child of the workspace root. A group that was
    // given but is not a tab group fails, and does not fall back to the root.
    Widget* parent = tabGroup ? L().WidgetOf(tabGroup, WidgetKind::kTabGroup) : &L().tree().Root();
    if (!parent)
        return document ? (*document = nullptr, kTarnBadParameter) : kTarnBadParameter;
    Widget* made = nullptr;
    const TARNResult result = Make(WidgetKind::kDocument, parent, nullptr, document, &made);
    if (made) {
        // The title is set before the document becomes the target, so whatever looks at the new
        // target finds it named. Creating a document thus also changes which document is current.
        made->title = title ? title : u"";
        L().SetTargetDocument(made);
    }
    return result;
}

TARNResult TarnWidgetMove(TarnControlRef widget, TarnControlRef parent, TarnControlRef sibling)
{
    Widget* moved = L().WidgetOf(widget);
    Widget* into = L().WidgetOf(parent);
    Widget* before = sibling ? L().WidgetOf(sibling) : nullptr;
    // A null `sibling` means last place, but one that is not a known widget fails before the tree
    // is touched.
    if (!moved || !into || (sibling && !before))
        return kTarnBadParameter;
    // The tree has the last word on whether the move is possible; a refusal is answered like a bad
    // handle, and no window is raised.
    if (!L().tree().Move(*moved, *into, before))
        return kTarnBadParameter;
    // Floating docks are stacked in the workspace's order, the last on top: one moved there has its window raised.
    if (moved->Is(WidgetKind::kDock) && moved->location == tarn::DockLocation::kFloating && into == &L().tree().Root()
        && !before)
        if (const HWND window = L().Floating().WindowOf(*moved))
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return kTarnNoError;
}

TARNResult TarnWidgetShow(TarnControlRef widget)
{
    Widget* shown = L().WidgetOf(widget);
    if (!shown)
        return kTarnBadParameter;
    L().tree().Show(*shown);
    return kTarnNoError;
}

TARNResult TarnWidgetGetParent(TarnControlRef widget, TarnControlRef* parent)
{
    // A widget without a parent, such as the workspace root, gives null together with
    // `kTarnNoError`; only a bad handle or a null out pointer is an error.
    Widget* child = L().WidgetOf(widget);
    if (!child || !parent)
        return kTarnBadParameter;
    *parent = child->parent;
    return kTarnNoError;
}

TARNResult TarnWidgetGetChildCount(TarnControlRef widget, std::uint32_t* count)
{
    Widget* parent = L().WidgetOf(widget);
    if (!parent)
        return kTarnBadParameter;
    return Answer(count, static_cast<std::uint32_t>(parent->children.size()));
}

TARNResult TarnWidgetGetChild(TarnControlRef widget, std::uint32_t index, TarnControlRef* child)
{
    Widget* parent = L().WidgetOf(widget);
    // Valid indexes run from 0 to the child count less one: with three children, 2 is the last and
    // 3 fails. Indexes shift when children are added, moved or destroyed, so a caller that changes
    // the tree while walking it must count again.
    if (!parent || !child || index >= parent->children.size())
        return kTarnBadParameter;
    *child = parent->children[index];
    return kTarnNoError;
}

TARNResult TarnWidgetGetIsClosed(TarnControlRef widget, bool* closed)
{
    Widget* found = L().WidgetOf(widget);
    return found ? Answer(closed, found->closed) : kTarnBadParameter;
}

TARNResult TarnWidgetChangeIsClosed(TarnControlRef widget, bool closed)
{
    Widget* found = L().WidgetOf(widget);
    if (!found)
        return kTarnBadParameter;
    // Goes through the tree instead of writing `closed` directly, so that the tree can act on the
    // change.
    L().tree().ChangeIsClosed(*found, closed);
    return kTarnNoError;
}

TARNResult TarnWidgetCanClose(TarnControlRef widget, bool* canClose)
{
    Widget* found = L().WidgetOf(widget);
    // Each widget but the workspace root may be closed, whatever its kind or present state.
    return found ? Answer(canClose, found != &L().tree().Root()) : kTarnBadParameter;
}

TARNResult TarnWidgetGetEffectiveVisibility(TarnControlRef widget, bool* visible)
{
    Widget* found = L().WidgetOf(widget);
    return found ? Answer(visible, L().tree().IsEffectivelyVisible(*found)) : kTarnBadParameter;
}

TARNResult TarnWidgetGetLatentVisibility(TarnControlRef widget, bool* visible)
{
    Widget* found = L().WidgetOf(widget);
    // Latent visibility is a static question about the widget and needs no tree, whereas effective
    // visibility is asked of the tree itself.
    return found ? Answer(visible, tarn::Tree::IsLatentlyVisible(*found)) : kTarnBadParameter;
}

namespace {

/// The part of `target` that the rectangles cover together, counted once where they overlap.
float CoveredArea(const tarn::Bounds& target, const std::vector<tarn::Bounds>& covers)
{
    // The edges of the target and of the covers, clamped to the target, cut it into a grid whose
    // cells are each wholly covered or wholly free. Take a 10 by 10 target with covers over x 0 to
    // 6 and 4 to 8 at full height: the cells 0 to 4, 4 to 6 and 6 to 8 add 40, 20 and 20, which
    // makes 80, while the covers' own areas would add up to 100.
    std::vector<float> xs{target.left, target.Right()};
    std::vector<float> ys{target.top, target.Bottom()};
    for (const tarn::Bounds& cover : covers) {
        // Clamping keeps a cover that reaches past the target from adding area outside it. The
        // duplicate edges this makes are harmless, as they only yield cells of no width or height.
        xs.push_back(std::clamp(cover.left, target.left, target.Right()));
        xs.push_back(std::clamp(cover.Right(), target.left, target.Right()));
        ys.push_back(std::clamp(cover.top, target.top, target.Bottom()));
        ys.push_back(std::clamp(cover.Bottom(), target.top, target.Bottom()));
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    float area = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            // No edge runs through the inside of a cell, so testing its middle settles the whole
            // cell, and keeps clear of the question which side a shared edge belongs to.
            const tarn::Point middle{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
            // Empty cells are passed over before the covers are searched, and `any_of` adds a cell
            // once however many covers lie on it.
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j]
                && std::ranges::any_of(covers, [&](const tarn::Bounds& cover) { return cover.Contains(middle); }))
                area += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
        }
    }
    return area;
}

/// Whether one floating dock lies above another: by their windows where both have one, as the user may have raised
/// either, else by the workspace's order, the last on top.
bool IsStackedAbove(const Widget& upper, const Widget& lower)
{
    const HWND upperWindow = L().Floating().WindowOf(upper);
    const HWND lowerWindow = L().Floating().WindowOf(lower);
    if (upperWindow && lowerWindow) {
        // `GW_HWNDNEXT` steps to the next window down in the system's stacking order. Meeting the
        // lower window on the way down proves the order; reaching the bottom without it means the
        // other one is on top.
        for (HWND below = GetWindow(upperWindow, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
            if (below == lowerWindow)
                return true;
        return false;
    }
    const auto& children = L().tree().Root().children;
    // Both docks are children of the root, so the later position is the higher one. This is the
    // same order that `TarnWidgetMove` keeps when it puts a dock last and raises its window.
    return std::ranges::find(children, &upper) > std::ranges::find(children, &lower);
}

/// Floating docks lie above the frame and its edge docks, and each above or below the others.
std::vector<Widget*> OccludedWidgets()
{
    const tarn::Tree& tree = L().tree();
    const Widget& root = tree.Root();
    std::vector<Widget*> occluded;
    // The result keeps the order in which the tree lists its descendants. Only palettes, control
    // bars and toolbars are tested; panes and groups that hold them are passed over.
    for (Widget* widget : tree.Descendants(root)) {
        if (!widget->Is(WidgetKind::kPalette) && !widget->Is(WidgetKind::kControlBar)
            && !widget->Is(WidgetKind::kToolbar))
            continue;
        // Leaves out widgets that have no area or are not on show. An empty one would otherwise
        // pass the half-area test below with any cover, since 0 is at least 0.
        if (widget->bounds.IsEmpty() || !tree.IsEffectivelyVisible(*widget))
            continue;
        // The workspace's child that holds it: its dock.
        const Widget* own = widget;
        while (own->parent && own->parent != &root)
            own = own->parent;
        // A widget in an edge dock lies below all floating docks, so the stacking order matters
        // only when its own dock floats too.
        const bool floating = own->Is(WidgetKind::kDock) && own->location == tarn::DockLocation::kFloating;
        std::vector<tarn::Bounds> covers;
        for (const Widget* dock : root.children) {
            // A dock counts as a cover when it is a floating one other than the widget's own, is
            // visible, shows some palette and overlaps the widget. The stacking test, which may
            // walk the system's windows, comes last so that it runs only for docks that passed the
            // others.
            if (dock == own || !dock->Is(WidgetKind::kDock) || dock->location != tarn::DockLocation::kFloating
                || !tree.IsEffectivelyVisible(*dock) || !tarn::FloatingWindows::ShowsAnyPalette(tree, *dock)
                || !dock->bounds.Overlaps(widget->bounds) || (floating && !IsStackedAbove(*dock, *own)))
                continue;
            covers.push_back(dock->bounds);
        }
        // Doubling the covered area avoids a division: for a 10 by 10 palette, 50 covered gives
        // 100 against 100 and counts, 49 gives 98 and does not.
        if (!covers.empty() && CoveredArea(widget->bounds, covers) * 2 >= widget->bounds.width * widget->bounds.height)
            occluded.push_back(widget);
    }
    return occluded;
}

} // namespace

TARNResult TarnWidgetGetOccludedWidgets(TarnControlRef* widgets, std::uint16_t* count)
{
    // `widgets` may be null when `*count` is 0, so a caller can first ask for the number alone and
    // then come back with enough room.
    if (!count || (*count > 0 && !widgets))
        return kTarnBadParameter;
    const std::vector<Widget*> occluded = OccludedWidgets();
    // The room must be read before `*count` is overwritten below. With room for 2 and 5 widgets
    // found, 2 are written and the count becomes 5; a number too large for 16 bits is given as
    // 65535.
    const std::size_t written = std::min<std::size_t>(*count, occluded.size());
    std::copy_n(occluded.begin(), written, widgets);
    *count = static_cast<std::uint16_t>(std::min<std::size_t>(occluded.size(), UINT16_MAX));
    return kTarnNoError;
}

TARNResult TarnWidgetGetGlobalBounds(TarnControlRef widget, TarnIntRect* bounds)
{
    Widget* found = L().WidgetOf(widget);
    // These are the bounds of the last layout, rounded to whole units; no layout is run here to
    // bring them up to date.
    return found ? Answer(bounds, ToIntRect(found->bounds)) : kTarnBadParameter;
}

TARNResult TarnWidgetChangeGlobalBounds(TarnControlRef widget, const TarnRect* bounds)
{
    Widget* dock = L().WidgetOf(widget, WidgetKind::kDock);
    // The negated comparisons refuse NaN along with zero and negative sizes, and nothing is
    // changed in that case.
    if (!dock || dock->location != tarn::DockLocation::kFloating || !bounds || !(bounds->width > 0)
        || !(bounds->height > 0))
        return kTarnBadParameter;
    // For a document window the height left to the document is that of the bounds less the tab
    // strip, and never below zero: with a tab height of 25, bounds of 400 by 300 give it 400 by
    // 275.
    dock->bounds = {bounds->left, bounds->top, bounds->width, bounds->height};
    // A floating document window's document fills the new bounds, smaller ones too: it asks for no more than them.
    if (dock->content == tarn::DocumentArrangement::kDocumentContent)
        for (Widget* document : L().tree().Descendants(*dock))
            if (document->Is(WidgetKind::kDocument))
                document->limits.preferred = {bounds->width, std::max(0.f, bounds->height - L().tree().TabHeight())};
    // Only the dock's own bounds were written above; the layout brings what it holds into line
    // with them.
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnWidgetGetOSWindowContainer(TarnControlRef widget, HWND* window)
{
    // The application container is its own system window.
    if (window && widget && widget == L().Frame()) {
        *window = L().Frame();
        return kTarnNoError;
    }
    Widget* found = L().WidgetOf(widget);
    if (!found || !window)
        return kTarnBadParameter;
    // The order of the tests below matters. A document shown in full screen is in the frame even
    // if its dock floats, so it is asked about before the dock. A placed widget outside floating
    // docks is in the frame too, and an unplaced one gets a null window with `kTarnNoError`.
    const Widget* dock = tarn::Tree::Enclosing(*found, WidgetKind::kDock);
    if (found == L().tree().FullScreenDocument())
        *window = L().Frame();
    else if (dock && dock->location == tarn::DockLocation::kFloating)
        *window = L().FloatingWindowOf(*dock);
    else
        *window = L().tree().IsPlaced(*found) ? L().Frame() : nullptr;
    return kTarnNoError;
}

TARNResult TarnWindowGetGroup(HWND window, TarnControlRef* group)
{
    if (!window || !group)
        return kTarnBadParameter;
    // Floating windows are looked up first, then the frame. The `const_cast` is needed because the
    // lookup gives a const dock while a handle is a plain pointer that other calls write through.
    if (const Widget* dock = L().FloatingDockOf(window))
        return Answer<TarnControlRef>(group, const_cast<Widget*>(dock));
    if (window == L().Frame())
        return Answer<TarnControlRef>(group, &L().tree().Root());
    return kTarnBadParameter;
}

bool TarnIsDock(TarnControlRef widget)
{
    // The pointer turns into a bool: true when the handle is a widget of the kind asked for. The
    // tests below work alike, and none of them reports an error for a bad handle, only false.
    return L().WidgetOf(widget, WidgetKind::kDock);
}

bool TarnIsTabPane(TarnControlRef widget)
{
    return L().WidgetOf(widget, WidgetKind::kTabPane);
}

bool TarnIsControlBarPane(TarnControlRef widget)
{
    return L().WidgetOf(widget, WidgetKind::kControlBarPane);
}

bool TarnIsTabGroup(TarnControlRef widget)
{
    return L().WidgetOf(widget, WidgetKind::kTabGroup);
}

bool TarnIsPalette(TarnControlRef widget)
{
    return L().WidgetOf(widget, WidgetKind::kPalette);
}

bool TarnIsControlBar(TarnControlRef widget)
{
    return L().WidgetOf(widget, WidgetKind::kControlBar);
}

bool TarnIsToolbar(TarnControlRef widget)
{
    return L().WidgetOf(widget, WidgetKind::kToolbar);
}

bool TarnIsDocument(TarnControlRef widget)
{
    return L().WidgetOf(widget, WidgetKind::kDocument);
}

bool TarnIsApplicationContainerControlBar(TarnControlRef widget)
{
    Widget* bar = L().WidgetOf(widget, WidgetKind::kControlBar);
    // A bar that has not been placed has no enclosing dock and answers false, as does one in a
    // floating dock.
    const Widget* dock = bar ? tarn::Tree::Enclosing(*bar, WidgetKind::kDock) : nullptr;
    return dock && dock->location != tarn::DockLocation::kFloating;
}

TarnControlRef TarnCastToControlRef(TarnLeafControlRef leaf)
{
    // Leaf and control handles are the same address, so nothing is converted or checked.
    return leaf;
}

TARNResult TarnPaletteShow(TarnLeafControlRef palette, bool show)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    if (!found)
        return kTarnBadParameter;
    // Showing and hiding are not mirror images: `Show` is the tree's own operation for bringing a
    // widget into view, while hiding just marks this palette closed.
    if (show)
        L().tree().Show(*found);
    else
        L().tree().ChangeIsClosed(*found, true);
    return kTarnNoError;
}

TARNResult TarnPaletteGetSize(TarnLeafControlRef palette, TarnSize* size)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    if (!found)
        return kTarnBadParameter;
    // A palette not on show, or collapsed to an icon, has the size it asks for.
    const tarn::Size laid{found->bounds.width, found->bounds.height};
    // Both tests are needed, since a closed palette may still carry the bounds of an earlier
    // layout, and a visible one may have been laid out with no width.
    const bool shown = L().tree().IsEffectivelyVisible(*found) && laid.width > 0;
    return Answer(size, FromSize(shown ? laid : found->limits.Preferred()));
}

TARNResult TarnPaletteChangeSizes(TarnLeafControlRef palette, const TarnSize* minimum, const TarnSize* preferred,
                                  const TarnSize*, const TarnSize* maximum)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    if (!found || !minimum || !preferred || !maximum)
        return kTarnBadParameter;
    // All three limits are replaced together, so the pointers are checked first; a null among them
    // leaves the palette unchanged.
    found->limits = {ToSize(minimum), ToSize(preferred), ToSize(maximum)};
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnPaletteChangeMinimumSize(TarnLeafControlRef palette, const TarnSize* minimum)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    if (!found || !minimum)
        return kTarnBadParameter;
    // Only the one limit is written, and it is not compared with the others here, so a caller
    // raising the minimum above the maximum gets no error from this call.
    found->limits.minimum = ToSize(minimum);
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnPaletteChangeMaximumSize(TarnLeafControlRef palette, const TarnSize* maximum)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    if (!found || !maximum)
        return kTarnBadParameter;
    found->limits.maximum = ToSize(maximum);
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnPaletteChangePreferredSizes(TarnLeafControlRef palette, const TarnSize* preferred)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    if (!found || !preferred)
        return kTarnBadParameter;
    // A preferred size is a request: what the palette really gets is decided by the layout and
    // read back with `TarnPaletteGetSize`.
    found->limits.preferred = ToSize(preferred);
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnPaletteChangeStateCount(TarnLeafControlRef palette, std::int32_t count)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    if (!found || count < 1)
        return kTarnBadParameter;
    found->stateCount = count;
    // States count from 0, so the current one is pulled down to the new last state if it no longer
    // exists: state 4 with the count set to 3 becomes 2. A count below 1 was refused above, which
    // keeps the result from going negative.
    found->currentState = std::min(found->currentState, count - 1);
    return kTarnNoError;
}

TARNResult TarnPaletteChangeTitle(TarnLeafControlRef palette, const char16_t* title)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    if (!found || !title)
        return kTarnBadParameter;
    // Replaces the string that `TarnPaletteGetTitle` hands out a pointer into, so a pointer taken
    // earlier must not be used after this. Null is refused here, although creation takes it as an
    // empty title.
    found->title = title;
    TarnWorkspaceInvalidateUI();
    return kTarnNoError;
}

TARNResult TarnPaletteChangeLabel(TarnLeafControlRef palette, std::int32_t label, const char16_t* text)
{
    // The kind of label is checked before the palette; everything else, a null text included, is
    // left to the title call.
    if (label != TarnPaletteLabel_Title)
        return kTarnBadParameter;
    return TarnPaletteChangeTitle(palette, text);
}

TARNResult TarnPaletteGetTitle(TarnLeafControlRef palette, const char16_t** title)
{
    const Widget* found = Leaf(palette, WidgetKind::kPalette);
    // No copy is made for the caller: the pointer leads into the palette's own title.
    return found ? Answer(title, found->title.c_str()) : kTarnBadParameter;
}

TARNResult TarnPaletteGetCurrentState(TarnLeafControlRef palette, std::int32_t* state)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    return found ? Answer(state, static_cast<std::int32_t>(found->currentState)) : kTarnBadParameter;
}

TARNResult TarnPaletteGetIsMinimized(TarnLeafControlRef palette, bool* minimized)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    return found ? Answer(minimized, found->minimized) : kTarnBadParameter;
}

TARNResult TarnPaletteChangeIsMinimized(TarnLeafControlRef palette, bool minimized)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    if (!found)
        return kTarnBadParameter;
    // The flag is only recorded and the interface marked for redrawing; no layout is asked for
    // here.
    found->minimized = minimized;
    TarnWorkspaceInvalidateUI();
    return kTarnNoError;
}

TARNResult TarnPaletteChangeIcon(TarnLeafControlRef palette, std::int32_t iconType, void* image)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    // The icon type is used as an index into `icons`, so anything but the two known types must be
    // turned away before the access.
    if (!found || (iconType != TarnPaletteIconType_Normal && iconType != TarnPaletteIconType_Rollover))
        return kTarnBadParameter;
    // The pointer is kept as given and handed back by `TarnPaletteGetIcon`; the image it leads to
    // is neither copied nor freed here.
    found->icons[iconType] = image;
    return kTarnNoError;
}

TARNResult TarnPaletteGetIcon(TarnLeafControlRef palette, std::int32_t iconType, void** image)
{
    const Widget* found = Leaf(palette, WidgetKind::kPalette);
    if (!found || (iconType != TarnPaletteIconType_Normal && iconType != TarnPaletteIconType_Rollover))
        return kTarnBadParameter;
    return Answer(image, found->icons[iconType]);
}

TARNResult TarnPaletteChangeMenu(TarnLeafControlRef palette, const void*, bool hasFlyout)
{
    Widget* found = Leaf(palette, WidgetKind::kPalette);
    if (!found)
        return kTarnBadParameter;
    found->hasFlyoutMenu = hasFlyout;
    return kTarnNoError;
}

TARNResult TarnPaletteGetResizeGripper(TarnLeafControlRef palette, TarnControlRef* gripper)
{
    // Palettes are resized by their dock's splitters; none has a gripper of its own.
    return Leaf(palette, WidgetKind::kPalette) ? Answer<TarnControlRef>(gripper, nullptr) : kTarnBadParameter;
}

TARNResult TarnTabPaneGetMode(TarnControlRef pane, std::int32_t* mode)
{
    Widget* found = L().WidgetOf(pane, WidgetKind::kTabPane);
    return found ? Answer(mode, static_cast<std::int32_t>(found->mode)) : kTarnBadParameter;
}

TARNResult TarnTabPaneChangeMode(TarnControlRef pane, std::int32_t mode)
{
    Widget* found = L().WidgetOf(pane, WidgetKind::kTabPane);
    if (!found || (mode != TarnTabPaneMode_Expanded && mode != TarnTabPaneMode_Iconic))
        return kTarnBadParameter;
    found->mode = static_cast<tarn::TabPaneMode>(mode);
    // Cleared on a change in either direction, so that no flyout opened under the old mode stays
    // recorded when the layout runs.
    found->flyout = nullptr;
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnTabPaneGetLayoutMode(TarnControlRef pane, std::int32_t* mode)
{
    Widget* found = L().WidgetOf(pane, WidgetKind::kTabPane);
    return found ? Answer(mode, found->layoutMode) : kTarnBadParameter;
}

TARNResult TarnTabPaneChangeLayoutMode(TarnControlRef pane, std::int32_t mode)
{
    Widget* found = L().WidgetOf(pane, WidgetKind::kTabPane);
    if (!found || (mode != TarnTabPaneLayoutMode_AutoFlow && mode != TarnTabPaneLayoutMode_Manual))
        return kTarnBadParameter;
    // The layout mode is only remembered for `TarnTabPaneGetLayoutMode`; unlike the pane's mode,
    // setting it starts no layout here.
    found->layoutMode = mode;
    return kTarnNoError;
}

TARNResult TarnTabPaneGetPreferredIconicLength(TarnControlRef pane, float* length)
{
    Widget* found = L().WidgetOf(pane, WidgetKind::kTabPane);
    return found ? Answer(length, found->iconicLength) : kTarnBadParameter;
}

TARNResult TarnTabPaneChangePreferredIconicLength(TarnControlRef pane, float length)
{
    Widget* found = L().WidgetOf(pane, WidgetKind::kTabPane);
    // Zero, negative and NaN lengths are refused. The length set here replaces the one taken from
    // the theme when the pane was created.
    if (!found || !(length > 0))
        return kTarnBadParameter;
    found->iconicLength = length;
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnTabGroupChangeSelectedTabItem(TarnControlRef group, TarnControlRef item)
{
    Widget* found = L().WidgetOf(group, WidgetKind::kTabGroup);
    Widget* tab = L().WidgetOf(item);
    // The item must be a direct child of this very group; a palette from another group fails and
    // both selections stay as they are.
    if (!found || !tab || tab->parent != found)
        return kTarnBadParameter;
    L().tree().Select(*tab);
    return kTarnNoError;
}

TARNResult TarnTabGroupGetSelectedTabItem(TarnControlRef group, TarnControlRef* item)
{
    Widget* found = L().WidgetOf(group, WidgetKind::kTabGroup);
    return found ? Answer<TarnControlRef>(item, found->selected) : kTarnBadParameter;
}

TARNResult TarnTabGroupGetGlobalPartBounds(TarnControlRef group, TarnControlRef item, std::int32_t part,
                                           TarnIntRect* bounds)
{
    Widget* found = L().WidgetOf(group, WidgetKind::kTabGroup);
    Widget* tab = L().WidgetOf(item);
    // Piece 1, the tab, is the only one with bounds. The parent test also ensures that the group
    // has at least one child, which the division at the end relies on.
    if (!found || !tab || tab->parent != found || part != 1 || !bounds)
        return kTarnBadParameter;
    // Document tabs are as the document area, or their floating window, draws them.
    const Widget* dock = tarn::Tree::Enclosing(*found, WidgetKind::kDock);
    // A document window has tabs of its own, so the view below is given its dock; for groups
    // directly under the root it gets null and shows the frame's document area. If the item is not
    // among the drawn tabs, the search falls through to the next ways of finding bounds.
    const bool floatingDocument = dock && dock->location == tarn::DockLocation::kFloating
                                  && dock->content == tarn::DocumentArrangement::kDocumentContent;
    if (found->parent == &L().tree().Root() || floatingDocument)
        for (const auto& drawn : tarn::DocumentTabsView(L().tree(), lumoui::theme::CurrentTheme(), L().TargetDocument(),
                                                        floatingDocument ? dock : nullptr)
                                     .Tabs())
            if (drawn.document == tab) {
                *bounds = ToIntRect({drawn.tab.x, drawn.tab.y, drawn.tab.width, drawn.tab.height});
                return kTarnNoError;
            }
    // A palette's tab is where its strip draws it.
    if (tab->Is(WidgetKind::kPalette))
        if (const auto drawn = tarn::PaletteView(L().tree(), lumoui::theme::CurrentTheme()).TabOf(*tab);
            drawn.width > 0) {
            *bounds = ToIntRect({drawn.x, drawn.y, drawn.width, drawn.height});
            return kTarnNoError;
        }
    // Tabs share the group's strip evenly, in their order.
    const auto index =
        static_cast<float>(std::find(found->children.begin(), found->children.end(), tab) - found->children.begin());
    // The even split is the last resort for tabs that no view has drawn. In a group at left 100,
    // 300 wide with three children, the third has index 2 and a tab 100 wide starting at 300.
    const float width = found->bounds.width / static_cast<float>(found->children.size());
    *bounds = ToIntRect({found->bounds.left + index * width, found->bounds.top, width, L().tree().TabHeight()});
    return kTarnNoError;
}

TARNResult TarnControlBarChangeSizes(TarnLeafControlRef bar, const TarnSize* minimum, const TarnSize* size,
                                     const TarnSize* maximum)
{
    Widget* found = Leaf(bar, WidgetKind::kControlBar);
    if (!found || !minimum || !size || !maximum)
        return kTarnBadParameter;
    // The middle argument becomes the preferred size, which is what
    // `TarnControlBarGetPreferredSize` reads back.
    found->limits = {ToSize(minimum), ToSize(size), ToSize(maximum)};
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnControlBarGetSize(TarnLeafControlRef bar, TarnSize* size)
{
    Widget* found = Leaf(bar, WidgetKind::kControlBar);
    if (!found)
        return kTarnBadParameter;
    const tarn::Size laid{found->bounds.width, found->bounds.height};
    // The laid-out size counts as soon as it has a width. Unlike the palette's call this does not
    // ask whether the bar is visible, so a hidden bar may answer with the size of its last layout.
    return Answer(size, FromSize(laid.width > 0 ? laid : found->limits.Preferred()));
}

TARNResult TarnControlBarGetMinimumSize(TarnLeafControlRef bar, TarnSize* size)
{
    Widget* found = Leaf(bar, WidgetKind::kControlBar);
    return found ? Answer(size, FromSize(found->limits.minimum)) : kTarnBadParameter;
}

TARNResult TarnControlBarGetMaximumSize(TarnLeafControlRef bar, TarnSize* size)
{
    Widget* found = Leaf(bar, WidgetKind::kControlBar);
    return found ? Answer(size, FromSize(found->limits.maximum)) : kTarnBadParameter;
}

TARNResult TarnControlBarGetPreferredSize(TarnLeafControlRef bar, TarnSize* size)
{
    // Gives the field as it was set, whereas `TarnControlBarGetSize` goes through `Preferred()`
    // when there is no laid-out size.
    Widget* found = Leaf(bar, WidgetKind::kControlBar);
    return found ? Answer(size, FromSize(found->limits.preferred)) : kTarnBadParameter;
}

namespace {

// Turns the public code into the tree's own variant. The result indexes `variantSizes` once cast
// to an integer, so callers must stop at the empty answer for an unknown code before they touch
// the array.
std::optional<tarn::ToolbarVariant> VariantOf(std::int32_t variant)
{
    switch (variant) {
    case TarnToolbarSizeVariant_VerticalNarrow:
        return tarn::ToolbarVariant::kVerticalNarrow;
    case TarnToolbarSizeVariant_VerticalWide:
        return tarn::ToolbarVariant::kVerticalWide;
    case TarnToolbarSizeVariant_Horizontal:
        return tarn::ToolbarVariant::kHorizontal;
    default:
        return std::nullopt;
    }
}

} // namespace

TARNResult TarnToolbarGetSizeVariant(TarnLeafControlRef toolbar, std::int32_t* variant)
{
    Widget* found = Leaf(toolbar, WidgetKind::kToolbar);
    if (!found)
        return kTarnBadParameter;
    // Runs `VariantOf` backwards by trying each code until one maps to the toolbar's variant, so
    // that the pairing of codes and variants is written down in one place only.
    for (std::int32_t code : {TarnToolbarSizeVariant_VerticalNarrow, TarnToolbarSizeVariant_VerticalWide,
                              TarnToolbarSizeVariant_Horizontal})
        if (VariantOf(code) == found->variant)
            return Answer(variant, code);
    return kTarnBadParameter;
}

TARNResult TarnToolbarChangeSizeVariant(TarnLeafControlRef toolbar, std::int32_t variant)
{
    Widget* found = Leaf(toolbar, WidgetKind::kToolbar);
    const auto chosen = VariantOf(variant);
    if (!found || !chosen)
        return kTarnBadParameter;
    found->variant = *chosen;
    // The size stored for the chosen variant becomes the preferred one, which is how a change of
    // variant reaches the layout.
    found->limits.preferred = found->variantSizes[static_cast<int>(*chosen)];
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnToolbarGetVariantSize(TarnLeafControlRef toolbar, std::int32_t variant, TarnSize* size)
{
    Widget* found = Leaf(toolbar, WidgetKind::kToolbar);
    const auto chosen = VariantOf(variant);
    if (!found || !chosen)
        return kTarnBadParameter;
    return Answer(size, FromSize(found->variantSizes[static_cast<int>(*chosen)]));
}

TARNResult TarnToolbarChangeVariantSize(TarnLeafControlRef toolbar, std::int32_t variant, const TarnSize* size)
{
    Widget* found = Leaf(toolbar, WidgetKind::kToolbar);
    const auto chosen = VariantOf(variant);
    if (!found || !chosen || !size)
        return kTarnBadParameter;
    found->variantSizes[static_cast<int>(*chosen)] = ToSize(size);
    // A size for another variant is only stored and takes effect when that variant is chosen. For
    // the one in use, the preferred size has to follow at once, or it would differ from the stored
    // size until the next change of variant.
    if (found->variant == *chosen) {
        found->limits.preferred = ToSize(size);
        L().Layout();
    }
    return kTarnNoError;
}

TARNResult TarnDocumentGetBounds(TarnLeafControlRef document, TarnIntRect* bounds)
{
    Widget* found = Leaf(document, WidgetKind::kDocument);
    // The whole bounds of the document as last laid out, in the same rounded form as
    // `TarnWidgetGetGlobalBounds` gives, but for documents only.
    return found ? Answer(bounds, ToIntRect(found->bounds)) : kTarnBadParameter;
}
