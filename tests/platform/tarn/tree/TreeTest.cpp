/*
 * Checks the tree's rules on nesting, tab selection, visibility, flyouts, removal and suspended
 * layout, together with the events it reports. Each test builds a tree of its own, mostly as a
 * dock holding a tab pane, a tab group and palettes, acts on it and reads the widgets' fields
 * back. Where the order or number of events matters, a listener records them while the tree works.
 */
#include "platform/tarn/tree/Tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using tarn::DockLocation;
using tarn::TabPaneMode;
using tarn::Tree;
using tarn::TreeEventKind;
using tarn::Widget;
using tarn::WidgetKind;

// The maximum of zero sets no upper limit. The group must be one that takes palettes: Create
// answers null for a parent that cannot hold the kind, and the result is dereferenced here.
Widget& Palette(Tree& tree, Widget& group, float width, float height)
{
    Widget& palette = *tree.Create(WidgetKind::kPalette, group);
    palette.limits = {{50, 40}, {width, height}, {0, 0}};
    return palette;
}

TEST(Tree, RefusesWidgetsThatTheirParentCannotHoldAndMovesIntoItsOwnInside)
{
    Tree tree;
    Widget& dock = *tree.CreateDock(DockLocation::kRight, 3);
    Widget& pane = *tree.Create(WidgetKind::kTabPane, dock);
    Widget& group = *tree.Create(WidgetKind::kTabGroup, pane);

    // Each kind has its place on the way down from dock to pane to group to palette, and a refused
    // widget comes back as null.
    EXPECT_EQ(tree.Create(WidgetKind::kPalette, dock), nullptr);
    EXPECT_EQ(tree.Create(WidgetKind::kTabGroup, group), nullptr);
    EXPECT_EQ(tree.CreateDock(DockLocation::kRight, 3), &dock) << "one dock to an edge";
    // By contrast, each call for a floating dock makes a new one.
    EXPECT_NE(tree.CreateDock(DockLocation::kFloating, 3), tree.CreateDock(DockLocation::kFloating, 3));
    Widget& other = *tree.Create(WidgetKind::kTabPane, dock);
    EXPECT_FALSE(tree.Move(dock, dock));
    EXPECT_FALSE(tree.Move(group, group));
    EXPECT_TRUE(tree.Move(group, other));
    EXPECT_EQ(group.parent, &other);
}

TEST(Tree, ClosingTheSelectedTabSelectsAnOpenOneAndShowReopensTheWayUp)
{
    Tree tree;
    Widget& dock = *tree.CreateDock(DockLocation::kRight, 3);
    Widget& group = *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, dock));
    Widget& first = Palette(tree, group, 200, 300);
    Widget& second = Palette(tree, group, 200, 300);
    ASSERT_EQ(group.selected, &first);
    EXPECT_TRUE(tree.IsEffectivelyVisible(first));
    EXPECT_FALSE(tree.IsEffectivelyVisible(second));
    EXPECT_TRUE(Tree::IsLatentlyVisible(group));

    tree.ChangeIsClosed(first, true);
    EXPECT_EQ(group.selected, &second);
    tree.ChangeIsClosed(dock, true);
    EXPECT_FALSE(tree.IsEffectivelyVisible(second));

    // Two things are closed by now, the palette itself and the dock; Show has to open both and
    // also take the selection back from the second tab.
    tree.Show(first);
    EXPECT_FALSE(dock.closed);
    EXPECT_EQ(group.selected, &first);
    EXPECT_TRUE(tree.IsEffectivelyVisible(first));
}

TEST(Tree, AnIconicPaneShowsOnlyTheFlyoutPaletteBesideIt)
{
    Tree tree;
    tree.PerformLayout({0, 0, 1000, 800});
    Widget& dock = *tree.CreateDock(DockLocation::kRight, 3);
    Widget& pane = *tree.Create(WidgetKind::kTabPane, dock);
    // Set before the palettes are made, so that the layout run by their creation already treats
    // the pane as iconic; the next checks hold without another call to PerformLayout.
    pane.mode = TabPaneMode::kIconic;
    Widget& group = *tree.Create(WidgetKind::kTabGroup, pane);
    Widget& first = Palette(tree, group, 200, 300);
    Widget& second = Palette(tree, group, 200, 300);

    EXPECT_EQ(dock.bounds.width, pane.iconicLength);
    EXPECT_FALSE(tree.IsEffectivelyVisible(first));
    // While the pane is iconic, a palette's bounds are those of its icon; as a flyout they become
    // those of the opened palette.
    EXPECT_EQ(second.bounds.top, first.bounds.top + pane.iconicLength) << "one icon under the other";

    tree.Show(second);
    EXPECT_TRUE(tree.IsEffectivelyVisible(second));
    EXPECT_FALSE(tree.IsEffectivelyVisible(first));
    EXPECT_EQ(second.bounds.Right(), pane.bounds.left) << "a right dock's flyout opens to its left";
    EXPECT_EQ(second.bounds.width, 200);

    // The icons grow with the display's scale; the palette keeps the pixels it asks for.
    tree.SetScale(2);
    tree.PerformLayout();
    // With an iconicLength of 24, say, the dock would go from 24 to 48 wide, while the flyout
    // stays at 200.
    EXPECT_EQ(dock.bounds.width, pane.iconicLength * 2);
    EXPECT_EQ(second.bounds.width, 200);
}

TEST(Tree, MovingTheLastPaletteAwayRemovesItsGroupAndItsFloatingDock)
{
    Tree tree;
    std::vector<Widget*> destroyed;
    tree.SetListener([&](const tarn::TreeEvent& event) {
        if (event.kind == TreeEventKind::kDestroying)
            destroyed.push_back(event.widget);
    });
    Widget& floating = *tree.CreateDock(DockLocation::kFloating, 3);
    Widget& pane = *tree.Create(WidgetKind::kTabPane, floating);
    Widget& group = *tree.Create(WidgetKind::kTabGroup, pane);
    Widget& palette = Palette(tree, group, 200, 300);
    Widget& right = *tree.CreateDock(DockLocation::kRight, 3);
    Widget& target = *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, right));

    ASSERT_TRUE(tree.Move(palette, target));
    // Removal climbs from the emptied group to its pane and dock, so the innermost goes first. The
    // palette is not in the list, since it was moved and lives on in the target.
    EXPECT_EQ(destroyed, (std::vector<Widget*>{&group, &pane, &floating}));
    EXPECT_FALSE(tree.Contains(&floating));
    EXPECT_TRUE(tree.Contains(&right)) << "edge docks stay when emptied";
}

TEST(Tree, DestroyingReportsChildrenFirstAndForgetsTheWholeBranch)
{
    Tree tree;
    std::vector<WidgetKind> order;
    Widget& dock = *tree.CreateDock(DockLocation::kLeft, 3);
    Widget& group = *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, dock));
    Widget& palette = Palette(tree, group, 100, 100);
    tree.SetListener([&](const tarn::TreeEvent& event) {
        if (event.kind == TreeEventKind::kDestroying)
            order.push_back(event.widget->kind);
    });

    tree.Destroy(dock);
    EXPECT_EQ(order,
              (std::vector{WidgetKind::kPalette, WidgetKind::kTabGroup, WidgetKind::kTabPane, WidgetKind::kDock}));
    EXPECT_FALSE(tree.Contains(&palette));
    EXPECT_TRUE(tree.Root().children.empty());
}

// Callers keep handles, which are addresses, past their widgets, as a panel keeps its bar's while a workspace is
// restored. A widget made afterwards must not answer to one of them.
TEST(Tree, AWidgetMadeAfterOthersWereDestroyedNeverTakesTheHandleOfOneThatWent)
{
    Tree tree;
    Widget& left = *tree.CreateDock(DockLocation::kLeft, 3);
    // Kept as plain addresses, to be compared and never followed after Destroy: the dock and four
    // toolbars, five in all.
    std::vector<const void*> gone{&left};
    for (int i = 0; i < 4; ++i) {
        Widget& bar = *tree.CreateDetached(WidgetKind::kToolbar);
        ASSERT_TRUE(tree.Move(bar, left));
        gone.push_back(&bar);
    }
    tree.Destroy(left);

    std::vector<const Widget*> made;
    // Makes 3 docks with 4 panes each, 15 widgets against the 5 destroyed, so that an address
    // given out again has plenty of chances to turn up.
    for (const DockLocation location : {DockLocation::kTop, DockLocation::kLeft, DockLocation::kRight}) {
        Widget& dock = *tree.CreateDock(location, 3);
        made.push_back(&dock);
        for (int i = 0; i < 4; ++i)
            made.push_back(tree.Create(WidgetKind::kControlBarPane, dock));
    }
    for (const void* handle : gone) {
        EXPECT_FALSE(tree.Contains(handle));
        EXPECT_EQ(std::ranges::count(made, handle), 0);
    }
}

TEST(Tree, SuspendedLayoutRunsOnceWhenTheLastSuspensionEnds)
{
    Tree tree;
    int layouts = 0;
    tree.SetListener([&](const tarn::TreeEvent& event) { layouts += event.kind == TreeEventKind::kLayoutCompleted; });
    tree.SuspendLayout();
    tree.SuspendLayout();
    Widget& dock = *tree.CreateDock(DockLocation::kLeft, 3);
    // The frame given during the suspension is kept: the dock has no height until the last resume,
    // then takes the full 600 from it.
    tree.PerformLayout({0, 0, 800, 600});
    tree.ResumeLayout();
    // Suspensions nest: after two of them, the first resume sets off no layout yet.
    EXPECT_TRUE(tree.IsLayoutSuspended());
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(dock.bounds.height, 0);

    tree.ResumeLayout();
    EXPECT_FALSE(tree.IsLayoutSuspended());
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(dock.bounds.height, 600);
    tree.ResumeLayout(); // an unmatched resume is harmless
    EXPECT_EQ(layouts, 1);
}

TEST(Tree, ReportsVisibilityChangesOnlyWhenTheyHappen)
{
    Tree tree;
    std::vector<std::pair<Widget*, bool>> seen;
    Widget& dock = *tree.CreateDock(DockLocation::kLeft, 3);
    Widget& group = *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, dock));
    Widget& palette = Palette(tree, group, 100, 100);
    tree.SetListener([&](const tarn::TreeEvent& event) {
        // The listener asks the tree from inside the event, so the new state must already hold
        // when the event is sent.
        if (event.kind == TreeEventKind::kVisibilityChanged && event.widget == &palette)
            seen.emplace_back(event.widget, tree.IsEffectivelyVisible(palette));
    });
    tree.ChangeIsClosed(dock, true);
    // The dock is already closed, so this must add nothing to the list.
    tree.ChangeIsClosed(dock, true);
    tree.ChangeIsClosed(dock, false);
    EXPECT_EQ(seen, (std::vector<std::pair<Widget*, bool>>{{&palette, false}, {&palette, true}}));
}

// Moving the selected tab out of its group brings an open tab to the front, never a closed one.
TEST(Tree, MovingTheSelectedTabAwaySelectsAnOpenTabRatherThanAClosedOne)
{
    Tree tree;
    tree.PerformLayout({0, 0, 1000, 800});
    Widget& pane = *tree.Create(WidgetKind::kTabPane, *tree.CreateDock(DockLocation::kRight, 3));
    Widget& group = *tree.Create(WidgetKind::kTabGroup, pane);
    // The closed tab stands first and right before the moved one, so taking either the first tab
    // or the previous neighbour would choose wrongly.
    Widget& closed = *tree.Create(WidgetKind::kPalette, group);
    Widget& moved = *tree.Create(WidgetKind::kPalette, group);
    Widget& open = *tree.Create(WidgetKind::kPalette, group);
    tree.ChangeIsClosed(closed, true);
    tree.Select(moved);

    ASSERT_TRUE(tree.Move(moved, *tree.Create(WidgetKind::kTabGroup, pane)));
    EXPECT_EQ(group.selected, &open);
    EXPECT_TRUE(tree.IsEffectivelyVisible(open));
}

} // namespace
