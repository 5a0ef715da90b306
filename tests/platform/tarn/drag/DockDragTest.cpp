/*
 * Drives the docking gestures with made-up mouse points and checks what they leave in the tree:
 * parents, bounds, selection and floating docks. A gesture is a Press, some Moves, then a Release
 * or a Cancel; DragPalette runs one in a single call, and a last argument of false leaves it
 * active so that a test can move on, cancel it or destroy a widget under it. Points are mostly
 * taken from current bounds, because a finished gesture may shift tabs and edges. Host callbacks
 * are replaced per test to answer the drag's questions or record what it asked.
 */
#include "DockFixture.h"

#include "platform/tarn/tree/Layout.h"

#include <map>
#include <optional>

namespace {

using tarn::Bounds;
using tarn::DockLocation;
using tarn::Point;
using tarn::TabPaneMode;
using tarn::Tree;
using tarn::Widget;
using tarn::WidgetKind;

using DockDragTest = DockFixture;

/// Every widget's place and parent, to tell that nothing changed.
std::map<const Widget*, std::pair<const Widget*, Bounds>> Snapshot(const Tree& tree)
{
    // Keyed by address, so two snapshots are equal only when the tree holds the same widgets with
    // the same parents and bounds. A floating dock left over from a cancelled drag would show as
    // an extra entry. Selection and pane mode are not compared.
    std::map<const Widget*, std::pair<const Widget*, Bounds>> state;
    for (const Widget* widget : tree.Descendants(tree.Root()))
        state[widget] = {widget->parent, widget->bounds};
    return state;
}

TEST_F(DockDragTest, ATabDraggedOntoTheDocumentsTearsItsPaletteOffIntoAFloatingPalette)
{
    const Point from = TabOf(*pages);
    DragPalette(from, {400, 300});

    const auto docks = FloatingDocks();
    ASSERT_EQ(docks.size(), 1u);
    EXPECT_EQ(Tree::Enclosing(*pages, WidgetKind::kDock), docks[0]);
    EXPECT_TRUE(tree.IsEffectivelyVisible(*pages));
    EXPECT_TRUE(docks[0]->bounds.Contains({400, 300})) << "the palette opens under the mouse";
    EXPECT_EQ(upper->selected, links) << "the group it left shows its other tab";
    EXPECT_FALSE(Drag().IsActive());
}

// Torn off a dock whose height it had, a palette floats at the height its content asks for; so does one taken off a
// floating palette of several, while one alone in its floating palette moves with it as it is.
TEST_F(DockDragTest, APaletteTakenOutOfAGroupFloatsAtTheHeightItsContentAsksFor)
{
    // Far from the 150 the host answers below, so the checks can tell the content's height from
    // the docked one.
    pages->limits.preferred.height = 600;
    std::vector<Widget*> asked;
    host.wantedHeight = [&](Widget& palette) {
        asked.push_back(&palette);
        return std::optional<float>(&palette == pages ? 150 : 180);
    };
    drag.reset();
    DragPalette(TabOf(*pages), {400, 300});
    Widget* floating = FloatingDocks().at(0);
    // The host's answer is for the panel alone; the floating dock adds the tab strip and its frame
    // on top of those 150.
    EXPECT_EQ(floating->bounds.height, 150 + tree.TabHeight() + tarn::Layout::FloatingFrame(1));
    EXPECT_EQ(pages->bounds.height, 150);

    // Joins links to the floating group, so that the next drag takes one palette of two off a
    // floating dock. The layout gives its tab a place before it is grabbed.
    tree.Move(*links, *pages->parent);
    tree.PerformLayout();
    DragPalette(TabOf(*links), {600, 200});
    ASSERT_EQ(FloatingDocks().size(), 2u);
    EXPECT_EQ(links->bounds.height, 180);
    EXPECT_EQ(pages->bounds.height, 150) << "the palette it left keeps its height";

    const Bounds was = floating->bounds;
    // pages is alone in its dock again, so this drag moves the whole dock by 30 and 40 and must
    // add no third entry to asked.
    DragPalette(TabOf(*pages), {TabOf(*pages).x + 30, TabOf(*pages).y + 40});
    EXPECT_EQ(floating->bounds.height, was.height);
    EXPECT_EQ(asked, (std::vector<Widget*>{pages, links})) << "a palette alone in its window is not asked";
}

TEST_F(DockDragTest, APaletteDroppedAtAnEdgeOrOnAGroupDocksThere)
{
    // Two units inside the frame counts as its left edge.
    DragPalette(TabOf(*pages), {tree.Frame().left + 2, 300});
    Widget* left = tree.FindDock(DockLocation::kLeft);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(Tree::Enclosing(*pages, WidgetKind::kDock), left);
    EXPECT_TRUE(tree.IsEffectivelyVisible(*pages));
    EXPECT_EQ(left->bounds.left, tree.Frame().left);

    // 60 below the group's top lands in the part that takes a palette in as a tab. Nearer a
    // group's bottom, the same drop makes a new group.
    DragPalette(TabOf(*links), {lower->bounds.left + 30, lower->bounds.top + 60});
    EXPECT_EQ(links->parent, lower);
    EXPECT_EQ(lower->selected, links) << "what was dropped is in front";
    EXPECT_FALSE(tree.Contains(upper)) << "the emptied group goes";
}

TEST_F(DockDragTest, AFloatingPaletteMovesWithTheMouseAndDocksIntoAGroup)
{
    DragPalette(TabOf(*pages), {400, 300});
    Widget* floating = FloatingDocks().at(0);
    const Bounds was = floating->bounds;

    // The button stays down, so the two checks below see the dock moving during the drag and not
    // only after it.
    DragPalette(TabOf(*pages), {TabOf(*pages).x + 50, TabOf(*pages).y + 20}, false);
    EXPECT_EQ(floating->bounds.left, was.left + 50) << "its window follows the mouse";
    EXPECT_EQ(floating->bounds.top, was.top + 20);
    const Point onto{lower->bounds.left + 30, lower->bounds.top + 60};
    Drag().Move(onto);
    // The target is already known from the Move, before anything is docked; the Release then acts
    // on it.
    EXPECT_EQ(Drag().Zone().group, lower);
    Drag().Release(onto);

    EXPECT_EQ(pages->parent, lower);
    EXPECT_TRUE(FloatingDocks().empty()) << "the floating palette it leaves goes";
}

TEST_F(DockDragTest, AFloatingPaletteLetGoBelowAShortGroupStaysWhollyWithinTheFrame)
{
    // Groups that may not grow leave the dock empty below them, where nothing docks.
    for (Widget* palette : {pages, links, swatches})
        palette->limits.maximum = {0, 120};
    tree.PerformLayout();
    ASSERT_LT(lower->bounds.Bottom(), 500);
    DragPalette(TabOf(*pages), {400, 300});
    Widget* floating = FloatingDocks().at(0);
    const float height = floating->bounds.height;
    ASSERT_GT(height, 100);

    const Point grabbed = TabOf(*pages);
    const float left = floating->bounds.left;
    // Within the right dock's column but below its last group, which the assertion above puts
    // higher than 500.
    const Point below{right->bounds.left + 40, 660};
    DragPalette(grabbed, below);
    EXPECT_EQ(FloatingDocks(), std::vector{floating}) << "it still floats";
    EXPECT_EQ(floating->bounds.Bottom(), tree.Frame().Bottom()) << "risen to end at the frame's bottom";
    EXPECT_EQ(floating->bounds.height, height);
    // The dock keeps its distance from the mouse: grabbed 20 in from its left edge, it ends with
    // that edge 20 left of the mouse. Only its height above the bottom is corrected.
    EXPECT_EQ(floating->bounds.left, below.x - (grabbed.x - left)) << "across, it stays where the mouse took it";
}

TEST_F(DockDragTest, EscapePutsEverythingBack)
{
    // Floating swatches first gives the loop both cases: pages is torn off a docked group, while
    // swatches moves with a dock that already floats.
    DragPalette(TabOf(*swatches), {400, 300});
    Widget* floating = FloatingDocks().at(0);
    // Taken after swatches floats, so a cancel must return to this state and not to the fixture's
    // first layout.
    const auto before = Snapshot(tree);

    // Tearing a docked tab off, and moving a floating palette about, over each kind of zone.
    for (const Point over :
         {Point{500, 400}, Point{tree.Frame().left + 2, 200}, Point{upper->bounds.left + 30, upper->bounds.top + 60}}) {
        // The loop's points were worked out once, before the first drag. They still fit in later
        // rounds because each Cancel puts the bounds back.
        DragPalette(TabOf(*pages), over, false);
        EXPECT_TRUE(Drag().IsActive());
        EXPECT_TRUE(Drag().Cancel());
        EXPECT_EQ(Snapshot(tree), before);

        DragPalette(TabOf(*swatches), over, false);
        ASSERT_TRUE(Drag().Cancel());
        EXPECT_EQ(Snapshot(tree), before) << "the floating palette goes back to where it was";
    }
    EXPECT_EQ(FloatingDocks(), std::vector<Widget*>{floating});
    EXPECT_TRUE(Drag().Zone().highlight.IsEmpty());
    EXPECT_FALSE(Drag().Cancel()) << "nothing left to cancel";
}

TEST_F(DockDragTest, APressOnATabSelectsItAndASmallMoveDragsNothing)
{
    std::vector<Widget*> shown;
    host.willShow = [&](Widget& palette) { shown.push_back(&palette); };
    const Point at = TabOf(*links);
    ASSERT_TRUE(Drag().Press(at));
    // Selection happens on the press itself, without waiting for the release.
    EXPECT_EQ(upper->selected, links);
    EXPECT_EQ(shown, std::vector<Widget*>{links}) << "the host makes a panel it put off";
    // Two units across and one down is too little to start a drag, so Move reports false, yet the
    // Release still belongs to the press and reports true.
    EXPECT_FALSE(Drag().Move({at.x + 2, at.y + 1}));
    EXPECT_TRUE(Drag().Release({at.x + 2, at.y + 1}));
    EXPECT_EQ(links->parent, upper);
    EXPECT_TRUE(FloatingDocks().empty());
    EXPECT_FALSE(Drag().Press({400, 300})) << "the documents are not the docks'";
}

TEST_F(DockDragTest, ASplitterResizesOnlyItsNeighboursAndOnlyWithinTheirLimits)
{
    // The order is minimum, preferred, maximum. A 0 in the maximum leaves that direction
    // unlimited, here the width.
    swatches->limits = {{150, 120}, {240, 250}, {0, 400}};
    const float total = upper->bounds.height + lower->bounds.height;
    const Bounds paneWas = pane->bounds;
    const Point splitter{lower->bounds.left + 60, lower->bounds.top};

    ASSERT_TRUE(Drag().Press(splitter));
    EXPECT_EQ(Drag().CurrentGesture(), tarn::DockDrag::Gesture::kSplitter);
    Drag().Move({splitter.x, splitter.y + 40});
    EXPECT_FLOAT_EQ(upper->bounds.height, total - lower->bounds.height);
    // The press was exactly on the lower group's top, so the edge lands on the mouse with no
    // offset.
    EXPECT_FLOAT_EQ(lower->bounds.top, splitter.y + 40);
    EXPECT_EQ(pane->bounds, paneWas) << "the dock keeps its size";
    // The damage must cover the strip the edge swept over; 20 down is the middle of the 40 it
    // moved.
    const Bounds damage = Drag().TakeDamage();
    EXPECT_TRUE(damage.Contains({splitter.x, splitter.y + 20}));
    EXPECT_LE(damage.height, pane->bounds.height);

    // Far down: the lower group keeps its minimum; far up: the upper keeps its own and the lower its maximum.
    Drag().Move({splitter.x, 5000});
    // Limits are for the panel, so the group's own height is the limit plus the tab strip: 120
    // plus the strip here, 400 plus the strip below.
    EXPECT_FLOAT_EQ(lower->bounds.height, tree.TabHeight() + 120);
    Drag().Move({splitter.x, -5000});
    EXPECT_FLOAT_EQ(lower->bounds.height, tree.TabHeight() + 400);
    EXPECT_FLOAT_EQ(upper->bounds.height + lower->bounds.height, total);
    Drag().Release({splitter.x, -5000});

    // A whole layout later keeps what the splitter did.
    const float kept = lower->bounds.height;
    tree.PerformLayout();
    EXPECT_FLOAT_EQ(lower->bounds.height, kept);
}

TEST_F(DockDragTest, EscapeOnASplitterGivesBothGroupsTheirHeightsBack)
{
    const Bounds upperWas = upper->bounds, lowerWas = lower->bounds;
    const Point splitter{lower->bounds.left + 60, lower->bounds.top};
    ASSERT_TRUE(Drag().Press(splitter));
    Drag().Move({splitter.x, splitter.y + 70});
    // Guards the test itself: had the move changed nothing, the checks after the cancel would pass
    // for no reason.
    ASSERT_NE(lower->bounds, lowerWas);
    EXPECT_TRUE(Drag().Cancel());
    EXPECT_EQ(upper->bounds, upperWas);
    EXPECT_EQ(lower->bounds, lowerWas);
    // Restoring the bounds alone would not do. A layout works them out again, so whatever sizes it
    // starts from must be back as well.
    tree.PerformLayout();
    EXPECT_EQ(lower->bounds, lowerWas);
}

TEST_F(DockDragTest, AFloatingPaletteResizedByItsEdgeTakesTheSizeItsPanelAllows)
{
    DragPalette(TabOf(*pages), {400, 300});
    Widget& floating = *FloatingDocks().at(0);
    // At most 500 wide, with no limit on height.
    pages->limits.maximum = {500, 0};
    std::vector<tarn::Size> asked;
    // The panel grows in steps of 50 only.
    host.normalizeSize = [&](Widget& palette, tarn::Size size, bool) {
        EXPECT_EQ(&palette, pages);
        asked.push_back(size);
        // Snaps to the nearest 50: a width of 277 is 5.54 steps and becomes 300, while 270 is 5.4
        // steps and becomes 250.
        return tarn::Size{std::round(size.width / 50) * 50, std::round(size.height / 50) * 50};
    };
    drag.reset();
    const Bounds was = floating.bounds;
    // Two units in from both edges grabs the corner, so that width and height change together.
    const Point corner{was.Right() - 2, was.Bottom() - 2};
    ASSERT_TRUE(Drag().Press(corner));
    EXPECT_EQ(Drag().CurrentGesture(), tarn::DockDrag::Gesture::kResizing);
    Drag().Move({corner.x + 37, corner.y + 61});
    ASSERT_FALSE(asked.empty());
    // The host is given the raw size under the mouse, before any snapping.
    EXPECT_EQ(asked.back().width, was.width + 37);
    EXPECT_EQ(floating.bounds.width, std::round((was.width + 37) / 50) * 50);
    // The tab strip is taken off before the height is snapped and added back after, so the panel's
    // height is a multiple of 50 and the dock's need not be.
    EXPECT_EQ(floating.bounds.height - tree.TabHeight(), std::round((was.height - tree.TabHeight() + 61) / 50) * 50);
    EXPECT_EQ(floating.bounds.left, was.left) << "resizing by the right and bottom edges keeps the corner";

    Drag().Move({corner.x + 900, corner.y});
    EXPECT_EQ(floating.bounds.width, 500) << "never past the panel's own limits";
    Drag().Move({corner.x - 900, corner.y});
    // Both 500 and 150 are multiples of 50, so the snapping leaves these limits as they are.
    EXPECT_EQ(floating.bounds.width, 150);
    EXPECT_TRUE(Drag().Cancel());
    EXPECT_EQ(floating.bounds, was);
}

TEST_F(DockDragTest, TheCollapseButtonTurnsAPaneToIconsAndBackAndAnIconShowsItsPalette)
{
    const lumoui::RectF collapse = view.CollapseButton(*pane);
    ASSERT_GT(collapse.width, 0);
    ASSERT_TRUE(Drag().Press({collapse.Center().x, collapse.Center().y}));
    Drag().Release({collapse.Center().x, collapse.Center().y});
    EXPECT_EQ(pane->mode, TabPaneMode::kIconic);
    // The whole column shrinks with the pane, not just the pane inside it.
    EXPECT_EQ(right->bounds.width, pane->iconicLength);
    EXPECT_FALSE(tree.IsEffectivelyVisible(*pages));

    // Walks down the pane one unit at a time, 10 in from its left, to the first point that belongs
    // to the palette's icon, and returns a point 5 lower, clear of the icon's edge. ADD_FAILURE
    // does not leave the lambda, so a point must still be returned when there is no icon.
    const auto icon = [&](const Widget& palette) {
        for (float y = pane->bounds.top; y < pane->bounds.Bottom(); ++y)
            if (view.IconAt({pane->bounds.left + 10, y}) == &palette)
                return Point{pane->bounds.left + 10, y + 5};
        ADD_FAILURE() << "no icon";
        return Point{};
    };
    // A click on an icon shows that palette beside the pane; a second click puts it away.
    const Point links_icon = icon(*links);
    ASSERT_TRUE(Drag().Press(links_icon));
    EXPECT_TRUE(tree.IsEffectivelyVisible(*links));
    EXPECT_EQ(pane->flyout, links);
    // The pane sits at the frame's right, so the palette opens on its left, edge to edge.
    EXPECT_EQ(links->bounds.Right(), pane->bounds.left);
    Drag().Release(links_icon);
    ASSERT_TRUE(Drag().Press(links_icon));
    EXPECT_FALSE(tree.IsEffectivelyVisible(*links));

    // Asked for again, because the button's place depends on the pane's bounds, which changed when
    // it turned to icons.
    const lumoui::RectF expand = view.CollapseButton(*pane);
    ASSERT_TRUE(Drag().Press({expand.Center().x, expand.Center().y}));
    EXPECT_EQ(pane->mode, TabPaneMode::kExpanded);
    EXPECT_TRUE(tree.IsEffectivelyVisible(*links)) << "the pane shows its groups' tabs again";
    EXPECT_GT(right->bounds.width, pane->iconicLength);
}

TEST_F(DockDragTest, TheMenuButtonOpensTheShownPalettesMenuUnderIt)
{
    // An empty rectangle is how the view says that there is no button.
    EXPECT_EQ(view.FlyoutButton(*upper).width, 0) << "a palette without a menu has no button";
    links->hasFlyoutMenu = true;
    // The button belongs to the palette in front, so links must be selected before upper has one.
    tree.Select(*links);
    std::vector<std::pair<Widget*, Bounds>> opened;
    host.showMenu = [&](Widget& palette, Bounds button) { opened.emplace_back(&palette, button); };
    const lumoui::RectF button = view.FlyoutButton(*upper);
    ASSERT_GT(button.width, 0);
    EXPECT_LE(button.Right(), upper->bounds.Right());
    ASSERT_TRUE(Drag().Press({button.Center().x, button.Center().y}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, links);
    EXPECT_EQ(opened[0].second.left, button.x);
    // The menu opens on the press, and no gesture is left waiting for a release.
    EXPECT_FALSE(Drag().IsActive()) << "a click, not a drag";
}

} // namespace

namespace {

TEST_F(DockDragTest, APaletteDroppedOnTheTopEdgeBecomesAControlBarWhereTheHostMakesOne)
{
    // A host that cannot: the palette docks along the top as it is.
    host.intoControlBar = [](Widget&) { return nullptr; };
    // With nullptr from the host, the palette itself goes into the top dock.
    DragPalette(TabOf(*pages), {500, tree.Frame().top + 2});
    EXPECT_EQ(Tree::Enclosing(*pages, WidgetKind::kDock), tree.FindDock(DockLocation::kTop));

    // A host that can gives a bar of its own, which takes the top dock's row.
    Widget* bar = tree.CreateDetached(WidgetKind::kControlBar);
    bar->limits = {{100, 30}, {400, 34}, {0, 40}};
    std::vector<Widget*> asked;
    host.intoControlBar = [&](Widget& palette) {
        asked.push_back(&palette);
        return bar;
    };
    drag.reset();
    DragPalette(TabOf(*links), {500, tree.Frame().top + 2});
    EXPECT_EQ(asked, std::vector<Widget*>{links});
    // The bar was created detached, so being placed shows that the drop put it into the tree.
    ASSERT_TRUE(tree.IsPlaced(*bar));
    EXPECT_TRUE(bar->parent->Is(WidgetKind::kControlBarPane));
    EXPECT_EQ(Tree::Enclosing(*bar, WidgetKind::kDock), tree.FindDock(DockLocation::kTop));
}

} // namespace

namespace {

TEST_F(DockDragTest, AGestureWhosePaletteIsDestroyedMeanwhileEndsAndTouchesNothing)
{
    DragPalette(TabOf(*pages), {400, 300}, false);
    ASSERT_TRUE(Drag().IsActive());
    tree.Destroy(*pages);
    // The Move that finds the palette gone still reports true while it ends the gesture; the
    // Release after it has nothing to act on and reports false.
    EXPECT_TRUE(Drag().Move({420, 320}));
    EXPECT_FALSE(Drag().IsActive());
    EXPECT_FALSE(Drag().Release({420, 320}));
    EXPECT_TRUE(FloatingDocks().empty());

    const Point splitter{lower->bounds.left + 60, lower->bounds.top};
    ASSERT_TRUE(Drag().Press(splitter));
    // Takes away one of the two groups the splitter lies between. Cancel still reports true, but
    // the old heights are not checked, as there is no pair left to restore.
    tree.Destroy(*lower);
    EXPECT_TRUE(Drag().Cancel());
    EXPECT_FALSE(Drag().IsActive());
}

// Let go over the lower part of a docked group, a palette docks in a group of its own below it.
TEST_F(DockDragTest, APaletteLetGoOverTheLowerPartOfAGroupDocksInAGroupOfItsOwnBelowIt)
{
    DragPalette(TabOf(*links), {upper->bounds.left + 60, upper->bounds.Bottom() - 20});
    ASSERT_EQ(pane->children.size(), 3u);
    // The order is now upper, the new group, lower.
    tarn::Widget* made = pane->children[1];
    EXPECT_EQ(links->parent, made) << "between the group it came from and the one below";
    EXPECT_EQ(made->selected, links);
    EXPECT_EQ(pane->children[2], lower);
    EXPECT_TRUE(tree.IsEffectivelyVisible(*links));
    EXPECT_TRUE(FloatingDocks().empty());
}

// The side dock's inner edge widens and narrows its column, within every palette's limits and never past the
// documents' room; Escape gives the column its width back.
TEST_F(DockDragTest, ASideDocksInnerEdgeWidensItsColumnWithinItsPalettesLimits)
{
    swatches->limits.maximum.width = 400;
    tree.PerformLayout();
    const float was = right->bounds.width;
    const tarn::Point edge{right->bounds.left + 1, 300};
    // One unit in from the dock's left side is on the edge; 20 in is not.
    ASSERT_EQ(tarn::DockDrag::DockEdgeAt(tree, edge), right);
    EXPECT_EQ(tarn::DockDrag::DockEdgeAt(tree, {right->bounds.left + 20, 300}), nullptr) << "inside the dock";
    struct Step {
        float by;
        float width;
    };
    // The right side stays put, so moving left widens. From a width of 340, moving 300 right would
    // leave 40 and stops at the minimum of 150; from there 600 left would give 750 and stops at
    // 400.
    for (const Step& step : {Step{-100, was + 100}, Step{300, 150}, Step{-600, 400}}) {
        const tarn::Point at{right->bounds.left + 1, 300};
        ASSERT_TRUE(Drag().Press(at));
        Drag().Move({at.x + step.by / 2, 300});
        // The Move went only half way, so the Release has to apply the last stretch itself.
        Drag().Release({at.x + step.by, 300});
        EXPECT_EQ(right->bounds.width, step.width) << "by " << step.by;
        // The new width is also written into the palettes' preferred widths, which later layouts
        // start from.
        for (const tarn::Widget* palette : {pages, links, swatches})
            EXPECT_EQ(palette->limits.preferred.width, step.width);
        EXPECT_EQ(right->bounds.Right(), tree.Frame().Right());
    }
    ASSERT_TRUE(Drag().Press({right->bounds.left + 1, 300}));
    Drag().Move({right->bounds.left + 101, 300});
    EXPECT_EQ(right->bounds.width, 300);
    ASSERT_TRUE(Drag().Cancel());
    // Back to the width at this press, 400, and not to the one the test began with.
    EXPECT_EQ(right->bounds.width, 400);
}

// A palette of one fixed width (a panel that does not resize) neither holds the column at its width nor stretches:
// the others widen past it, and the column narrows no further than it.
TEST_F(DockDragTest, AFixedWidthPaletteKeepsItsWidthInAColumnThatWidens)
{
    // Minimum, preferred and maximum are all the same, which fixes both width and height.
    swatches->limits = {{240, 250}, {240, 250}, {240, 250}};
    tree.PerformLayout();
    ASSERT_EQ(right->bounds.width, 240);
    struct Step {
        float by;
        float column;
    };
    // From 240, moving 100 left gives 340. Moving 200 right from there would give 140, but the
    // fixed palette stops the column at 240.
    for (const Step& step : {Step{-100, 340}, Step{200, 240}}) {
        const tarn::Point at{right->bounds.left + 1, 300};
        ASSERT_TRUE(Drag().Press(at));
        Drag().Move({at.x + step.by / 2, 300});
        Drag().Release({at.x + step.by, 300});
        EXPECT_EQ(right->bounds.width, step.column) << "by " << step.by;
        EXPECT_EQ(pages->bounds.width, step.column) << "by " << step.by;
        EXPECT_EQ(swatches->bounds.width, 240) << "by " << step.by;
        // Unlike its neighbours, a fixed palette must not have the column's width written into its
        // preferred width.
        EXPECT_EQ(swatches->limits.preferred.width, 240) << "by " << step.by;
    }
}

} // namespace
