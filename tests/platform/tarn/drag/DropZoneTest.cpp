#include "DockFixture.h"

#include "platform/tarn/drag/DropZone.h"
#include "platform/tarn/tree/Layout.h"

namespace {

using tarn::DockLocation;
using tarn::DropZone;
using tarn::Point;

using DropZoneTest = DockFixture;

/// The frame around a floating palette at the fixture's scale.
const float kFrame = tarn::Layout::FloatingFrame(1);

TEST_F(DropZoneTest, TheFrameEdgesDockTheGroupsTakeTabsAndElsewhereThePaletteFloats)
{
    const tarn::Bounds frame = tree.Frame();
    struct Case {
        const char* where;
        Point point;
        DropZone::Kind kind;
        DockLocation edge;
        tarn::Widget* group;
    };
    const Case cases[] = {
        {"left edge", {frame.left + 3, 300}, DropZone::Kind::kEdge, DockLocation::kLeft, nullptr},
        {"top edge", {400, frame.top + 2}, DropZone::Kind::kEdge, DockLocation::kTop, nullptr},
        {"bottom edge", {400, frame.Bottom() - 1}, DropZone::Kind::kEdge, DockLocation::kBottom, nullptr},
        {"right edge, over the dock",
         {frame.Right() - 2, lower->bounds.top + 40},
         DropZone::Kind::kEdge,
         DockLocation::kRight,
         nullptr},
        {"another group",
         {lower->bounds.left + 40, lower->bounds.top + 40},
         DropZone::Kind::kGroup,
         DockLocation::kFloating,
         lower},
        {"the documents", {400, 300}, DropZone::Kind::kFloat, DockLocation::kFloating, nullptr},
        {"outside the frame", {1500, 300}, DropZone::Kind::kFloat, DockLocation::kFloating, nullptr},
        {"its own group",
         {upper->bounds.left + 40, upper->bounds.top + 40},
         DropZone::Kind::kNone,
         DockLocation::kFloating,
         nullptr},
    };
    for (const Case& c : cases) {
        const DropZone zone = tarn::ChooseDropZone(tree, c.point, {10, 5}, *pages, {});
        EXPECT_EQ(zone.kind, c.kind) << c.where;
        if (zone.kind == DropZone::Kind::kEdge) {
            EXPECT_EQ(zone.edge, c.edge) << c.where;
        }
        EXPECT_EQ(zone.group, c.group) << c.where;
        if (zone.kind != DropZone::Kind::kNone) {
            EXPECT_FALSE(zone.highlight.IsEmpty()) << c.where;
        }
    }
}

TEST_F(DropZoneTest, EachZoneHighlightsWhereThePaletteWouldGo)
{
    const tarn::Bounds frame = tree.Frame();
    const DropZone left = tarn::ChooseDropZone(tree, {frame.left + 3, 300}, {}, *pages, {});
    EXPECT_EQ(left.highlight.left, frame.left);
    EXPECT_EQ(left.highlight.height, frame.height);
    EXPECT_EQ(left.highlight.width, pages->bounds.width);

    const DropZone group =
        tarn::ChooseDropZone(tree, {lower->bounds.left + 40, lower->bounds.top + 40}, {}, *pages, {});
    EXPECT_EQ(group.highlight, lower->bounds);

    // A floating palette opens with the grabbed point under the mouse, as large as it is now with its strip, and its
    // window's frame around it.
    const DropZone floating = tarn::ChooseDropZone(tree, {400, 300}, {10, 5}, *pages, {});
    EXPECT_EQ(floating.highlight.left, 390);
    EXPECT_EQ(floating.highlight.top, 295);
    EXPECT_EQ(floating.highlight.width, pages->bounds.width + 2 * kFrame);
    EXPECT_EQ(floating.highlight.height, pages->limits.preferred.height + tree.TabHeight() + kFrame);
}

TEST_F(DropZoneTest, AGroupWhosePaletteRefusesTheDropIsNoZoneAndThePaletteFloatsThere)
{
    std::vector<std::pair<tarn::Widget*, tarn::Widget*>> asked;
    const tarn::AcceptsDrop refuse = [&](tarn::Widget& target, tarn::Widget& dragged) {
        asked.emplace_back(&target, &dragged);
        return false;
    };
    const DropZone zone =
        tarn::ChooseDropZone(tree, {lower->bounds.left + 40, lower->bounds.top + 40}, {}, *pages, refuse);
    EXPECT_EQ(zone.kind, DropZone::Kind::kFloat);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, swatches) << "the palette the group shows is asked";
    EXPECT_EQ(asked[0].second, pages);
}

} // namespace

namespace {

TEST_F(DropZoneTest, APaletteTallerThanTheFrameFloatsNoTallerThanItUnlessItsMinimumIs)
{
    pages->limits.preferred.height = 2000;
    const tarn::DropZone zone = tarn::ChooseDropZone(tree, {400, 300}, {}, *pages, {});
    EXPECT_EQ(zone.highlight.height, tree.Frame().height);
    pages->limits.minimum.height = 900;
    EXPECT_EQ(tarn::ChooseDropZone(tree, {400, 300}, {}, *pages, {}).highlight.height, 900 + tree.TabHeight() + kFrame);
}

// Out of a dock, whose height it was given as its preferred one, a palette floats at the height its content asks for,
// within its limits and the frame.
TEST_F(DropZoneTest, APaletteFloatsAtTheHeightItsContentAsksFor)
{
    pages->limits.preferred.height = 600;
    const float strip = tree.TabHeight() + kFrame;
    EXPECT_EQ(tarn::ChooseDropZone(tree, {400, 300}, {}, *pages, {}, 150.f).highlight.height, 150 + strip);
    EXPECT_EQ(tarn::ChooseDropZone(tree, {400, 300}, {}, *pages, {}).highlight.height, 600 + strip)
        << "with no answer, the preferred height";
    pages->limits.minimum.height = 200;
    EXPECT_EQ(tarn::ChooseDropZone(tree, {400, 300}, {}, *pages, {}, 150.f).highlight.height, 200 + strip);
    EXPECT_EQ(tarn::ChooseDropZone(tree, {400, 300}, {}, *pages, {}, 5000.f).highlight.height, tree.Frame().height);
}

// A palette floats at least of a size that its strip can be taken by, but never beyond what its panel allows: one of a
// fixed small size floats at that size, with no empty band below it.
TEST_F(DropZoneTest, APaletteFloatsWithinItsLimitsHoweverSmallTheyAre)
{
    pages->limits = {{100, 40}, {100, 40}, {100, 40}};
    const tarn::DropZone fixed = tarn::ChooseDropZone(tree, {400, 300}, {}, *pages, {});
    EXPECT_EQ(fixed.highlight.width, 100 + 2 * kFrame);
    EXPECT_EQ(fixed.highlight.height, 40 + tree.TabHeight() + kFrame);
    pages->limits = {{0, 0}, {0, 30}, {0, 0}};
    EXPECT_EQ(tarn::ChooseDropZone(tree, {400, 300}, {}, *pages, {}).highlight.height, 80 + tree.TabHeight() + kFrame)
        << "a palette without a maximum floats no lower than its strip can be taken by";
}

// Dropped low in the frame, a palette floats as tall as it is, lifted so that it ends at the frame's bottom; dropped
// outside the frame it stays where it was dropped.
TEST_F(DropZoneTest, APaletteFloatedLowInTheFrameIsLiftedToEndAtItsBottom)
{
    const tarn::Bounds frame = tree.Frame();
    const float height = pages->limits.preferred.height + tree.TabHeight() + kFrame;
    const tarn::DropZone low = tarn::ChooseDropZone(tree, {400, 650}, {10, 5}, *pages, {});
    EXPECT_EQ(low.kind, tarn::DropZone::Kind::kFloat);
    EXPECT_EQ(low.highlight.height, height);
    EXPECT_EQ(low.highlight.top + low.highlight.height, frame.top + frame.height);
    EXPECT_EQ(low.highlight.left, 390);

    EXPECT_EQ(tarn::ChooseDropZone(tree, {400, 900}, {10, 5}, *pages, {}).highlight.top, 895);
}

// Let go over the frame's menu bar or application bar, above its content, a palette floats just below them.
TEST_F(DropZoneTest, APaletteLetGoOverTheFramesBarsFloatsBelowThem)
{
    tree.PerformLayout({0, 60, 1000, 640});
    const tarn::DropZone zone = tarn::ChooseDropZone(tree, {400, 40}, {10, 5}, *pages, {});
    EXPECT_EQ(zone.kind, tarn::DropZone::Kind::kFloat);
    EXPECT_EQ(zone.highlight.top, 60);
    EXPECT_EQ(zone.highlight.left, 390);
}

// Over the lower part of a docked group the palette goes in a group of its own below it, and along the document
// area's side it docks on that side; the group's upper part still takes it as a tab.
TEST_F(DropZoneTest, TheLowerPartOfAGroupAndTheDocumentAreasSidesArePlacesToDock)
{
    const tarn::Bounds documents = tree.DocumentArea();
    struct Case {
        const char* where;
        Point point;
        DropZone::Kind kind;
        tarn::Widget* group;
    };
    const Case cases[] = {
        {"the foot of the last group",
         {lower->bounds.left + 40, lower->bounds.Bottom() - 30},
         DropZone::Kind::kNewGroup,
         nullptr},
        {"the lower part of the first group",
         {upper->bounds.left + 40, upper->bounds.Bottom() - 30},
         DropZone::Kind::kNewGroup,
         lower},
        {"the upper part of the last group",
         {lower->bounds.left + 40, lower->bounds.top + 40},
         DropZone::Kind::kGroup,
         lower},
        {"the document area's right side", {documents.Right() - 3, 300}, DropZone::Kind::kEdge, nullptr},
    };
    for (const Case& c : cases) {
        const DropZone zone = tarn::ChooseDropZone(tree, c.point, {10, 5}, *pages, {});
        EXPECT_EQ(zone.kind, c.kind) << c.where;
        EXPECT_EQ(zone.group, c.group) << c.where;
        EXPECT_TRUE(zone.highlight.Contains(c.point)) << c.where;
        if (zone.kind == DropZone::Kind::kNewGroup) {
            EXPECT_EQ(zone.pane, pane) << c.where;
        }
        if (zone.kind == DropZone::Kind::kEdge) {
            EXPECT_EQ(zone.edge, DockLocation::kRight) << c.where;
        }
    }
    // Alone in its group, a palette put back below that group stays where it is.
    EXPECT_EQ(
        tarn::ChooseDropZone(tree, {lower->bounds.left + 40, lower->bounds.Bottom() - 30}, {10, 5}, *swatches, {}).kind,
        DropZone::Kind::kNone);
}

} // namespace
