/*
 * Turns the palette library's widget handles into the host's typed references and back, and asks
 * or changes the library's widgets through those references. Most functions check the reference
 * first and then climb or walk the library's widget tree; an unusable reference or a failed query
 * mostly ends in an empty, false or null answer. Moving, centring and raising act on the floating
 * dock around a palette, not on the palette itself. The state kept here is the application
 * container and the map from document handles to their presentations, both filled by callers.
 */
#include "hostlib/widgets/panels/PaletteRefUtils.h"

#include "hostlib/document/IDocumentPresentation.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/system/Monitors.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace PaletteRefUtils {

namespace {

PaletteRef& ApplicationContainer()
{
    static PaletteRef container;
    return container;
}

// A failed call counts as having no parent, which is what ends the climb in EnclosingDock.
TarnControlRef ParentOf(TarnControlRef widget)
{
    TarnControlRef parent = nullptr;
    return TarnWidgetGetParent(widget, &parent) == kTarnNoError ? parent : nullptr;
}

// The climb starts at the widget itself, so a dock is its own enclosing dock.
TarnControlRef EnclosingDock(TarnControlRef widget)
{
    for (TarnControlRef at = widget; at; at = ParentOf(at))
        if (TarnIsDock(at))
            return at;
    return nullptr;
}

DockLocation LocationOfDock(TarnControlRef dock)
{
    // Set beforehand because the call's result is not looked at: a dock whose location cannot be
    // read counts as floating.
    std::int32_t location = TarnDockLocation_Floating;
    TarnDockGetLocation(dock, &location);
    // The library's edges are numbered from 0, the host's from 1.
    return static_cast<DockLocation>(location + 1);
}

/// The library's widgets in the container, in their order.
std::vector<TarnControlRef> ChildrenOf(TarnControlRef widget)
{
    std::uint32_t count = 0;
    if (!widget || TarnWidgetGetChildCount(widget, &count) != kTarnNoError)
        return {};
    std::vector<TarnControlRef> children;
    // Children that cannot be fetched are left out, so a position in the result need not be the
    // library's index.
    for (std::uint32_t index = 0; index < count; ++index)
        if (TarnControlRef child = nullptr; TarnWidgetGetChild(widget, index, &child) == kTarnNoError && child)
            children.push_back(child);
    return children;
}

// Searches the whole subtree but does not test the widget passed in, only what lies below it.
bool HoldsDocument(TarnControlRef widget)
{
    for (TarnControlRef child : ChildrenOf(widget))
        if (TarnIsDocument(child) || HoldsDocument(child))
            return true;
    return false;
}

} // namespace

void SetApplicationContainer(const PaletteRef& container)
{
    ApplicationContainer() = container;
}

PaletteRef GetApplicationContainer()
{
    return ApplicationContainer();
}

// The first test that matches decides the type. A widget of none of these kinds, a document window
// included if no test claims it, gives an empty reference although the handle was not null.
PaletteRef GetPaletteRefFromTarnPalette(void* widget)
{
    if (!widget)
        return {};
    if (TarnIsDock(widget))
        return {PaletteRefType::kDock, widget};
    if (TarnIsTabGroup(widget))
        return {PaletteRefType::kTabGroup, widget};
    if (TarnIsPalette(widget))
        return {PaletteRefType::kTabPanelContainer, widget};
    if (TarnIsControlBar(widget))
        return {PaletteRefType::kControlBar, widget};
    if (TarnIsToolbar(widget))
        return {PaletteRefType::kToolbar, widget};
    if (TarnIsTabPane(widget)) {
        // The one pane of a floating dock stands for the floating palette as a whole.
        const TarnControlRef dock = ParentOf(widget);
        return {LocationOfDock(dock) == DockLocation::kFloating ? PaletteRefType::kTabGroupCluster
                                                                : PaletteRefType::kTabPane,
                widget};
    }
    if (TarnIsControlBarPane(widget))
        return {PaletteRefType::kControlBarPane, widget};
    return {};
}

bool IsControlBar(const PaletteRef& ref)
{
    return ref.IsValid() && ref.type == PaletteRefType::kControlBar;
}

bool IsToolbar(const PaletteRef& ref)
{
    return ref.IsValid() && ref.type == PaletteRefType::kToolbar;
}

bool IsTabGroup(const PaletteRef& ref)
{
    return ref.IsValid() && ref.type == PaletteRefType::kTabGroup;
}

bool IsTabPanelContainer(const PaletteRef& ref)
{
    return ref.IsValid() && ref.type == PaletteRefType::kTabPanelContainer;
}

bool IsDock(const PaletteRef& ref)
{
    return ref.IsValid() && ref.type == PaletteRefType::kDock;
}

// False for the pane of a floating dock, since GetPaletteRefFromTarnPalette gives that one the
// type kTabGroupCluster.
bool IsTabPane(const PaletteRef& ref)
{
    return ref.IsValid() && ref.type == PaletteRefType::kTabPane;
}

// Every floating dock satisfies either this or IsFloatingDocumentDock, not both: one document
// anywhere below the dock decides.
bool IsFloatingTabbedPaletteDock(const PaletteRef& ref)
{
    return IsDock(ref) && LocationOfDock(ref.control) == DockLocation::kFloating && !HoldsDocument(ref.control);
}

bool IsFloatingDocumentDock(const PaletteRef& ref)
{
    return IsDock(ref) && LocationOfDock(ref.control) == DockLocation::kFloating && HoldsDocument(ref.control);
}

PaletteRef FindDockByLocation(DockLocation location)
{
    if (location < DockLocation::kLeft || location > DockLocation::kBottom)
        return {};
    TarnControlRef dock = nullptr;
    // Undoes the shift in LocationOfDock: the host's 1 is the library's 0. The range check above
    // keeps values with no edge behind them from reaching the library.
    TarnGetDockAtLocation(static_cast<std::int32_t>(location) - 1, &dock);
    return dock ? PaletteRef{PaletteRefType::kDock, dock} : PaletteRef{};
}

// Works for a palette at any depth, as it asks the dock found by climbing; kNone means that no
// dock was found or the reference is not valid.
DockLocation GetDockLocation(const PaletteRef& ref)
{
    const TarnControlRef dock = ref.IsValid() ? EnclosingDock(ref.control) : nullptr;
    return dock ? LocationOfDock(dock) : DockLocation::kNone;
}

bool IsPaletteFloating(const PaletteRef& ref)
{
    return GetDockLocation(ref) == DockLocation::kFloating;
}

// Empty also when the parent is of a kind that has no reference type, so an empty answer does not
// prove that the palette has no parent.
PaletteRef GetParentOfPalette(const PaletteRef& ref)
{
    return ref.IsValid() ? GetPaletteRefFromTarnPalette(ParentOf(ref.control)) : PaletteRef{};
}

std::vector<PaletteRef> GetTopLevelPalettes()
{
    TarnControlRef workspace = nullptr;
    if (TarnGetWorkspaceTarget(&workspace) != kTarnNoError)
        return {};
    // The dock type only gets the workspace past the validity check; GetChildrenOfPalette uses
    // nothing but the handle after that.
    return GetChildrenOfPalette({PaletteRefType::kDock, workspace});
}

std::vector<PaletteRef> GetChildrenOfPalette(const PaletteRef& ref)
{
    std::vector<PaletteRef> children;
    // A child of unknown kind still gets an entry, an empty reference, so callers have to test
    // each one before use.
    if (ref.IsValid())
        for (TarnControlRef child : ChildrenOf(ref.control))
            children.push_back(GetPaletteRefFromTarnPalette(child));
    return children;
}

bool ReparentPalette(const PaletteRef& ref, const PaletteRef& parent)
{
    return ref.IsValid() && parent.IsValid() && TarnWidgetMove(ref.control, parent.control, nullptr) == kTarnNoError;
}

bool IsPaletteVisible(const PaletteRef& ref)
{
    bool visible = false;
    return ref.IsValid() && TarnWidgetGetEffectiveVisibility(ref.control, &visible) == kTarnNoError && visible;
}

// An invalid reference or a failed call reads as not closed, so false alone does not show that the
// palette is open.
bool GetIsClosed(const PaletteRef& ref)
{
    bool closed = false;
    return ref.IsValid() && TarnWidgetGetIsClosed(ref.control, &closed) == kTarnNoError && closed;
}

bool CanClose(const PaletteRef& ref)
{
    bool canClose = false;
    return ref.IsValid() && TarnWidgetCanClose(ref.control, &canClose) == kTarnNoError && canClose;
}

void ChangeIsClosed(const PaletteRef& ref, bool closed)
{
    if (ref.IsValid())
        TARN_CHECKRESULT(TarnWidgetChangeIsClosed(ref.control, closed));
}

void ShowHidePalette(const PaletteRef& ref, bool show)
{
    if (!ref.IsValid())
        return;
    // Showing asks the library to show the widget, whereas ChangeIsClosed with false only clears
    // its closed state; hiding is the same call in both.
    if (show)
        TARN_CHECKRESULT(TarnWidgetShow(ref.control));
    else
        TARN_CHECKRESULT(TarnWidgetChangeIsClosed(ref.control, true));
}

RECT GetOpticalPaletteBounds(const PaletteRef& ref)
{
    // A floating palette is seen as its window, frame and title included.
    const TarnControlRef dock = ref.IsValid() ? EnclosingDock(ref.control) : nullptr;
    // A reference with a handle but no type, as GetPaletteRefFromDocumentPresentation makes, skips
    // the search for a dock and is measured by itself.
    const TarnControlRef seen = dock && LocationOfDock(dock) == DockLocation::kFloating ? dock : ref.control;
    TarnIntRect bounds;
    if (!seen || TarnWidgetGetGlobalBounds(seen, &bounds) != kTarnNoError)
        return {};
    // From corner and size to edges: a palette at (100, 50) of 300 by 200 gives left 100, top 50,
    // right 400, bottom 250.
    return {bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height};
}

namespace {

/// The bounds of a floating dock, laid out first when it has none yet: a new floating palette takes the size its
/// content asks for at its first layout shown; one that is closed before it ever showed is sized so, and stays closed.
TarnIntRect FloatingDockBounds(TarnControlRef dock)
{
    TarnIntRect bounds;
    TARN_CHECKRESULT(TarnWidgetGetGlobalBounds(dock, &bounds));
    if (bounds.width <= 0 || bounds.height <= 0) {
        bool closed = false;
        TARN_CHECKRESULT(TarnWidgetGetIsClosed(dock, &closed));
        // The order matters: the dock is opened, the workspace laid out, the bounds read again,
        // and only then is the dock closed as it was found. The size may still be empty
        // afterwards, which FloatingDockWithBounds turns into no answer.
        if (closed)
            TARN_CHECKRESULT(TarnWidgetChangeIsClosed(dock, false));
        TARN_CHECKRESULT(TarnWorkspacePerformLayout());
        TARN_CHECKRESULT(TarnWidgetGetGlobalBounds(dock, &bounds));
        if (closed)
            TARN_CHECKRESULT(TarnWidgetChangeIsClosed(dock, true));
    }
    return bounds;
}

TarnControlRef FloatingDockOf(const PaletteRef& ref)
{
    const TarnControlRef dock = ref.IsValid() ? EnclosingDock(ref.control) : nullptr;
    return dock && LocationOfDock(dock) == DockLocation::kFloating ? dock : nullptr;
}

/// The floating dock that holds the palette, with its bounds; none when the palette floats in none or has no size.
std::optional<std::pair<TarnControlRef, TarnIntRect>> FloatingDockWithBounds(const PaletteRef& ref)
{
    const TarnControlRef dock = FloatingDockOf(ref);
    if (!dock)
        return std::nullopt;
    const TarnIntRect bounds = FloatingDockBounds(dock);
    if (bounds.width <= 0 || bounds.height <= 0)
        return std::nullopt;
    return std::pair{dock, bounds};
}

} // namespace

void SetPalettePosition(const PaletteRef& ref, std::int32_t x, std::int32_t y)
{
    // Docked palettes yield nothing here and stay where they are. For a floating one the whole
    // dock moves with its size unchanged, so other palettes in the same dock move too.
    const auto floating = FloatingDockWithBounds(ref);
    if (!floating)
        return;
    const auto& [dock, bounds] = *floating;
    const TarnRect moved{static_cast<float>(x), static_cast<float>(y), static_cast<float>(bounds.width),
                         static_cast<float>(bounds.height)};
    TARN_CHECKRESULT(TarnWidgetChangeGlobalBounds(dock, &moved));
}

void CenterPaletteOnScreen(const PaletteRef& ref)
{
    const auto floating = FloatingDockWithBounds(ref);
    if (!floating)
        return;
    const TarnIntRect& bounds = floating->second;
    // The screen of the application's frame, or the main one before there is a frame.
    const auto frame = static_cast<HWND>(GetApplicationContainer().control);
    const HMONITOR monitor = frame ? MonitorFromWindow(frame, MONITOR_DEFAULTTOPRIMARY)
                                   : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    // Windows requires the structure's size to be set before the call, which fails otherwise.
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info))
        return;
    const RECT& work = info.rcWork;
    // With a work area from (0, 0) to (1920, 1040) and a palette of 400 by 300, the corner goes to
    // (760, 370). A palette larger than the work area gets a corner beyond its left or top edge.
    SetPalettePosition(ref, work.left + (work.right - work.left - bounds.width) / 2,
                       work.top + (work.bottom - work.top - bounds.height) / 2);
}

void BringPaletteToFront(const PaletteRef& ref)
{
    const TarnControlRef dock = ref.IsValid() ? EnclosingDock(ref.control) : nullptr;
    if (!dock || LocationOfDock(dock) != DockLocation::kFloating)
        return;
    // Floating docks are stacked in the workspace's order, the last on top.
    TarnControlRef workspace = nullptr;
    TARN_CHECKRESULT(TarnGetWorkspaceTarget(&workspace));
    // Moving the dock within the parent it already has, with no sibling named, puts it last in the
    // order and so on top.
    TARN_CHECKRESULT(TarnWidgetMove(dock, workspace, nullptr));
}

void SetToolbarSizeVariant(const PaletteRef& toolbar, ToolbarSizeVariant variant)
{
    if (!IsToolbar(toolbar))
        return;
    // Any variant other than the two tested becomes the wide vertical one.
    const std::int32_t library = variant == ToolbarSizeVariant::kVerticalNarrow ? TarnToolbarSizeVariant_VerticalNarrow
                                 : variant == ToolbarSizeVariant::kHorizontal   ? TarnToolbarSizeVariant_Horizontal
                                                                                : TarnToolbarSizeVariant_VerticalWide;
    TARN_CHECKRESULT(TarnToolbarChangeSizeVariant(toolbar.control, library));
}

void ShowHideEntirePaletteSystem(std::int32_t show)
{
    // Only 1 shows; every other value hides. The kinds below are switched even when there is no
    // workspace to close.
    const bool hidden = show != 1;
    TarnControlRef workspace = nullptr;
    if (TarnGetWorkspaceTarget(&workspace) == kTarnNoError) {
        TARN_CHECKRESULT(TARNResetDisplayCache());
        TARN_CHECKRESULT(TarnWidgetChangeIsClosed(workspace, hidden));
    }
    TARN_CHECKRESULT(TARNApplicationBarKindChangeIsSuppressed(hidden));
    TARN_CHECKRESULT(TARNControlBarKindChangeIsSuppressed(hidden));
    TARN_CHECKRESULT(TARNToolbarKindChangeIsSuppressed(hidden));
    TARN_CHECKRESULT(TARNTabGroupKindChangeSuppressionInfo(hidden ? 3 : 0));
}

bool IsEntirePaletteSystemHidden()
{
    TarnControlRef workspace = nullptr;
    bool closed = false;
    if (TarnGetWorkspaceTarget(&workspace) == kTarnNoError)
        TarnWidgetGetIsClosed(workspace, &closed);
    // The answers start as shown, so a query that fails makes the whole result false. Every one of
    // the states that ShowHideEntirePaletteSystem sets must be found hidden.
    bool applicationBar = false, controlBars = false, toolbars = false;
    std::uint32_t tabGroups = 0;
    TARNApplicationBarKindGetIsSuppressed(&applicationBar);
    TARNControlBarKindGetIsSuppressed(&controlBars);
    TARNToolbarKindGetIsSuppressed(&toolbars);
    TARNTabGroupKindGetSuppressionInfo(&tabGroups);
    // Only the two low bits count here, while ArePalettesHidden wants the value to be exactly 3.
    return closed && applicationBar && controlBars && toolbars && (tabGroups & 3) == 3;
}

bool ArePalettesHidden(ShowHideLevel level)
{
    bool controlBars = false, toolbars = false;
    std::uint32_t tabGroups = 0;
    TARNControlBarKindGetIsSuppressed(&controlBars);
    TARNToolbarKindGetIsSuppressed(&toolbars);
    TARNTabGroupKindGetSuppressionInfo(&tabGroups);
    // The toolbars' state matters only for the level that includes them, so when everything is
    // hidden both levels answer true. The workspace and the application bar are not considered.
    return controlBars && tabGroups == 3 && (toolbars || level == ShowHideLevel::kAllButToolbars);
}

void ShowHidePalettes(ShowHideLevel level)
{
    // A toggle, decided before anything changes. From all shown, kAllButToolbars hides the control
    // bars and tab groups; kAll then finds the toolbars still shown and hides them too; after that
    // either level shows everything again.
    const bool hide = !ArePalettesHidden(level);
    TARN_CHECKRESULT(TARNResetDisplayCache());
    TARN_CHECKRESULT(TARNControlBarKindChangeIsSuppressed(hide));
    TARN_CHECKRESULT(TARNTabGroupKindChangeSuppressionInfo(hide ? 3 : 0));
    // Hiding all but the toolbars shows toolbars that an earlier command of all hid.
    TARN_CHECKRESULT(TARNToolbarKindChangeIsSuppressed(hide && level == ShowHideLevel::kAll));
}

namespace {

std::vector<TarnControlRef> TabPanesOf(WhichTabPanes which)
{
    std::vector<TarnControlRef> panes;
    for (const DockLocation location : {DockLocation::kLeft, DockLocation::kRight}) {
        // For one side, the two comparisons must agree: kLeft gives true == true at the left dock
        // and false at the right one, and the right side's value gives the reverse.
        const bool wanted =
            which == WhichTabPanes::kBoth || (which == WhichTabPanes::kLeft) == (location == DockLocation::kLeft);
        const PaletteRef dock = wanted ? FindDockByLocation(location) : PaletteRef{};
        std::uint32_t count = 0;
        // A side without a dock is passed over, so that the other side is still searched.
        if (!dock.IsValid() || TarnWidgetGetChildCount(dock.control, &count) != kTarnNoError)
            continue;
        for (std::uint32_t i = 0; i < count; ++i) {
            TarnControlRef child = nullptr;
            // Only panes directly in the dock are taken; other children are skipped.
            if (TarnWidgetGetChild(dock.control, i, &child) == kTarnNoError && TarnIsTabPane(child))
                panes.push_back(child);
        }
    }
    return panes;
}

} // namespace

// One expanded pane is enough, also when both sides are asked about. A pane whose mode cannot be
// read counts as not open.
bool AreTabPanesOpen(WhichTabPanes which)
{
    for (TarnControlRef pane : TabPanesOf(which)) {
        std::int32_t mode = 0;
        if (TarnTabPaneGetMode(pane, &mode) == kTarnNoError && mode == TarnTabPaneMode_Expanded)
            return true;
    }
    return false;
}

// Sets every pane to the same mode whatever it was before; closing makes the panes iconic and does
// not hide them.
void OpenCloseTabPanes(WhichTabPanes which, bool open)
{
    for (TarnControlRef pane : TabPanesOf(which))
        TARN_CHECKRESULT(TarnTabPaneChangeMode(pane, open ? TarnTabPaneMode_Expanded : TarnTabPaneMode_Iconic));
}

namespace {

// Keyed by the library's document handle. The pointers are bare and not owned, so an entry has to
// be removed before its presentation is destroyed, or a lookup would hand out a dead pointer.
std::map<void*, IDocumentPresentation*>& DocumentPresentations()
{
    static std::map<void*, IDocumentPresentation*> presentations;
    return presentations;
}

} // namespace

// A null presentation removes the document's entry, and a second one for the same document
// replaces the first.
void SetDocumentPresentation(void* document, IDocumentPresentation* presentation)
{
    if (!document)
        return;
    if (presentation)
        DocumentPresentations()[document] = presentation;
    else
        DocumentPresentations().erase(document);
}

IDocumentPresentation* GetDocumentPresentationFromTarnDocument(void* document)
{
    // Looks up with find, as indexing would add a null entry for every unknown document.
    const auto found = DocumentPresentations().find(document);
    return found == DocumentPresentations().end() ? nullptr : found->second;
}

PaletteRef GetPaletteRefFromDocumentPresentation(const IDocumentPresentation* presentation)
{
    // The type stays kNone, so IsValid is false and functions that check it ignore this reference;
    // the handle alone carries the document.
    return {PaletteRefType::kNone, presentation ? presentation->GetPaletteDocument() : nullptr};
}

IDocumentPresentation* GetDocumentPresentationFromPaletteRef(const PaletteRef& ref)
{
    // Tests the handle and not IsValid, because references to documents have no type.
    return ref.control ? GetDocumentPresentationFromTarnDocument(ref.control) : nullptr;
}

} // namespace PaletteRefUtils
