/*
 * Paints the widget tree's docks, panes, tab strips and bars, and finds the tab, button, icon or
 * strip under a screen point. Painting and hit testing take their rectangles from the same
 * helpers, so a click lands on what was drawn. Those helpers answer in screen pixels; the paint
 * entry points for docks first store the surface's screen position in origin_, and the private
 * painters subtract it. Hit tests leave origin_ alone and take screen points directly. The stored
 * pointer only affects what is drawn for hovering, and sizes given in units become pixels through
 * Px.
 */
#include "platform/tarn/view/PaletteView.h"

#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/tarn/tree/Layout.h"
#include "platform/tarn/view/PaletteTabArea.h"

#include <algorithm>
#include <cmath>

namespace tarn {

using lumoui::RectF;
using lumoui::scrivet::Scrivet;
using lumoui::theme::ColorRole;

namespace {

// Applied on both sides of the title, so a tab the library sizes itself is at most 12 + 126 + 12 =
// 150 units wide.
constexpr float kTabPadding = 12;
/// A longer title is cut short with an ellipsis, so that one long title leaves room for the other tabs.
constexpr float kTabTitleWidthCap = 126;
/// The strip's buttons are narrower than it is tall, to leave the tabs their room.
constexpr float kButtonWidth = 18;
/// Past the band along a floating palette's edge that resizes it.
constexpr float kButtonInset = 6;

lumoui::scrivet::TextFormat Centred()
{
    lumoui::scrivet::TextFormat format;
    format.alignment = lumoui::scrivet::TextAlignment::kCenter;
    return format;
}

// The button helpers answer an empty rectangle for a button that is not there; the width test
// turns it down before the point is looked at.
bool Hits(const RectF& rect, lumoui::PointF point)
{
    return rect.width > 0 && rect.Contains(point);
}

// Being local to the function, the pointer is constructed on the first call, so it exists for
// every user whatever order static objects elsewhere are initialised in.
std::unique_ptr<PaletteTabArea>& InstalledTabArea()
{
    static std::unique_ptr<PaletteTabArea> area;
    return area;
}

std::u16string Initial(const Widget& palette)
{
    // An untitled palette still gets a character, so its icon button is not left blank.
    return palette.title.empty() ? std::u16string(u"?") : palette.title.substr(0, 1);
}

// Takes the font by value, so scaling it leaves the theme's own font as it was.
lumoui::scrivet::Font Scaled(lumoui::scrivet::Font font, float scale)
{
    font.size *= scale;
    return font;
}

} // namespace

void PaletteTabArea::Install(std::unique_ptr<PaletteTabArea> area)
{
    // The assignment destroys the area installed before, so a pointer obtained from Installed()
    // must not be kept across this call.
    InstalledTabArea() = std::move(area);
}

const PaletteTabArea* PaletteTabArea::Installed()
{
    return InstalledTabArea().get();
}

float PaletteView::Px(float units) const
{
    // The result is not rounded: 18 units at scale 1.25 are 22.5 pixels. Code that needs whole
    // pixels rounds for itself.
    return units * tree_.Scale();
}

lumoui::scrivet::Font PaletteView::TabFont() const
{
    return Scaled(theme_.CompactFontFor(lumoui::theme::FontRole::kSmall), tree_.Scale());
}

// Only moves, never scales, because bounds are already in pixels: with origin_ at (100, 50),
// bounds at (130, 70) land at (30, 20). It relies on a paint entry point having set origin_ for
// the current surface.
RectF PaletteView::Local(const Bounds& bounds) const
{
    return {bounds.left - origin_.x, bounds.top - origin_.y, bounds.width, bounds.height};
}

// Uses the caller's origin rather than origin_, so it can be asked at any time and does not
// disturb the origin of the last paint.
RectF PaletteView::ContentRect(const Widget& palette, lumoui::PointF origin) const
{
    return {palette.bounds.left - origin.x, palette.bounds.top - origin.y, palette.bounds.width, palette.bounds.height};
}

void PaletteView::Paint(Scrivet& target, lumoui::PointF origin) const
{
    // Must come before the first PaintDock: everything below it subtracts this value and would
    // otherwise be placed for the surface painted last. The member is mutable so that painting can
    // stay const.
    origin_ = origin;
    // Edge docks first; floating ones lie above them, the last on top.
    for (const Widget* child : tree_.Root().children)
        if (child->Is(WidgetKind::kDock) && child->location != DockLocation::kFloating && !child->closed)
            PaintDock(target, *child);
    for (const Widget* child : tree_.Root().children)
        if (child->Is(WidgetKind::kDock) && child->location == DockLocation::kFloating
            && tree_.IsEffectivelyVisible(*child))
            PaintDock(target, *child);
}

void PaletteView::PaintDocked(Scrivet& target, lumoui::PointF origin) const
{
    origin_ = origin;
    for (const Widget* child : tree_.Root().children)
        if (child->Is(WidgetKind::kDock) && child->location != DockLocation::kFloating && !child->closed)
            PaintDock(target, *child);
}

void PaletteView::PaintFloatingDock(Scrivet& target, const Widget& dock, lumoui::PointF origin) const
{
    origin_ = origin;
    // The frame comes from the dock's own location, so a dock that is not floating would get an
    // edge rule here instead.
    PaintDock(target, dock);
}

// Draws from back to front: the fill, then the children, and the outer edge last, so that no
// child's fill covers it.
void PaletteView::PaintDock(Scrivet& target, const Widget& dock) const
{
    if (dock.bounds.IsEmpty() || !tree_.IsEffectivelyVisible(dock))
        return;
    const RectF area = Local(dock.bounds);
    target.FillRect(area, theme_.Color(ColorRole::kFill));
    // Moves on only past children that are really drawn, so a line appears between shown
    // neighbours and not before the first. With the middle one of three hidden, there is a single
    // line, at the start of the third.
    const Widget* lastShown = nullptr;
    for (const Widget* child : dock.children) {
        if (child->bounds.IsEmpty() || !tree_.IsEffectivelyVisible(*child))
            continue;
        // A splitter between neighbours in the dock.
        if (lastShown) {
            const RectF at = Local(child->bounds);
            // Every location but top and bottom counts as a side, floating included; there the
            // line is vertical along the child's left edge, otherwise horizontal along its top.
            const bool side = dock.location != DockLocation::kTop && dock.location != DockLocation::kBottom;
            target.DrawRule(side ? RectF{at.x, at.y, 1, at.height} : RectF{at.x, at.y, at.width, 1},
                            theme_.Color(ColorRole::kOutline));
        }
        lastShown = child;
        switch (child->kind) {
        case WidgetKind::kTabPane:
            if (child->mode == TabPaneMode::kIconic)
                PaintIconicPane(target, *child);
            else
                PaintExpandedPane(target, *child);
            break;
        case WidgetKind::kControlBarPane:
            // The pane itself draws nothing; its bars do, each tested for visibility on its own.
            for (const Widget* bar : child->children)
                if (tree_.IsEffectivelyVisible(*bar))
                    PaintBar(target, *bar);
            break;
        default:
            // Any other kind sitting directly in a dock is drawn as a bar.
            PaintBar(target, *child);
            break;
        }
    }
    // The edge that faces the documents, or a frame around a floating palette, as strong against a light page in the
    // light theme as the dark palette is against it in the dark.
    if (dock.location == DockLocation::kFloating) {
        // The frame takes its thickness from the layout code, and the method ends here because a
        // floating dock has no side facing the documents.
        target.FrameRect(area, theme_.Color(ColorRole::kFloatingEdge), 0, Layout::FloatingFrame(tree_.Scale()));
        return;
    }
    // One pixel at any scale, inside the dock's area: a left dock at x 0 and 200 wide gets its
    // line at x 199. The last case serves the bottom dock.
    const RectF edge = dock.location == DockLocation::kLeft    ? RectF{area.x + area.width - 1, area.y, 1, area.height}
                       : dock.location == DockLocation::kRight ? RectF{area.x, area.y, 1, area.height}
                       : dock.location == DockLocation::kTop   ? RectF{area.x, area.y + area.height - 1, area.width, 1}
                                                               : RectF{area.x, area.y, area.width, 1};
    target.DrawRule(edge, theme_.Color(ColorRole::kOutline));
}

void PaletteView::PaintExpandedPane(Scrivet& target, const Widget& pane) const
{

    bool first = true;
    for (const Widget* group : pane.children) {
        if (group->bounds.IsEmpty() || !tree_.IsEffectivelyVisible(*group))
            continue;
        if (!first)
            target.DrawRule({group->bounds.left - origin_.x, group->bounds.top - origin_.y, group->bounds.width, 1},
                            theme_.Color(ColorRole::kOutline));
        first = false;
        PaintTabStrip(target, *group);
    }
}

// The one place that decides where tabs lie: the library's painting, the hit tests and TabOf all
// go through it. The rectangles are on the screen, so painters still have to subtract origin_.
std::vector<std::pair<Widget*, RectF>> PaletteView::Tabs(const Widget& group) const
{
    std::vector<std::pair<Widget*, RectF>> tabs;
    const RectF strip{group.bounds.left, group.bounds.top, group.bounds.width, tree_.TabHeight()};
    const auto font = TabFont();
    const float padding = Px(kTabPadding);
    const PaletteTabArea* area = PaletteTabArea::Installed();
    // A host's tabs end before the buttons, while the library's own may use the whole width of the
    // strip.
    const float room = area ? TabRoom(group) : strip.width;
    float left = strip.x;
    for (Widget* palette : group.children) {
        if (palette->closed)
            continue;
        // Tabs are as wide as their title, up to a cap, and padding, or as the host's tab area makes them, and never
        // wider than what is left of the strip; the host's end before the strip's buttons.
        const auto hosted = area ? area->TabWidth(*palette) : std::nullopt;
        const float title =
            std::min(Px(kTabTitleWidthCap), std::ceil(lumoui::scrivet::MeasureText(palette->title, font).width));
        // At scale 1 in a strip of 200, titles measuring 60 and 150 want 84 and 150 pixels. The
        // first gets 84, the second only the 116 that are left, and a third finds no room and ends
        // the loop.
        const float width = std::min(room - (left - strip.x), hosted ? Px(*hosted) : padding * 2 + title);
        if (width <= 0)
            break;
        tabs.emplace_back(palette, RectF{left, strip.y, width, strip.height});
        left += width;
    }
    return tabs;
}

float PaletteView::TabRoom(const Widget& group) const
{
    // Starts at the strip's right end and moves left to the nearest button. At scale 1, a strip
    // from 0 to 300 with both buttons has collapse at 276 and the menu at 258, so the room is 258.
    // The collapse button counts even while it is not drawn, so tabs keep their width as the mouse
    // comes and goes.
    float right = group.bounds.Right();
    if (const RectF flyout = FlyoutButton(group); flyout.width > 0)
        right = std::min(right, flyout.x);
    // A pane has one collapse button, in the strip of its first shown group. Comparing tops tells
    // whether that is this group; the comparison can be exact because CollapseButton copies the
    // group's top unchanged.
    if (const Widget* pane = group.parent; pane && pane->Is(WidgetKind::kTabPane))
        if (const RectF collapse = CollapseButton(*pane); collapse.width > 0 && collapse.y == group.bounds.top)
            right = std::min(right, collapse.x);
    // In a strip narrower than its buttons their left edge falls before the strip's start; the
    // room is then zero, not negative.
    return std::max(0.f, right - group.bounds.left);
}

void PaletteView::PaintTabStrip(Scrivet& target, const Widget& group) const
{
    const RectF strip{group.bounds.left - origin_.x, group.bounds.top - origin_.y, group.bounds.width,
                      tree_.TabHeight()};
    target.FillRect(strip, theme_.Color(ColorRole::kBackground));
    // An installed area replaces the tabs and the rule under them. The buttons remain the
    // library's and are painted after the host has drawn.
    if (const PaletteTabArea* area = PaletteTabArea::Installed()) {
        PaintHostedTabs(target, *area, group, strip);
        PaintButtons(target, group);
        return;
    }
    const auto font = TabFont();
    const float padding = Px(kTabPadding);
    for (const auto& [palette, onScreen] : Tabs(group)) {
        const bool selected = group.selected == palette;
        // Tabs answers in screen pixels, so each rectangle is moved onto the surface before
        // drawing.
        const RectF tab{onScreen.x - origin_.x, onScreen.y - origin_.y, onScreen.width, onScreen.height};
        if (selected) {
            target.FillRect(tab, theme_.Color(ColorRole::kFill));
            // The selected tab is open into its palette and marked along its top.
            target.FillRect({tab.x, tab.y, tab.width, Px(2)}, theme_.Color(ColorRole::kAccent));
            target.DrawRule({tab.x + tab.width - 1, tab.y, 1, tab.height}, theme_.Color(ColorRole::kOutline));
        }
        target.DrawText(palette->title, {tab.x + padding, tab.y, tab.width - padding * 2, tab.height}, font,
                        theme_.Color(selected ? ColorRole::kText : ColorRole::kDisabledText));
    }
    target.DrawRule({strip.x, strip.y + strip.height - 1, strip.width, 1}, theme_.Color(ColorRole::kOutline));
    PaintButtons(target, group);
}

// The host draws in the library's units, from the strip's top left, and within the strip only, short of its buttons.
void PaletteView::PaintHostedTabs(Scrivet& target, const PaletteTabArea& area, const Widget& group,
                                  const RectF& strip) const
{
    // AnyTabAt searches every shown strip, so a tab found in another group is dropped; only the
    // strip that holds the tab lights it.
    const Widget* hilited = pointer_ ? AnyTabAt(*pointer_) : nullptr;
    if (hilited && hilited->parent != &group)
        hilited = nullptr;
    const float room = TabRoom(group);
    const auto saved = target.Save();
    // The clip is given in surface pixels, so it has to be set before the translation and the
    // scale change what coordinates mean.
    target.ClipToRect({strip.x, strip.y, room, strip.height});
    target.Translate({strip.x, strip.y});
    target.Scale(tree_.Scale());
    // Sizes are divided by the scale to match the target's new unit: at scale 2, a room of 400
    // pixels in a strip 40 high is passed as 200 by 20.
    area.PaintTabs(target, group, {room / tree_.Scale(), strip.height / tree_.Scale()}, hilited);
}

RectF PaletteView::TabOf(const Widget& palette) const
{
    if (!palette.parent || !palette.parent->Is(WidgetKind::kTabGroup))
        return {};
    // Looks the tab up in the whole row, since its position depends on the widths of those before
    // it. A closed palette, or one for which the strip had no room, is not in the row and gives an
    // empty rectangle.
    for (const auto& [tab, onScreen] : Tabs(*palette.parent))
        if (tab == &palette)
            return onScreen;
    return {};
}

std::u16string PaletteView::TipAt(lumoui::PointF point) const
{
    // Only a tab has a tip: over the empty part of a strip the answer is empty, and an installed
    // area is not asked.
    const Widget* palette = AnyTabAt(point);
    const Widget* group = palette ? palette->parent : nullptr;
    if (!group)
        return {};
    // Uses the same coordinates as the host's painting, from the strip's top left in units: 30
    // pixels in at scale 1.5 is passed as 20.
    if (const PaletteTabArea* area = PaletteTabArea::Installed())
        return area->TipText(
            *group, {(point.x - group->bounds.left) / tree_.Scale(), (point.y - group->bounds.top) / tree_.Scale()});
    return palette->title;
}

void PaletteView::PaintButtons(Scrivet& target, const Widget& group) const
{
    const auto& font = theme_.CompactFontFor(lumoui::theme::FontRole::kSmall);
    const auto glyph = [&](const RectF& onScreen, std::u16string_view text) {
        if (onScreen.width <= 0)
            return;
        const RectF local{onScreen.x - origin_.x, onScreen.y - origin_.y, onScreen.width, onScreen.height};
        target.DrawText(text, local, font, theme_.Color(ColorRole::kText), Centred());
    };
    // The menu icon is drawn wherever FlyoutButton has a rectangle, without regard to the pointer.
    PaintMenuIcon(target, FlyoutButton(group));
    // The pane's collapse button shows while the mouse is over the strip that holds it.
    const Widget* pane = group.parent;
    // Kept in screen pixels, unlike the rectangles drawn, because pointer_ is a screen point.
    // Without a pointer the collapse button is not shown.
    const RectF strip{group.bounds.left, group.bounds.top, group.bounds.width, tree_.TabHeight()};
    if (pane && pane->Is(WidgetKind::kTabPane) && pointer_ && strip.Contains(*pointer_))
        if (const RectF button = CollapseButton(*pane); button.width > 0 && button.y == group.bounds.top)
            glyph(button, u"\u00BB");
}

// Three bars, whole pixels thick and apart at any scale, so that they stay sharp and never read as two.
void PaletteView::PaintMenuIcon(Scrivet& target, const RectF& button) const
{
    if (button.width <= 0)
        return;
    const float bar = std::max(1.f, std::round(Px(1)));
    // At least one pixel more than the bar, so a gap always remains. Scale 1 gives bars of 1 every
    // 4 pixels, scale 2 bars of 2 every 7, and scale 0.5 bars of 1 every 2.
    const float pitch = std::max(bar + 1, std::round(Px(3.5f)));
    const float width = std::round(Px(10));
    const float left = std::round(button.x - origin_.x + (button.width - width) / 2);
    // The icon is two pitches and one bar tall, 9 pixels at scale 1; rounding the centred position
    // keeps the bars on whole pixels.
    const float top = std::round(button.y - origin_.y + (button.height - pitch * 2 - bar) / 2);
    for (int i = 0; i < 3; ++i)
        target.FillRect({left, top + pitch * static_cast<float>(i), width, bar}, theme_.Color(ColorRole::kText));
}

// Goes exactly dock, pane, group. Iconic panes are left out because they show icon cells in place
// of tab strips.
std::vector<const Widget*> PaletteView::DockedGroups() const
{
    std::vector<const Widget*> groups;
    for (const Widget* dock : tree_.Root().children) {
        if (!dock->Is(WidgetKind::kDock) || dock->location == DockLocation::kFloating
            || !tree_.IsEffectivelyVisible(*dock))
            continue;
        for (const Widget* pane : dock->children) {
            if (!pane->Is(WidgetKind::kTabPane) || pane->mode == TabPaneMode::kIconic)
                continue;
            for (const Widget* group : pane->children)
                if (!group->bounds.IsEmpty() && tree_.IsEffectivelyVisible(*group))
                    groups.push_back(group);
        }
    }
    return groups;
}

// Leaves floating docks out; AnyTabAt is the same search with them included.
Widget* PaletteView::TabAt(lumoui::PointF point) const
{
    for (const Widget* group : DockedGroups())
        for (const auto& [palette, tab] : Tabs(*group))
            if (tab.Contains(point))
                return palette;
    return nullptr;
}

bool PaletteView::IsOnDockChrome(lumoui::PointF point) const
{
    // The full width of a strip counts, with the empty part after the last tab and the buttons.
    for (const Widget* group : DockedGroups())
        if (RectF{group->bounds.left, group->bounds.top, group->bounds.width, tree_.TabHeight()}.Contains(point))
            return true;
    // An iconic pane counts as a whole, also below its last icon. Floating docks are in neither
    // list, so points on them answer false unless an edge dock lies there too.
    for (const Widget* pane : EdgePanes()) {
        if (pane->mode == TabPaneMode::kIconic
            && RectF{pane->bounds.left, pane->bounds.top, pane->bounds.width, pane->bounds.height}.Contains(point))
            return true;
    }
    return false;
}

std::vector<const Widget*> PaletteView::AllGroups() const
{
    std::vector<const Widget*> groups = DockedGroups();
    for (const Widget* dock : tree_.Root().children) {
        if (!dock->Is(WidgetKind::kDock) || dock->location != DockLocation::kFloating
            || !tree_.IsEffectivelyVisible(*dock))
            continue;
        // Searches a floating dock at any depth, whereas DockedGroups expects each group directly
        // in a pane of the dock.
        for (const Widget* group : tree_.Descendants(*dock))
            if (group->Is(WidgetKind::kTabGroup) && !group->bounds.IsEmpty() && tree_.IsEffectivelyVisible(*group))
                groups.push_back(group);
    }
    return groups;
}

// Holds iconic and expanded panes alike, so callers that care about the mode test it themselves.
std::vector<const Widget*> PaletteView::EdgePanes() const
{
    std::vector<const Widget*> panes;
    for (const Widget* dock : tree_.Root().children) {
        if (!dock->Is(WidgetKind::kDock) || dock->location == DockLocation::kFloating
            || !tree_.IsEffectivelyVisible(*dock))
            continue;
        for (const Widget* pane : dock->children)
            if (pane->Is(WidgetKind::kTabPane) && !pane->bounds.IsEmpty())
                panes.push_back(pane);
    }
    return panes;
}

Widget* PaletteView::AnyTabAt(lumoui::PointF point) const
{
    for (const Widget* group : AllGroups())
        for (const auto& [palette, tab] : Tabs(*group))
            if (tab.Contains(point))
                return palette;
    return nullptr;
}

// Also answers past the last tab, where AnyTabAt gives null.
Widget* PaletteView::StripAt(lumoui::PointF point) const
{
    for (const Widget* group : AllGroups())
        if (RectF{group->bounds.left, group->bounds.top, group->bounds.width, tree_.TabHeight()}.Contains(point))
            return const_cast<Widget*>(group);
    return nullptr;
}

std::vector<std::pair<Widget*, RectF>> PaletteView::IconCells(const Widget& pane) const
{
    // Below the cell of the expand button, one cell for each open palette, as layout places them.
    std::vector<std::pair<Widget*, RectF>> cells;
    const float length = Px(pane.iconicLength);
    // The first square belongs to the expand button that CollapseButton places there. With a
    // length of 36 at scale 1 and the pane's top at 100, the icons start at 136, 172 and so on.
    float top = pane.bounds.top + length;
    for (const Widget* group : pane.children)
        for (Widget* palette : group->children) {
            if (palette->IsHidden())
                continue;
            cells.emplace_back(palette, RectF{pane.bounds.left, top, length, length});
            top += length;
        }
    return cells;
}

RectF PaletteView::CollapseButton(const Widget& pane) const
{
    const Widget* dock = pane.parent;
    if (!dock || !dock->Is(WidgetKind::kDock) || dock->location == DockLocation::kFloating || pane.bounds.IsEmpty())
        return {};
    // Collapsed, the button fills the whole top cell of the column, the one IconCells leaves free.
    if (pane.mode == TabPaneMode::kIconic)
        return {pane.bounds.left, pane.bounds.top, Px(pane.iconicLength), Px(pane.iconicLength)};
    // At the end of the first strip the pane shows.
    for (const Widget* group : pane.children)
        if (!group->bounds.IsEmpty() && tree_.IsEffectivelyVisible(*group)) {
            // Kept off the strip's very end, where a click selects nothing.
            const float width = Px(kButtonWidth);
            // At scale 1, a strip ending at 300 has the button from 276 to 294.
            return {group->bounds.Right() - width - Px(kButtonInset), group->bounds.top, width, tree_.TabHeight()};
        }
    // No group is shown, so there is no strip to put the button in.
    return {};
}

RectF PaletteView::FlyoutButton(const Widget& group) const
{
    if (!group.selected || !group.selected->hasFlyoutMenu || group.bounds.IsEmpty())
        return {};
    const float width = Px(kButtonWidth);
    // Takes the place at the strip's end, or the one just left of the collapse button when this
    // strip holds it: ending at 300, that is 276 to 294 alone and 258 to 276 beside it. TabRoom
    // calls this method, so it must not itself depend on TabRoom or Tabs.
    float right = group.bounds.Right() - Px(kButtonInset);
    if (const Widget* pane = group.parent; pane && pane->Is(WidgetKind::kTabPane))
        if (const RectF collapse = CollapseButton(*pane); collapse.width > 0 && collapse.y == group.bounds.top)
            right = collapse.x;
    return {right - width, group.bounds.top, width, tree_.TabHeight()};
}

Widget* PaletteView::FlyoutButtonAt(lumoui::PointF point) const
{
    for (const Widget* group : AllGroups())
        if (Hits(FlyoutButton(*group), point))
            return const_cast<Widget*>(group);
    return nullptr;
}

// Does not look at pointer_. A point on the button is also on its strip, so the button is drawn
// once the pointer is set there. Gives the pane, not the group.
Widget* PaletteView::CollapseButtonAt(lumoui::PointF point) const
{
    for (const Widget* pane : EdgePanes())
        if (Hits(CollapseButton(*pane), point))
            return const_cast<Widget*>(pane);
    return nullptr;
}

Widget* PaletteView::IconAt(lumoui::PointF point) const
{
    for (const Widget* pane : EdgePanes()) {
        if (pane->mode != TabPaneMode::kIconic)
            continue;
        for (const auto& [palette, cell] : IconCells(*pane))
            if (cell.Contains(point))
                return palette;
    }
    return nullptr;
}

// Works from its own origin and leaves origin_ untouched, so it may be called before or after the
// docks are painted.
void PaletteView::PaintDropZone(Scrivet& target, const Bounds& zone, lumoui::PointF origin) const
{
    if (zone.IsEmpty())
        return;
    const RectF area{zone.left - origin.x, zone.top - origin.y, zone.width, zone.height};
    // A copy of the theme's colour, so making it translucent changes only the fill; the frame
    // keeps the full accent.
    auto fill = theme_.Color(ColorRole::kAccent);
    fill.alpha = 0.25f;
    target.FillRect(area, fill);
    target.FrameRect(area, theme_.Color(ColorRole::kAccent), 0, 2);
}

void PaletteView::PaintIconicPane(Scrivet& target, const Widget& pane) const
{
    const auto font = Scaled(theme_.FontFor(lumoui::theme::FontRole::kBody), tree_.Scale());
    if (const RectF expand = CollapseButton(pane); expand.width > 0)
        target.DrawText(u"\u00AB", Local({expand.x, expand.y, expand.width, expand.height}), font,
                        theme_.Color(ColorRole::kText), Centred());
    // Leaves a gap around each button: a 36 unit cell holds a 28 unit button. IconAt still takes
    // the whole cell, gap included.
    const float inset = Px(4);
    for (const auto& [palette, onScreen] : IconCells(pane)) {
        const RectF cell = Local({onScreen.x, onScreen.y, onScreen.width, onScreen.height});
        const RectF button{cell.x + inset, cell.y + inset, cell.width - inset * 2, cell.height - inset * 2};
        // The button of the palette open beside the pane stays pressed.
        const bool open = pane.flyout == palette;
        target.FillRect(button, theme_.Color(open ? ColorRole::kCheckedFill : ColorRole::kHoverFill), Px(3));
        // The palette's own icon, its rollover one under the mouse; only a palette without one shows its initial.
        const bool over = pointer_ && onScreen.Contains(*pointer_);
        // The rollover icon is optional; without one the normal icon stays under the mouse.
        void* icon = over && palette->icons[1] ? palette->icons[1] : palette->icons[0];
        if (auto* image = static_cast<lumoui::scrivet::ImageInterface*>(icon)) {
            const lumoui::SizeF size = image->GetSize();
            // Shrinks to fit and keeps the proportions, but never enlarges: at scale 1 on a 28
            // pixel button, a 56 by 28 icon is halved to 28 by 14 and a 16 by 16 one stays. The
            // lower bound of 1 keeps an image of size zero from dividing by zero.
            const float fit = std::min(
                {1.0f, button.width / std::max(1.0f, Px(size.width)), button.height / std::max(1.0f, Px(size.height))});
            const float width = Px(size.width) * fit, height = Px(size.height) * fit;
            target.DrawImage(*image, {std::round(button.x + (button.width - width) / 2),
                                      std::round(button.y + (button.height - height) / 2), width, height});
            continue;
        }
        target.DrawText(Initial(*palette), button, font, theme_.Color(ColorRole::kText), Centred());
    }
    // Painted after all the icons, so the open palette lies over them where they meet.
    if (pane.flyout && tree_.IsEffectivelyVisible(*pane.flyout))
        PaintFlyout(target, *pane.flyout);
}

// The title bar is as tall as a tab strip but holds this one title without tabs or buttons; the
// frame comes last so that neither fill covers it.
void PaletteView::PaintFlyout(Scrivet& target, const Widget& palette) const
{
    const RectF area = Local(palette.bounds);
    target.FillRect(area, theme_.Color(ColorRole::kFill));
    const RectF title{area.x, area.y, area.width, tree_.TabHeight()};
    target.FillRect(title, theme_.Color(ColorRole::kBackground));
    const float padding = Px(kTabPadding);
    target.DrawText(palette.title, {title.x + padding, title.y, title.width - padding * 2, title.height}, TabFont(),
                    theme_.Color(ColorRole::kText));
    target.FrameRect(area, theme_.Color(ColorRole::kOutline));
}

void PaletteView::PaintBar(Scrivet& target, const Widget& bar) const
{
    if (bar.bounds.IsEmpty())
        return;
    const RectF area = Local(bar.bounds);
    target.FillRect(area, theme_.Color(ColorRole::kFill));
    // A gripper at the bar's leading end.
    const bool tall = area.height > area.width;
    // Across the top of a tall bar, down the left of a wide or square one. At scale 1, a bar 200
    // by 30 has a grip 2 wide and 18 high, 4 in from the left and 6 from the top.
    const RectF grip = tall ? RectF{area.x + Px(6), area.y + Px(4), area.width - Px(12), Px(2)}
                            : RectF{area.x + Px(4), area.y + Px(6), Px(2), area.height - Px(12)};
    target.FillRect(grip, theme_.Color(ColorRole::kOutline));
}

} // namespace tarn
