/*
 * Creates, finds, reads and moves palettes for the XML readers and writers. A screen position
 * belongs to a floating dock, so the functions that read or set one first climb from the given
 * palette to that dock with FloatingDockOf, and have no effect when there is none. A saved
 * position runs from ReadPalettePlacement through PlacePalette to SetPalettePosition, where
 * Reachable corrects it before MoveTo applies it, or is passed over in favour of centring. The
 * attribute readers answer unusable text with the caller's fallback.
 */
#include "plugin/panels/xml/PaletteXMLSupport.h"

#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/system/Monitors.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/factories/PaletteFactoryIDs.h"
#include "plugin/panels/manager/PanelMgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace PaletteXML {

namespace {

/// How much of a floating palette must lie on a monitor for the user to reach its title and drag it back.
constexpr LONG kReachableMargin = 40;

// The library's result code is not looked at: the null preset stands when the call sets nothing,
// and null is what ends the climb in FloatingDockOf.
TarnControlRef ParentOf(TarnControlRef widget)
{
    TarnControlRef parent = nullptr;
    TarnWidgetGetParent(widget, &parent);
    return parent;
}

// A dock whose location cannot be read counts as not floating, so the callers leave it where it
// is.
bool IsFloatingDock(TarnControlRef widget)
{
    std::int32_t location = -1;
    return TarnIsDock(widget) && TarnDockGetLocation(widget, &location) == kTarnNoError
           && location == TarnDockLocation_Floating;
}

TarnIntRect BoundsOf(TarnControlRef widget)
{
    TarnIntRect bounds;
    TarnWidgetGetGlobalBounds(widget, &bounds);
    return bounds;
}

/// The size a floating dock that is not laid out, being closed, opens at: that of the bar it holds.
TarnSize ContentSize(TarnControlRef dock)
{
    TarnSize size;
    TarnControlRef child = nullptr;
    // Just the first child is asked. If it is neither a control bar nor a toolbar, no size is
    // learnt here.
    if (TarnWidgetGetChild(dock, 0, &child) != kTarnNoError || !child)
        return size;
    if (TarnIsControlBar(child)) {
        TarnControlBarGetSize(child, &size);
    } else if (TarnIsToolbar(child)) {
        // A toolbar has a size for each variant, so the current variant must be known before the
        // size is asked for.
        std::int32_t variant = 1;
        TarnToolbarGetSizeVariant(child, &variant);
        TarnToolbarGetVariantSize(child, variant, &size);
    }
    return size;
}

// The library call takes a full rectangle, so even a plain move has to state the size again. The
// dock's present size is used, or its content's when either side is not above 0.
void MoveTo(TarnControlRef dock, float x, float y)
{
    const TarnIntRect bounds = BoundsOf(dock);
    TarnSize size{static_cast<float>(bounds.width), static_cast<float>(bounds.height)};
    if (!(size.width > 0) || !(size.height > 0))
        size = ContentSize(dock);
    // A palette of no known size is left where the library puts it.
    if (!(size.width > 0) || !(size.height > 0))
        return;
    const TarnRect moved{x, y, size.width, size.height};
    TARN_CHECKRESULT(::TarnWidgetChangeGlobalBounds(dock, &moved));
}

/// Where a palette of that size at (x, y) ends up: where it is when its title lies on a monitor, else as near as it
/// can be on the nearest monitor's work area.
POINT Reachable(LONG x, LONG y, LONG width, LONG height)
{
    // A dock that is not laid out may have no width or height; the minimum of 1 gives the monitor
    // search a rectangle with some area.
    const RECT wanted{x, y, x + std::max<LONG>(width, 1), y + std::max<LONG>(height, 1)};
    MONITORINFO info;
    if (!GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &info))
        return {x, y};
    const RECT& work = info.rcWork;
    const LONG title = std::min<LONG>(kReachableMargin, std::max<LONG>(height, 1));
    // For a 200 by 300 palette on a work area of 1920 by 1040 at the origin, x may run from -160
    // to 1880 and y from 0 to 1000, so 40 units stay in view at the sides and the bottom. A wish
    // for (3000, -50) becomes (1880, 0). The top edge gets no slack, because the title is there.
    const LONG minX = work.left - std::max<LONG>(width - kReachableMargin, 0);
    const LONG maxX = std::max(work.left, work.right - kReachableMargin);
    // The lower bound of work.top keeps the range valid for std::clamp, which requires that its
    // low end not exceed its high end.
    const LONG maxY = std::max(work.top, work.bottom - title);
    return {std::clamp(x, std::min(minX, maxX), maxX), std::clamp(y, work.top, maxY)};
}

} // namespace

// Null also when the singleton exists but is not a PanelMgr, since the cast is checked. The plain
// pointer gives the caller no ownership.
PanelMgr* ThePanelMgr()
{
    const auto manager = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss);
    return dynamic_cast<PanelMgr*>(manager.get());
}

PaletteRef CreatePalette(PaletteRefType type, const PaletteRef& container, const CreationParameters* parameters)
{
    // The first factory that exists and accepts the type decides the outcome; if its Create fails,
    // the others are not tried.
    for (const ClassID boss : {kDockPaletteBoss, kTablessPaletteBoss, kFloatingTabPaletteBoss})
        if (const auto factory = CreateObject<IPaletteFactory>(boss); factory && factory->CanCreate(type))
            return factory->Create(type, container, parameters);
    return {};
}

PaletteRef LivePalette(const PaletteRef& ref)
{
    if (!ref.IsValid())
        return {};
    const PaletteRef live = PaletteRefUtils::GetPaletteRefFromTarnPalette(ref.control);
    // The lookup serves just as a test of life. The caller's own reference is returned, so it
    // keeps the type it came with.
    return live.IsValid() ? ref : PaletteRef{};
}

std::string GetAttributeString(const SAXAttributes& attributes, std::string_view name, std::string_view fallback)
{
    const auto value = attributes.Get(name);
    return value ? *value : std::string(fallback);
}

std::int32_t GetAttributeInt(const SAXAttributes& attributes, std::string_view name, std::int32_t fallback)
{
    const auto value = attributes.Get(name);
    if (!value)
        return fallback;
    std::int32_t number = 0;
    const char* first = value->data();
    const char* last = first + value->size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole text must be used up, so "12px" gives the fallback, as do an empty text, "+5",
    // which from_chars does not accept, and 3000000000, which does not fit 32 bits.
    return error == std::errc() && end == last ? number : fallback;
}

bool GetAttributeBool(const SAXAttributes& attributes, std::string_view name, bool fallback)
{
    const auto value = attributes.Get(name);
    if (!value)
        return fallback;
    // The comparison is exact, so "True" or " true" counts as unreadable and gives the fallback.
    if (*value == "true" || *value == "1")
        return true;
    if (*value == "false" || *value == "0")
        return false;
    return fallback;
}

bool HasAttribute(const SAXAttributes& attributes, std::string_view name)
{
    return attributes.Get(name).has_value();
}

std::int32_t GetToolbarSizeVariant(const PaletteRef& toolbar)
{
    // The preset makes anything that is not a toolbar come out as 1. The library's constants are
    // translated by name below, so callers do not depend on their values.
    std::int32_t variant = TarnToolbarSizeVariant_VerticalWide;
    if (PaletteRefUtils::IsToolbar(toolbar))
        TARN_CHECKRESULT(::TarnToolbarGetSizeVariant(toolbar.control, &variant));
    if (variant == TarnToolbarSizeVariant_VerticalNarrow)
        return 2;
    return variant == TarnToolbarSizeVariant_Horizontal ? 3 : 1;
}

PaletteRef FloatingDockOf(const PaletteRef& ref)
{
    // The nearest dock going upwards settles the answer: a floating one is returned, an edge dock
    // ends the search with an empty reference. A palette with no dock above it also gives an empty
    // one.
    for (TarnControlRef widget = ref.IsValid() ? ref.control : nullptr; widget; widget = ParentOf(widget)) {
        if (IsFloatingDock(widget))
            return {PaletteRefType::kDock, widget};
        if (TarnIsDock(widget))
            return {};
    }
    return {};
}

std::optional<std::pair<std::int32_t, std::int32_t>> GetPalettePosition(const PaletteRef& ref)
{
    const PaletteRef dock = FloatingDockOf(ref);
    if (!dock.IsValid())
        return std::nullopt;
    const TarnIntRect bounds = BoundsOf(dock.control);
    return std::pair{bounds.x, bounds.y};
}

void SetPalettePosition(const PaletteRef& ref, std::int32_t x, std::int32_t y)
{
    const PaletteRef dock = FloatingDockOf(ref);
    if (!dock.IsValid())
        return;
    const TarnIntRect bounds = BoundsOf(dock.control);
    const POINT at = Reachable(x, y, bounds.width, bounds.height);
    MoveTo(dock.control, static_cast<float>(at.x), static_cast<float>(at.y));
}

PalettePlacement ReadPalettePlacement(const SAXAttributes& attributes, bool closedWhenUnsaid)
{
    using namespace PaletteWorkspaceDefs;
    PalettePlacement placement;
    placement.closed = GetAttributeBool(attributes, kIsClosedXMLAttributeName, closedWhenUnsaid);
    const bool neverShown = GetAttributeBool(attributes, kNeverShownXMLAttributeName, false);
    const bool hasX = HasAttribute(attributes, kXCoordXMLAttributeName);
    const bool hasY = HasAttribute(attributes, kYCoordXMLAttributeName);
    // Half a position is no position: an element with x but no y is centred, and so is one marked
    // as never shown even if it has both. Presence is what counts, so an x that is there but
    // unreadable does not centre the palette; it becomes 0.
    placement.centre = !hasX || neverShown || !hasY;
    placement.x = GetAttributeInt(attributes, kXCoordXMLAttributeName, 0);
    placement.y = GetAttributeInt(attributes, kYCoordXMLAttributeName, 0);
    return placement;
}

void PlacePalette(const PaletteRef& ref, const PalettePlacement& placement)
{
    if (placement.centre)
        CenterPaletteOnScreen(ref);
    else
        SetPalettePosition(ref, placement.x, placement.y);
}

std::vector<TarnControlRef> ChildrenOf(TarnControlRef widget)
{
    std::uint32_t count = 0;
    TARN_CHECKRESULT(::TarnWidgetGetChildCount(widget, &count));
    std::vector<TarnControlRef> children;
    for (std::uint32_t index = 0; index < count; ++index) {
        TarnControlRef child = nullptr;
        // A child that cannot be fetched is left out, so the list can be shorter than the count.
        // Callers get a list of their own and need not test its entries for null.
        if (TarnWidgetGetChild(widget, index, &child) == kTarnNoError && child)
            children.push_back(child);
    }
    return children;
}

void CenterPaletteOnScreen(const PaletteRef& ref)
{
    const PaletteRef dock = FloatingDockOf(ref);
    if (!dock.IsValid())
        return;
    MONITORINFO info;
    if (!GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info))
        return;
    const TarnIntRect bounds = BoundsOf(dock.control);
    // The work area leaves out the taskbar. On one of 1920 by 1040 at the origin, a 301 by 400
    // palette goes to (809, 320), as the integer division drops the half.
    const RECT& work = info.rcWork;
    // The palette lands on whole pixels.
    const auto left = work.left + (work.right - work.left - bounds.width) / 2;
    const auto top = work.top + (work.bottom - work.top - bounds.height) / 2;
    MoveTo(dock.control, static_cast<float>(left), static_cast<float>(top));
}

void FloatPalette(const PaletteRef& ref)
{
    if (!ref.IsValid() || FloatingDockOf(ref).IsValid())
        return;
    // The bounds are read before the move into the new dock, because they give the screen position
    // at which that dock is to appear.
    const TarnIntRect bounds = BoundsOf(ref.control);
    TarnControlRef dock = nullptr;
    TARN_CHECKRESULT(::TarnDockCreate(TarnDockLocation_Floating, 0, &dock));
    if (!dock)
        return;
    TARN_CHECKRESULT(::TarnWidgetMove(ref.control, dock, nullptr));
    MoveTo(dock, static_cast<float>(bounds.x), static_cast<float>(bounds.y));
}

void KeepFloatingPalettesReachable()
{
    TarnControlRef workspace = nullptr;
    if (TarnGetWorkspaceTarget(&workspace) != kTarnNoError || !workspace)
        return;
    // The count starts at 0, so a failed query leaves the loop with nothing to do.
    std::uint32_t count = 0;
    TarnWidgetGetChildCount(workspace, &count);
    for (std::uint32_t index = 0; index < count; ++index) {
        TarnControlRef child = nullptr;
        // Docks at the edges and other direct children of the workspace are passed over; their
        // place is not set by a screen position.
        if (TarnWidgetGetChild(workspace, index, &child) != kTarnNoError || !IsFloatingDock(child))
            continue;
        const TarnIntRect bounds = BoundsOf(child);
        const POINT at = Reachable(bounds.x, bounds.y, bounds.width, bounds.height);
        // A palette already within reach is not touched, so its bounds are not set again for
        // nothing.
        if (at.x != bounds.x || at.y != bounds.y)
            MoveTo(child, static_cast<float>(at.x), static_cast<float>(at.y));
    }
}

} // namespace PaletteXML
