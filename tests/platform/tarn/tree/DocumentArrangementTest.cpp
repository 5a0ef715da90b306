/*
 * Checks how documents are arranged, first as plain rectangles cut from an area, then in a tree
 * whose documents are floated, cascaded, tiled and gathered again. The cell tests need no tree.
 * The fixture's left dock is 200 wide, so the document area starts at x 200, and that offset runs
 * through the expected bounds. Outcomes are read from the root's children: tab groups there belong
 * to the document area, and floating documents sit in docks. `documents` keeps the order of
 * creation, against which the order after each arrangement is compared.
 */
#include "platform/tarn/tree/DocumentArrangement.h"
#include "platform/tarn/tree/DocumentCells.h"
#include "platform/tarn/view/DocumentTabsView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tarn::Bounds;
using tarn::DockLocation;
using tarn::DocumentArrangement;
using tarn::DocumentCells;
using tarn::Tree;
using tarn::Widget;
using tarn::WidgetKind;

// The width divides evenly by two and three, but the height does not divide by three, so a cut
// into three rows has to deal with a remainder.
constexpr Bounds kArea{0, 0, 1200, 800};

float AreaOf(const Bounds& bounds)
{
    return bounds.width * bounds.height;
}

TEST(DocumentCells, EveryLayoutCoversTheAreaWithoutOverlap)
{
    // The counts run below and above a layout's own number of cells, so Cut has to return exactly
    // `count` cells even for seven documents in the two-up layout 5.
    for (const std::int32_t layout : {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 19, 20, 21})
        for (int count = 1; count <= 7; ++count) {
            const std::vector<Bounds> cells = DocumentCells::Cut(layout, count, kArea);
            ASSERT_EQ(cells.size(), static_cast<std::size_t>(count)) << "layout " << layout;
            float covered = 0;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                EXPECT_FALSE(cells[i].IsEmpty()) << "layout " << layout << " cell " << i;
                covered += AreaOf(cells[i]);
                // Starting at i + 1 compares each pair once and no cell with itself.
                for (std::size_t j = i + 1; j < cells.size(); ++j)
                    EXPECT_FALSE(cells[i].Overlaps(cells[j])) << "layout " << layout << " cells " << i << ", " << j;
            }
            // For cells inside the area, having no overlap and adding up to 1200 * 800 = 960000
            // means that there is no gap either.
            EXPECT_FLOAT_EQ(covered, AreaOf(kArea)) << "layout " << layout << ", " << count << " cells";
        }
}

TEST(DocumentCells, ShapesFollowTheLayoutValue)
{
    struct Case {
        std::int32_t layout;
        int count;
        std::vector<Bounds> expected;
    };
    // The order of the cells matters as much as their shape, as documents are dealt out in it:
    // rows from the top, each from left to right. In layout 9 the inner edges are 800 / 3 and 1600
    // / 3 rounded down, 266 and 533, so the heights are 266, 267 and 267 and still add up to 800.
    const Case cases[] = {
        {5, 2, {{0, 0, 600, 800}, {600, 0, 600, 800}}},                                            // 2-up vertical
        {6, 2, {{0, 0, 1200, 400}, {0, 400, 1200, 400}}},                                          // 2-up horizontal
        {7, 3, {{0, 0, 600, 800}, {600, 0, 600, 400}, {600, 400, 600, 400}}},                      // 3-up stacked
        {11, 4, {{0, 0, 600, 400}, {600, 0, 600, 400}, {0, 400, 600, 400}, {600, 400, 600, 400}}}, // 4-up
        {10, 3, {{0, 0, 400, 800}, {400, 0, 400, 800}, {800, 0, 400, 800}}},                       // 3-up vertical
        {9, 3, {{0, 0, 1200, 266}, {0, 266, 1200, 267}, {0, 533, 1200, 267}}},                     // 3-up horizontal
        {19,
         6,
         {{0, 0, 400, 400},
          {400, 0, 400, 400},
          {800, 0, 400, 400},
          {0, 400, 400, 400},
          {400, 400, 400, 400},
          {800, 400, 400, 400}}}, // 6-up
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentCells::Cut(c.layout, c.count, kArea), c.expected) << "layout " << c.layout;
    EXPECT_EQ(DocumentCells::CellCountOf(9), 3);
    EXPECT_EQ(DocumentCells::CellCountOf(10), 3);
    EXPECT_EQ(DocumentCells::CellCountOf(20), 6);
    // Zero stands for a layout without a fixed number of cells; Cut still accepts it, as the test
    // above shows.
    EXPECT_EQ(DocumentCells::CellCountOf(2), 0);
    EXPECT_EQ(DocumentCells::CellCountOf(DocumentCells::kOneUp), 1);
    EXPECT_FALSE(DocumentCells::IsKnown(4));
    EXPECT_FALSE(DocumentCells::IsKnown(13));
}

/// A frame with a left dock and three documents as tabs of the document area.
class DocumentArrangementTest : public testing::Test {
protected:
    DocumentArrangementTest()
    {
        Widget& dock = *tree.CreateDock(DockLocation::kLeft, 0);
        Widget& palette = *tree.Create(WidgetKind::kPalette,
                                       *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, dock)));
        // The preferred width becomes the dock's width, which leaves 1400 - 200 = 1200 for the
        // documents.
        palette.limits.preferred = {200, 300};
        tree.PerformLayout({0, 0, 1400, 900});
        Widget& group = arrange.DocumentGroup();
        for (const char16_t* title : {u"A", u"B", u"C"}) {
            Widget* document = tree.Create(WidgetKind::kDocument, group);
            document->title = title;
            documents.push_back(document);
        }
    }

    [[nodiscard]] std::vector<Widget*> Groups() const
    {
        std::vector<Widget*> groups;
        for (Widget* child : tree.Root().children)
            if (child->Is(WidgetKind::kTabGroup))
                groups.push_back(child);
        return groups;
    }
    // Counts docks, not documents: two documents in one window count once. The condition adds 0 or
    // 1 for each child.
    [[nodiscard]] int FloatingDocks() const
    {
        int count = 0;
        for (const Widget* child : tree.Root().children)
            count += child->Is(WidgetKind::kDock) && child->location == DockLocation::kFloating;
        return count;
    }

    // Has to be declared before `arrange`, which is built from it.
    Tree tree;
    DocumentArrangement arrange{tree};
    std::vector<Widget*> documents;
};

TEST_F(DocumentArrangementTest, TabsShareTheDocumentAreaAndShowTheSelectedDocumentBelowTheStrip)
{
    const Bounds area = tree.DocumentArea();
    EXPECT_EQ(area, (Bounds{200, 0, 1200, 900}));
    ASSERT_EQ(Groups().size(), 1u);
    EXPECT_EQ(Groups()[0]->bounds, area);
    // No document was selected explicitly, and the first one is shown. It starts below the strip
    // and loses the strip's height, while the documents behind it have empty bounds.
    EXPECT_EQ(documents[0]->bounds, (Bounds{200, tree.DocumentTabHeight(), 1200, 900 - tree.DocumentTabHeight()}));
    EXPECT_TRUE(documents[1]->bounds.IsEmpty());
    EXPECT_TRUE(tree.IsEffectivelyVisible(*documents[0]));
    EXPECT_FALSE(tree.IsEffectivelyVisible(*documents[1]));
}

TEST_F(DocumentArrangementTest, FloatAllGivesEachDocumentAWindowAndConsolidateTakesThemBack)
{
    arrange.FloatAll();
    EXPECT_EQ(FloatingDocks(), 3);
    EXPECT_TRUE(Groups().empty()); // the emptied group in the document area goes
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const Widget* dock = Tree::Enclosing(*documents[i], WidgetKind::kDock);
        ASSERT_NE(dock, nullptr);
        EXPECT_EQ(dock->location, DockLocation::kFloating);
        EXPECT_EQ(dock->content, DocumentArrangement::kDocumentContent);
        // One below and right of the other, and each document shown in its window.
        EXPECT_FLOAT_EQ(dock->bounds.left, 200 + 30.f * static_cast<float>(i));
        EXPECT_FALSE(documents[i]->bounds.IsEmpty());
        EXPECT_TRUE(tree.IsEffectivelyVisible(*documents[i]));
    }
    arrange.FloatAll(); // nothing floats twice
    EXPECT_EQ(FloatingDocks(), 3);

    arrange.ConsolidateAll();
    EXPECT_EQ(FloatingDocks(), 0);
    ASSERT_EQ(Groups().size(), 1u);
    // The old group went away when it was emptied, so this is another one, and the documents are
    // back in it in their first order.
    EXPECT_EQ(Groups()[0]->children, documents);
    EXPECT_EQ(Groups()[0]->bounds, tree.DocumentArea());
}

TEST_F(DocumentArrangementTest, CascadePlacesFloatingWindowsAgainFromTheCorner)
{
    arrange.FloatInOwnDock(*documents[2]);
    Widget* dock = Tree::Enclosing(*documents[2], WidgetKind::kDock);
    // Moved by hand to a place no cascade would choose, so that a window placed again by the next
    // call would be noticed.
    dock->bounds = {900, 500, 300, 200};
    arrange.FloatInOwnDock(*documents[2]); // already alone in its window: stays where it is
    EXPECT_EQ(Tree::Enclosing(*documents[2], WidgetKind::kDock), dock);
    EXPECT_EQ(dock->bounds, (Bounds{900, 500, 300, 200}));
    ASSERT_EQ(Groups().size(), 1u);
    EXPECT_EQ(Groups()[0]->children.size(), 2u); // the others stay tabs

    arrange.Cascade();
    EXPECT_EQ(FloatingDocks(), 3);
    EXPECT_EQ(Tree::Enclosing(*documents[2], WidgetKind::kDock), dock);
    // Cascade floats A and B as well and reuses C's window. C is third, so it is placed two steps
    // of 30 from the area's corner at {200, 0}, which gives {260, 60}.
    EXPECT_FLOAT_EQ(dock->bounds.left, 200 + 60);
    EXPECT_FLOAT_EQ(dock->bounds.top, 60);
}

TEST_F(DocumentArrangementTest, CascadePlacesTheFrontDocumentLastSoThatNoneHidesItsTitle)
{
    // B is named as the front document, so it is taken out of its place and put last: A, C, B,
    // with tops at 0, 30 and 60. The returned order is the order of placement.
    const std::vector<Widget*> order = arrange.Cascade(documents[1]);
    EXPECT_EQ(order, (std::vector<Widget*>{documents[0], documents[2], documents[1]}));
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_FLOAT_EQ(Tree::Enclosing(*order[i], WidgetKind::kDock)->bounds.top, 30.f * static_cast<float>(i));
}

// At twice the scale the tabs, their close boxes and the steps between cascaded windows are twice as large, so that
// titles stay readable and in view.
TEST_F(DocumentArrangementTest, TabsAndCascadeStepsGrowWithTheScale)
{
    struct Measured {
        float tab, closeBox, step;
    };
    // Each run ends by consolidating, so the next one starts from docked tabs again. The scale is
    // not reset, and after both runs the tree stays at scale 2.
    const auto measure = [this](float scale) {
        tree.SetScale(scale);
        tree.PerformLayout({0, 0, 1400, 900});
        const auto tabs = tarn::DocumentTabsView(tree, lumoui::theme::Theme::Dark(), nullptr).Tabs();
        // The tabs have to be measured before Cascade, which empties the document area and takes
        // its strip away. The step is not known yet and is filled in on return.
        const Measured docked{tabs.at(0).tab.width, tabs.at(0).closeBox.width, 0};
        arrange.Cascade();
        tree.PerformLayout({0, 0, 1400, 900});
        const float step = Tree::Enclosing(*documents[1], WidgetKind::kDock)->bounds.top
                           - Tree::Enclosing(*documents[0], WidgetKind::kDock)->bounds.top;
        arrange.ConsolidateAll();
        return Measured{docked.tab, docked.closeBox, step};
    };
    // The two are initialised from left to right, so scale 1 is measured first and TabHeight below
    // is the one at scale 2, matching `twice.step`.
    const Measured single = measure(1), twice = measure(2);
    EXPECT_FLOAT_EQ(twice.tab, 2 * single.tab);
    EXPECT_FLOAT_EQ(twice.closeBox, 2 * single.closeBox);
    EXPECT_FLOAT_EQ(twice.step, 2 * single.step);
    EXPECT_GE(twice.step, tree.TabHeight()) << "each title strip shows below the one before";
}

TEST_F(DocumentArrangementTest, AFixedLayoutGivesEachCellADocumentAndTheLastCellTheRest)
{
    // Leaves A in a window while B and C stay tabs. The layout has to bring A back, and it still
    // gets the first cell, as documents are dealt in their own order and not docked ones first.
    arrange.FloatInOwnDock(*documents[0]);
    ASSERT_TRUE(arrange.ApplyLayout(5)); // two up, side by side
    EXPECT_EQ(FloatingDocks(), 0);
    const std::vector<Widget*> groups = Groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->children, (std::vector<Widget*>{documents[0]}));
    EXPECT_EQ(groups[1]->children, (std::vector<Widget*>{documents[1], documents[2]}));
    EXPECT_EQ(groups[0]->bounds, (Bounds{200, 0, 600, 900}));
    EXPECT_EQ(groups[1]->bounds, (Bounds{800, 0, 600, 900}));
    EXPECT_TRUE(tree.IsEffectivelyVisible(*documents[0]));
    EXPECT_TRUE(tree.IsEffectivelyVisible(*documents[1]));

    // Tile has a cell for each of the three documents, where the two-up layout had to put two in
    // its last cell.
    arrange.Tile();
    EXPECT_EQ(Groups().size(), 3u);
    EXPECT_FALSE(arrange.ApplyLayout(13)); // not a layout: nothing moves
    EXPECT_EQ(Groups().size(), 3u);
}

// One up gathers every document, floating or tiled, as tabs of one group that fills the document area.
TEST_F(DocumentArrangementTest, OneUpGathersEveryDocumentInOneGroup)
{
    // Mixes both starting points: A and B in cells of their own, C in a window.
    arrange.Tile();
    arrange.FloatInOwnDock(*documents[2]);
    ASSERT_TRUE(arrange.ApplyLayout(DocumentCells::kOneUp));
    EXPECT_EQ(FloatingDocks(), 0);
    const std::vector<Widget*> groups = Groups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->children, documents);
    EXPECT_EQ(groups[0]->bounds, (Bounds{200, 0, 1200, 900}));
    // A group shows one tab at a time, so exactly one document may be visible; which one is left
    // open here.
    EXPECT_EQ(std::count_if(documents.begin(), documents.end(),
                            [this](const Widget* document) { return tree.IsEffectivelyVisible(*document); }),
              1);
}

} // namespace
