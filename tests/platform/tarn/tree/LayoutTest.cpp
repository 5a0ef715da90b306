#include "platform/tarn/tree/Layout.h"
#include "platform/tarn/tree/Tree.h"

#include <gtest/gtest.h>

namespace {

using tarn::Bounds;
using tarn::DockLocation;
using tarn::Layout;
using tarn::Tree;
using tarn::Widget;
using tarn::WidgetKind;

TEST(Layout, SharesRoomWithinLimits)
{
    struct Case {
        float available;
        std::vector<float> minimum, wanted, maximum, expected;
    };
    const Case cases[] = {
        {300, {10, 10}, {100, 100}, {0, 0}, {100, 200}},     // the last part takes what is left
        {300, {10, 10}, {100, 100}, {150, 120}, {150, 120}}, // ... as far as its maximum, then the one before
        {110, {10, 10}, {100, 100}, {0, 0}, {55, 55}},       // too little: each gives up the same share of slack
        {10, {10, 10}, {100, 100}, {0, 0}, {10, 10}},        // never below the minimums
        {100, {60, 10}, {20, 500}, {0, 90}, {60, 40}},       // wanted below the minimum and above the maximum
    };
    for (const Case& c : cases) {
        const auto shared = Layout::Share(c.available, c.minimum, c.wanted, c.maximum);
        ASSERT_EQ(shared.size(), c.expected.size());
        for (std::size_t i = 0; i < shared.size(); ++i)
            EXPECT_FLOAT_EQ(shared[i], c.expected[i]) << "available " << c.available << ", part " << i;
    }
}

TEST(Layout, EdgeDocksTakeTheFrameEdgesAndLeaveTheRestToDocuments)
{
    Tree tree;
    Widget& top = *tree.CreateDock(DockLocation::kTop, 4);
    Widget& bar = *tree.Create(WidgetKind::kControlBar, *tree.Create(WidgetKind::kControlBarPane, top));
    bar.limits = {{100, 30}, {600, 34}, {0, 40}};
    Widget& left = *tree.CreateDock(DockLocation::kLeft, 3);
    Widget& toolbar = *tree.Create(WidgetKind::kToolbar, left);
    toolbar.limits.preferred = {53, 199};
    Widget& right = *tree.CreateDock(DockLocation::kRight, 3);
    Widget& group = *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, right));
    Widget& palette = *tree.Create(WidgetKind::kPalette, group);
    palette.limits = {{100, 100}, {240, 300}, {0, 0}};
    Widget& document = *tree.Create(WidgetKind::kDocument, tree.Root());

    tree.PerformLayout({0, 20, 1200, 800});

    EXPECT_EQ(top.bounds, (Bounds{0, 20, 1200, 34}));
    EXPECT_EQ(bar.bounds, (Bounds{0, 20, 600, 34}));
    EXPECT_EQ(left.bounds, (Bounds{0, 54, 53, 766}));
    EXPECT_EQ(toolbar.bounds, (Bounds{0, 54, 53, 199}));
    EXPECT_EQ(right.bounds, (Bounds{960, 54, 240, 766}));
    EXPECT_EQ(palette.bounds, (Bounds{960, 54 + tree.TabHeight(), 240, 766 - tree.TabHeight()}));
    EXPECT_EQ(tree.DocumentArea(), (Bounds{53, 54, 907, 766}));
    EXPECT_EQ(document.bounds, tree.DocumentArea());
}

TEST(Layout, AFloatingDockFirstOpensBesideTheRightDockOverNoDockedPalette)
{
    Tree tree;
    Widget& left = *tree.CreateDock(DockLocation::kLeft, 3);
    tree.Create(WidgetKind::kToolbar, left)->limits.preferred = {53, 199};
    Widget& right = *tree.CreateDock(DockLocation::kRight, 3);
    tree.Create(WidgetKind::kPalette, *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, right)))
        ->limits = {{100, 100}, {240, 300}, {0, 0}};
    Widget& floating = *tree.CreateDock(DockLocation::kFloating, 3);
    tree.Create(WidgetKind::kPalette, *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, floating)))
        ->limits = {{100, 100}, {200, 300}, {0, 0}};

    tree.PerformLayout({0, 20, 1200, 800});
    const Bounds area = tree.DocumentArea();
    EXPECT_EQ(floating.bounds, (Bounds{area.Right() - 202 - 40, area.top + 40, 202, 300 + tree.TabHeight() + 1}));
    EXPECT_GE(floating.bounds.left, left.bounds.Right());
    EXPECT_LE(floating.bounds.Right(), right.bounds.left);

    // Where the document area is narrower than the palette, it stays within the frame.
    Tree narrow;
    Widget& wide = *narrow.CreateDock(DockLocation::kFloating, 3);
    narrow
        .Create(WidgetKind::kPalette, *narrow.Create(WidgetKind::kTabGroup, *narrow.Create(WidgetKind::kTabPane, wide)))
        ->limits = {{100, 100}, {400, 300}, {0, 0}};
    narrow.PerformLayout({10, 20, 300, 800});
    EXPECT_EQ(wide.bounds.left, 10);
}

// The palette's content stands inside the window's frame on the sides and at the bottom, so that the host's view of
// it leaves the frame to be seen; the frame is a pixel wide for each whole step of the scale.
TEST(Layout, AFloatingDockOpensAtItsContentsSizeWithinItsFrameAndKeepsBoundsItIsGiven)
{
    for (const float scale : {1.f, 2.f}) {
        Tree tree;
        tree.SetScale(scale);
        Widget& dock = *tree.CreateDock(DockLocation::kFloating, 3);
        Widget& pane = *tree.Create(WidgetKind::kTabPane, dock);
        Widget& group = *tree.Create(WidgetKind::kTabGroup, pane);
        Widget& palette = *tree.Create(WidgetKind::kPalette, group);
        palette.limits = {{100, 100}, {200, 300}, {0, 0}};
        tree.PerformLayout({0, 0, 1200, 800});
        const float frame = scale;
        EXPECT_EQ(Layout::FloatingFrame(scale), frame);
        EXPECT_EQ(palette.bounds.width, 200) << "scale " << scale;
        EXPECT_EQ(palette.bounds.height, 300) << "scale " << scale;
        EXPECT_EQ(dock.bounds.width, 200 + 2 * frame) << "scale " << scale;
        EXPECT_EQ(dock.bounds.height, 300 + tree.TabHeight() + frame) << "scale " << scale;
        EXPECT_EQ(tree.DocumentArea(), (Bounds{0, 0, 1200, 800})) << "floating docks take nothing from the frame";

        dock.bounds = {500, 400, 260, 420};
        tree.PerformLayout();
        EXPECT_EQ(palette.bounds,
                  (Bounds{500 + frame, 400 + tree.TabHeight(), 260 - 2 * frame, 420 - tree.TabHeight() - frame}))
            << "scale " << scale;
    }
}

// A floating window placed over the frame's menu bar and application bar, above the frame's content, comes down to
// the content's top, whether it was dropped or restored there; beside the frame, or below its top, it stays put.
TEST(Layout, AFloatingWindowOverTheFramesBarsComesDownBelowThem)
{
    Tree tree;
    Widget& dock = *tree.CreateDock(DockLocation::kFloating, 3);
    Widget& palette = *tree.Create(WidgetKind::kPalette,
                                   *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, dock)));
    palette.limits = {{100, 100}, {200, 300}, {0, 0}};
    const Bounds frame{10, 70, 1200, 800};
    struct Case {
        Bounds placed;
        float top;
    };
    const Case cases[] = {
        {{400, 30, 260, 300}, 70},   // over the bars
        {{400, -200, 260, 300}, 70}, // above the screen's top, across the frame
        {{1000, 40, 300, 300}, 70},  // partly across the frame's right end
        {{1300, 30, 260, 300}, 30},  // beside the frame
        {{400, 300, 260, 300}, 300}, // over the content
    };
    for (const Case& c : cases) {
        dock.bounds = c.placed;
        tree.PerformLayout(frame);
        EXPECT_EQ(dock.bounds.top, c.top) << c.placed.left << "," << c.placed.top;
        EXPECT_EQ(dock.bounds.left, c.placed.left);
        EXPECT_EQ(dock.bounds.height, c.placed.height);
    }
    // Where the desktop draws a title bar above the window, the title bar too stays clear of the bars.
    tree.SetFloatingTitleHeight(20);
    dock.bounds = {400, 30, 260, 300};
    tree.PerformLayout(frame);
    EXPECT_EQ(dock.bounds.top, 90);
}

TEST(Layout, AFloatingWindowStaysWhereItsTitleBarCanBeReached)
{
    Tree tree;
    Widget& dock = *tree.CreateDock(DockLocation::kFloating, tarn::kDocumentDockContent);
    Widget& group = *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, dock));
    Widget& document = *tree.Create(WidgetKind::kDocument, group);
    group.selected = &document;
    const Bounds frame{10, 70, 1200, 800};
    tree.SetFloatingTitleHeight(20);
    tree.SetWorkArea({0, 0, 1600, 1000});
    struct Case {
        Bounds placed;
        float left, top;
    };
    const Case cases[] = {
        {{1490, 956, 630, 622}, 970, 378}, // let go near the screen's lower right corner
        {{-300, 500, 630, 400}, 0, 500},   // past the left edge
        {{1300, 5, 260, 300}, 1300, 20},   // beside the frame, its title bar above the screen's top
        {{400, 300, 260, 300}, 400, 300},  // wholly inside: left as it is
        {{100, 100, 2000, 1200}, 0, 20},   // larger than the screen: its title bar and left edge inside
    };
    for (const Case& c : cases) {
        dock.bounds = c.placed;
        tree.PerformLayout(frame);
        EXPECT_EQ(dock.bounds.left, c.left) << c.placed.left << "," << c.placed.top;
        EXPECT_EQ(dock.bounds.top, c.top) << c.placed.left << "," << c.placed.top;
        EXPECT_EQ(dock.bounds.width, c.placed.width) << "moved, not resized";
    }
}

TEST(Layout, AFloatingDocumentWindowHasNoFrameAroundItsDocument)
{
    Tree tree;
    Widget& dock = *tree.CreateDock(DockLocation::kFloating, tarn::kDocumentDockContent);
    Widget& group = *tree.Create(WidgetKind::kTabGroup, *tree.Create(WidgetKind::kTabPane, dock));
    Widget& document = *tree.Create(WidgetKind::kDocument, group);
    group.selected = &document;
    document.limits.preferred = {260, 300};
    dock.bounds = {500, 400, 260, 420};
    tree.PerformLayout({0, 0, 1200, 800});
    EXPECT_EQ(document.bounds, (Bounds{500, 400 + tree.TabHeight(), 260, 420 - tree.TabHeight()}));
}

} // namespace
