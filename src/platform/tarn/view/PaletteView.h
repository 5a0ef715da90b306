#pragma once

// Draws the palette library's tree as the user sees it: docks, tab strips with their titles, collapsed panes as
// columns of icon buttons, control bars and toolbars, splitters between tab groups and floating palettes with a frame.
// It only reads the tree; what a palette shows inside is its host's to draw over the content area.

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/Theme.h"
#include "platform/tarn/tree/Tree.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarn {

class PaletteView {
public:
    PaletteView(const Tree& tree, const lumoui::theme::Theme& theme)
        : tree_(tree)
        , theme_(theme)
    {
    }

    /// Where the mouse is on the screen, for what shows only under it.
    void SetPointer(std::optional<lumoui::PointF> pointer) { pointer_ = pointer; }
    /// Draws every visible widget, `origin` being the screen point at the surface's top left.
    void Paint(lumoui::scrivet::Scrivet& target, lumoui::PointF origin) const;
    /// Draws the edge docks only, which the frame itself shows; floating ones have windows of their own.
    void PaintDocked(lumoui::scrivet::Scrivet& target, lumoui::PointF origin) const;
    /// Draws one floating dock alone, as its own window shows it.
    void PaintFloatingDock(lumoui::scrivet::Scrivet& target, const Widget& dock, lumoui::PointF origin) const;
    /// Where a palette's host draws: its bounds less nothing, on the same surface.
    [[nodiscard]] lumoui::RectF ContentRect(const Widget& palette, lumoui::PointF origin) const;
    /// The palette whose tab lies under `point` on the screen, in a docked tab strip; null for none.
    [[nodiscard]] Widget* TabAt(lumoui::PointF point) const;
    /// The palette whose tab lies under `point`, in any tab strip, docked or floating; null for none.
    [[nodiscard]] Widget* AnyTabAt(lumoui::PointF point) const;
    /// The tip of the palette tab under `point` on the screen: the host's tab area's, or else the palette's title.
    [[nodiscard]] std::u16string TipAt(lumoui::PointF point) const;
    /// The palette's tab on the screen, as its strip draws it; empty when its strip shows no tab for it.
    [[nodiscard]] lumoui::RectF TabOf(const Widget& palette) const;
    /// The tab group, docked or floating, whose tab strip lies under `point`; null for none.
    [[nodiscard]] Widget* StripAt(lumoui::PointF point) const;
    /// The button at the end of a group's strip that opens its palette's menu, on the screen; empty when the selected
    /// palette has no menu.
    [[nodiscard]] lumoui::RectF FlyoutButton(const Widget& group) const;
    /// The button that collapses an edge dock's pane to icons, or expands it again; empty for a pane without one.
    [[nodiscard]] lumoui::RectF CollapseButton(const Widget& pane) const;
    /// The tab group whose menu button, the pane whose collapse button, or the palette whose icon lies at `point`.
    [[nodiscard]] Widget* FlyoutButtonAt(lumoui::PointF point) const;
    [[nodiscard]] Widget* CollapseButtonAt(lumoui::PointF point) const;
    [[nodiscard]] Widget* IconAt(lumoui::PointF point) const;
    /// Marks where a dragged palette would land.
    void PaintDropZone(lumoui::scrivet::Scrivet& target, const Bounds& zone, lumoui::PointF origin) const;
    /// Whether `point` on the screen lies on a dock's own drawing rather than in a palette's content or outside.
    [[nodiscard]] bool IsOnDockChrome(lumoui::PointF point) const;

private:
    void PaintDock(lumoui::scrivet::Scrivet& target, const Widget& dock) const;
    void PaintExpandedPane(lumoui::scrivet::Scrivet& target, const Widget& pane) const;
    void PaintIconicPane(lumoui::scrivet::Scrivet& target, const Widget& pane) const;
    void PaintTabStrip(lumoui::scrivet::Scrivet& target, const Widget& group) const;
    void PaintHostedTabs(lumoui::scrivet::Scrivet& target, const class PaletteTabArea& area, const Widget& group,
                         const lumoui::RectF& strip) const;
    void PaintBar(lumoui::scrivet::Scrivet& target, const Widget& bar) const;
    void PaintFlyout(lumoui::scrivet::Scrivet& target, const Widget& palette) const;
    [[nodiscard]] lumoui::RectF Local(const Bounds& bounds) const;
    /// The view's own metrics, given in units, in the screen's pixels.
    [[nodiscard]] float Px(float units) const;
    [[nodiscard]] lumoui::scrivet::Font TabFont() const;
    /// Each open palette's tab in a group's strip, on the screen, as the strip draws them.
    [[nodiscard]] std::vector<std::pair<Widget*, lumoui::RectF>> Tabs(const Widget& group) const;
    /// How far from its left a group's strip has room for a host's tabs: up to the strip's buttons, in pixels.
    [[nodiscard]] float TabRoom(const Widget& group) const;
    [[nodiscard]] std::vector<const Widget*> DockedGroups() const;
    /// Every shown tab group: docked ones, then floating ones.
    [[nodiscard]] std::vector<const Widget*> AllGroups() const;
    [[nodiscard]] std::vector<const Widget*> EdgePanes() const;
    /// Each open palette's icon in an iconic pane, on the screen.
    [[nodiscard]] std::vector<std::pair<Widget*, lumoui::RectF>> IconCells(const Widget& pane) const;
    void PaintButtons(lumoui::scrivet::Scrivet& target, const Widget& group) const;
    void PaintMenuIcon(lumoui::scrivet::Scrivet& target, const lumoui::RectF& button) const;

    const Tree& tree_;
    const lumoui::theme::Theme& theme_;
    mutable lumoui::PointF origin_;
    std::optional<lumoui::PointF> pointer_;
};

} // namespace tarn
