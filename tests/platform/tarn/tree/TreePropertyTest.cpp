/*
 * Puts a dock tree through long runs of random operations and mouse drags, and checks after each
 * step that the palettes on show keep their size limits and do not overlap within a dock.
 * RandomSession owns the tree, a view of it, the palettes and the random numbers; the free
 * functions judge what it exposes. Each run starts from its own seed and ends by showing every
 * palette in turn, to check that none was lost or left without room.
 */
#include "platform/lumo/theme/Theme.h"
#include "platform/tarn/drag/DockDrag.h"
#include "platform/tarn/tree/Tree.h"
#include "platform/tarn/view/PaletteView.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

using tarn::DockLocation;
using tarn::TabPaneMode;
using tarn::Tree;
using tarn::Widget;
using tarn::WidgetKind;

bool SameDock(const Widget& one, const Widget& other)
{
    return Tree::Enclosing(one, WidgetKind::kDock) == Tree::Enclosing(other, WidgetKind::kDock);
}

// Drives a tree through random dock, float, close and resize operations, as a user dragging palettes around would.
class RandomSession {
public:
    explicit RandomSession(unsigned seed)
        : random_(seed)
    {
        tree_.PerformLayout({0, 0, 1400, 900});
        // RandomEdgePane takes the first child of either edge dock, so both need a pane before the
        // first palette is made.
        for (DockLocation edge : {DockLocation::kLeft, DockLocation::kRight})
            tree_.Create(WidgetKind::kTabPane, *tree_.CreateDock(edge, 3));
        for (int i = 0; i < 8; ++i) {
            Widget& palette = *tree_.Create(WidgetKind::kPalette, NewGroupIn(RandomEdgePane()));
            palette.limits = RandomLimits();
            // The addresses stay good for the whole session because no step destroys a palette:
            // steps close or move them.
            palettes_.push_back(&palette);
        }
        tree_.PerformLayout();
    }

    void Step()
    {
        switch (Pick(6)) {
        case 0:
            tree_.Move(RandomPalette(), Pick(2) ? NewGroupIn(RandomEdgePane()) : RandomGroup());
            return;
        case 1: {
            Widget& dock = *tree_.CreateDock(DockLocation::kFloating, 3);
            tree_.Move(RandomPalette(), NewGroupIn(*tree_.Create(WidgetKind::kTabPane, dock)));
            return;
        }
        case 2:
            tree_.ChangeIsClosed(RandomContainerOrPalette(), Pick(2) == 0);
            return;
        case 3:
            RandomPalette().limits = RandomLimits();
            tree_.PerformLayout();
            return;
        case 4:
            tree_.PerformLayout({0, 0, static_cast<float>(300 + Pick(1500)), static_cast<float>(200 + Pick(1000))});
            return;
        default: {
            Widget& pane = RandomEdgePane();
            pane.mode = pane.mode == TabPaneMode::kIconic ? TabPaneMode::kExpanded : TabPaneMode::kIconic;
            // A flyout belongs to the iconic mode, so none is carried over into the new mode
            // before layout runs.
            pane.flyout = nullptr;
            tree_.PerformLayout();
            return;
        }
        }
    }

    /// Drags a random palette's tab to a random place, or a random splitter up or down, with a few moves between, and
    /// drops it or cancels. Answers whether a cancelled drag left every widget where it was.
    bool DragStep()
    {
        tarn::DockDrag drag(tree_, view_, {});
        if (!(Pick(3) == 0 ? PressSplitter(drag) : PressTab(drag)))
            return true;
        // What the press did (a tab selected) stays; what the moves do goes with a cancel.
        const auto before = Places();
        const tarn::Point to{static_cast<float>(Pick(1600) - 100), static_cast<float>(Pick(1100) - 100)};
        // The moves run from the origin towards the target and not from the press: for a target of
        // {300, 600} they go to {100, 200}, {200, 400} and {300, 600}.
        for (int step = 1; step <= 3; ++step)
            drag.Move({to.x * static_cast<float>(step) / 3, to.y * static_cast<float>(step) / 3});
        if (Pick(4) == 0) {
            drag.Cancel();
            // The maps compare addresses, parents and bounds, so a widget that the drag added or
            // removed and the cancel did not put back counts as a difference too.
            return Places() == before;
        }
        drag.Release(to);
        return true;
    }

    /// The palettes that layout placed in a dock and the user sees; a flyout floats over its dock by design.
    std::vector<Widget*> DockedAndShown()
    {
        std::vector<Widget*> shown;
        for (Widget* palette : palettes_) {
            const Widget* pane = Tree::Enclosing(*palette, WidgetKind::kTabPane);
            // Palettes in floating docks count as well; only the pane's flyout is left out.
            if (tree_.IsEffectivelyVisible(*palette) && pane->flyout != palette)
                shown.push_back(palette);
        }
        return shown;
    }

    Tree& tree() { return tree_; }
    const std::vector<Widget*>& palettes() const { return palettes_; }

private:
    bool PressTab(tarn::DockDrag& drag)
    {
        Widget& palette = RandomPalette();
        // Show reopens a closed palette and any closed container above it, so that there is a tab
        // to look for.
        tree_.Show(palette);
        const Widget* group = palette.parent;
        if (group->bounds.IsEmpty())
            return false;
        const float y = group->bounds.top + tree_.TabHeight() / 2;
        for (float x = group->bounds.left; x < group->bounds.Right(); x += 2)
            if (view_.AnyTabAt({x, y}) == &palette)
                return drag.Press({x, y});
        return false;
    }

    bool PressSplitter(tarn::DockDrag& drag)
    {
        // A splitter runs along the top edge of a group, so the first group of a pane has none to
        // press.
        std::vector<const Widget*> below;
        for (const Widget* widget : tree_.Descendants(tree_.Root()))
            if (widget->Is(WidgetKind::kTabGroup) && widget->parent->children.front() != widget
                && !widget->bounds.IsEmpty() && tree_.IsEffectivelyVisible(*widget))
                below.push_back(widget);
        // Pick needs a count of at least 1: with 0 its range would run from 0 to -1.
        if (below.empty())
            return false;
        const Widget& group = *below[Pick(static_cast<int>(below.size()))];
        return drag.Press({group.bounds.left + group.bounds.width / 2, group.bounds.top});
    }

    std::map<const Widget*, std::pair<const Widget*, tarn::Bounds>> Places() const
    {
        std::map<const Widget*, std::pair<const Widget*, tarn::Bounds>> places;
        for (const Widget* widget : tree_.Descendants(tree_.Root()))
            places[widget] = {widget->parent, widget->bounds};
        return places;
    }

    // The distribution's results may differ between standard libraries, so a seed is best replayed
    // with the one that failed.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    tarn::SizeLimits RandomLimits()
    {
        // Preferred sizes may fall below the minimum or above the maximum, such as 20 against a
        // minimum of 139, and layout has to settle that. A maximum of zero means none; any other
        // starts at the minimum, so the two never contradict each other.
        const tarn::Size minimum{static_cast<float>(40 + Pick(100)), static_cast<float>(40 + Pick(100))};
        const tarn::Size preferred{static_cast<float>(20 + Pick(400)), static_cast<float>(20 + Pick(500))};
        const tarn::Size maximum =
            Pick(2) ? tarn::Size{} : tarn::Size{minimum.width + Pick(300), minimum.height + Pick(300)};
        return {minimum, preferred, maximum};
    }

    Widget& RandomPalette() { return *palettes_[Pick(static_cast<int>(palettes_.size()))]; }
    Widget& RandomEdgePane()
    {
        // Both docks are taken to exist and to have a pane at all times; edge docks stay even when
        // emptied.
        Widget& dock = *tree_.FindDock(Pick(2) ? DockLocation::kLeft : DockLocation::kRight);
        return *dock.children.front();
    }
    Widget& NewGroupIn(Widget& pane) { return *tree_.Create(WidgetKind::kTabGroup, pane); }
    Widget& RandomGroup()
    {
        std::vector<Widget*> groups;
        for (Widget* widget : tree_.Descendants(tree_.Root()))
            if (widget->Is(WidgetKind::kTabGroup))
                groups.push_back(widget);
        return *groups[Pick(static_cast<int>(groups.size()))];
    }
    Widget& RandomContainerOrPalette()
    {
        Widget& palette = RandomPalette();
        Widget* chosen = &palette;
        // Climbs 0 to 3 levels: palette, group, pane, dock. The loop stops at a child of the root,
        // so the root itself is never closed.
        for (int up = Pick(4); up > 0 && chosen->parent->parent; --up)
            chosen = chosen->parent;
        return *chosen;
    }

    std::mt19937 random_;
    Tree tree_;
    // Built from tree_, so it must stay declared after it.
    tarn::PaletteView view_{tree_, lumoui::theme::Theme::Dark()};
    std::vector<Widget*> palettes_;
};

/// Every docked palette on show keeps within its limits, and none overlaps another in the same dock.
void ExpectDocksHold(RandomSession& session)
{
    // ASSERT only leaves the function it stands in, so the tests call these helpers through
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    const std::vector<Widget*> shown = session.DockedAndShown();
    for (const Widget* palette : shown) {
        const tarn::Size size{palette->bounds.width, palette->bounds.height};
        ASSERT_TRUE(palette->limits.Holds(size))
            << size.width << " x " << size.height << " breaks the limits of palette " << palette;
        for (const Widget* other : shown)
            ASSERT_TRUE(palette == other || !SameDock(*palette, *other) || !palette->bounds.Overlaps(other->bounds))
                << "palettes " << palette << " and " << other << " overlap";
    }
}

/// Every palette is still in the tree and, once shown, is visible with room of its own.
void ExpectAllCanBeShown(RandomSession& session, unsigned seed)
{
    for (Widget* palette : session.palettes()) {
        ASSERT_TRUE(session.tree().Contains(palette));
        // Each palette is checked right after its own Show, because showing the next may put
        // another tab in front of it.
        session.tree().Show(*palette);
        ASSERT_TRUE(session.tree().IsEffectivelyVisible(*palette)) << "seed " << seed;
        ASSERT_FALSE(palette->bounds.IsEmpty()) << "seed " << seed;
    }
}

TEST(TreeProperty, AfterRandomDockFloatCloseAndResizeNoDockedPalettesOverlapLimitsHoldAndAllCanBeShown)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        RandomSession session(seed);
        for (int step = 0; step < 60; ++step) {
            session.Step();
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            ASSERT_NO_FATAL_FAILURE(ExpectDocksHold(session));
        }
        ASSERT_NO_FATAL_FAILURE(ExpectAllCanBeShown(session, seed));
    }
}

// The same, with the mouse dragging tabs and splitters between the steps, as a user rearranging the docks would.
TEST(TreeProperty, AfterRandomDragsAsWellNoDockedPalettesOverlapLimitsHoldCancelsRestoreAndAllCanBeShown)
{
    for (unsigned seed = 1; seed <= 100; ++seed) {
        RandomSession session(seed);
        for (int step = 0; step < 60; ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            // Odd steps do an ordinary operation before the drag, so a session has 30 of them and
            // 60 drags.
            if (step % 2)
                session.Step();
            ASSERT_TRUE(session.DragStep()) << "a cancelled drag moved something";
            ASSERT_NO_FATAL_FAILURE(ExpectDocksHold(session));
        }
        ASSERT_NO_FATAL_FAILURE(ExpectAllCanBeShown(session, seed));
    }
}

} // namespace
