/*
 * Checks how child records are cut into alignment groups along one axis and how those groups are
 * sized and placed, with plain records instead of elements. buildGroups forms the groups,
 * layoutGroup and layoutGroupsNatural give the children positions within their group, and
 * placeGroups fits the groups into a given space. Groups hold pointers to the records, so results
 * are read back from the records, and the vector must outlive its groups and not grow while they
 * are in use.
 */
#include "libs/scripting_ui/LayoutGroups.h"

#include "libs/scripting_ui/Alignment.h"
#include "libs/scripting_ui/RuntimeError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Velt;
namespace A = Velt::Alignment;

// Stands for no maximum: far above the sizes used in these tests, so a limit acts only where a
// test lowers it.
constexpr int kUnlimited = 100000;

ChildLayoutRecord record(std::int32_t horizontal, std::int32_t vertical, std::int32_t width = 10,
                         std::int32_t height = 10)
{
    // The maximums are in place before the sizes are set, and sizeChanged is cleared last, so a
    // record starts as unchanged whatever the two setters did to the flag.
    ChildLayoutRecord r;
    r.horizontal = horizontal;
    r.vertical = vertical;
    r.maximumWidth = r.maximumHeight = kUnlimited;
    setOuterWidth(r, width);
    setOuterHeight(r, height);
    r.sizeChanged = false;
    return r;
}

/// One group of `records` on one axis, as the layout builds it.
AlignmentGroup single(std::vector<ChildLayoutRecord>& records, std::int32_t orientation, int axis,
                      std::int32_t alignment, std::int32_t spacing)
{
    AlignmentGroup g;
    g.orientation = orientation;
    g.axis = axis;
    g.alignment = alignment;
    g.spacing = spacing;
    // Taken by reference: the group must point at the caller's records, not at loop copies.
    for (auto& r : records)
        g.children.push_back(&r);
    return g;
}

TEST(LayoutGroups, ARowSplitsItsXAxisByAlignmentAndPadsTheGroupsWithMarginsAndSpacing)
{
    std::vector<ChildLayoutRecord> records{record(A::kLeft, A::kTop), record(A::kCenter, A::kTop),
                                           record(A::kRight, A::kBottom)};
    const EdgeValues margins{5, 6, 7, 8};
    const GroupSettings row{Orientation::kRow, 0, false};

    const auto x = buildGroups(records, true, margins, 10, row);
    ASSERT_EQ(x.size(), 3u);
    // The outer pads are the left margin 5 and the right margin 7; the pads between groups are the
    // spacing 10.
    const std::int32_t pads[3][2] = {{5, 10}, {10, 10}, {10, 7}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(x[k].children.size(), 1u);
        EXPECT_EQ(x[k].leadPad, pads[k][0]) << k;
        EXPECT_EQ(x[k].trailPad, pads[k][1]) << k;
    }
    // Across a row each run of equal alignments is a group, and every one keeps the margins.
    const auto y = buildGroups(records, false, margins, 10, row);
    ASSERT_EQ(y.size(), 2u);
    EXPECT_EQ(y[0].children.size(), 2u);
    EXPECT_EQ(y[1].alignment, A::kBottom);
    EXPECT_EQ(y[1].leadPad, 6);
    EXPECT_EQ(y[1].trailPad, 8);
}

// Groups run in order from left to right, so a second LEFT after RIGHT cannot open a new group. In
// normal mode it joins the RIGHT group, leaving two groups.
TEST(LayoutGroups, AnAlignmentThatMayNotFollowJoinsTheCurrentGroupOrFailsInStrictMode)
{
    struct Case {
        std::vector<std::int32_t> alignments;
        std::size_t groups;
        const char* refused;
    };
    const Case cases[] = {
        {{A::kLeft, A::kRight, A::kLeft}, 2, "LEFT"},
        {{A::kCenter, A::kFill}, 1, "FILL"},
        {{A::kFill, A::kRight, A::kRight}, 2, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<ChildLayoutRecord> records;
        for (const auto a : c.alignments)
            records.push_back(record(a, A::kTop));
        const auto groups = buildGroups(records, true, {}, 0, {Orientation::kRow, 0, false});
        EXPECT_EQ(groups.size(), c.groups);
        // Joining also rewrites the child's own alignment to that of its group: in the second case
        // FILL becomes CENTER.
        EXPECT_EQ(records.back().horizontal, groups.back().alignment);
        if (!c.refused)
            continue;
        // The strict run needs fresh records, because the normal run may have changed the
        // alignments in the first ones.
        std::vector<ChildLayoutRecord> strict;
        for (const auto a : c.alignments)
            strict.push_back(record(a, A::kTop));
        try {
            (void)buildGroups(strict, true, {}, 0, {Orientation::kRow, 0, true});
            ADD_FAILURE() << c.refused << " was accepted";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code(), 514);
            EXPECT_EQ(e.getEntries().back().argument->encode(), c.refused);
        }
    }
}

// Stacked children share the same space, so equal alignments are not merged, and the spacing of 10
// appears in no pad: both pads are the margin 3.
TEST(LayoutGroups, AStackMakesAGroupOfEveryChildOnBothAxes)
{
    std::vector<ChildLayoutRecord> records{record(A::kLeft, A::kTop), record(A::kLeft, A::kTop),
                                           record(A::kRight, A::kBottom)};
    for (const bool horizontal : {true, false}) {
        const auto groups = buildGroups(records, horizontal, {3, 3, 3, 3}, 10, {Orientation::kStack, 0, false});
        ASSERT_EQ(groups.size(), 3u);
        for (const auto& g : groups) {
            EXPECT_EQ(g.leadPad, 3);
            EXPECT_EQ(g.trailPad, 3);
        }
    }
}

// Second argument 0 asks for the natural layout: 50 + 10 + 70 = 130.
TEST(LayoutGroups, SequentialChildrenKeepTheirOverhangsApart)
{
    std::vector<ChildLayoutRecord> records{record(A::kLeft, A::kTop, 50), record(A::kLeft, A::kTop, 70)};
    auto g = single(records, Orientation::kRow, kAxisX, A::kLeft, 10);
    layoutGroup(g, 0);
    EXPECT_EQ(records[0].x, 0);
    EXPECT_EQ(records[1].x, 60);
    EXPECT_EQ(g.extent, 130);

    // The facing overhangs need 8 + 6 = 14, more than the spacing of 10, so the gap becomes 14 and
    // the second child starts at 50 + 14 = 64.
    records[0].overhang[2] = 8;
    records[1].overhang[0] = 6;
    layoutGroup(g, 0);
    EXPECT_EQ(records[1].x, 64);
    EXPECT_EQ(g.extent, 134);
}

TEST(LayoutGroups, AFillGroupSharesAllOfItsFreeSpaceAmongTheFlexibleChildren)
{
    std::vector<ChildLayoutRecord> records{record(A::kFill, A::kTop, 20), record(A::kFill, A::kTop, 30),
                                           record(A::kFill, A::kTop, 20)};
    // Equal minimum and maximum make this child fixed, so it takes no share of the free space.
    records[1].minimumWidth = records[1].maximumWidth = 30;
    auto g = single(records, Orientation::kRow, kAxisX, A::kFill, 10);
    // The natural pass comes first and gives the extent the free space is measured against: 20 +
    // 30 + 20 and two gaps of 10 make 90.
    layoutGroup(g, 0);
    ASSERT_EQ(g.extent, 90);

    // 40 free: 20 to each flexible child, none to the fixed one, and the row reaches the end of the space.
    layoutGroup(g, 130);
    EXPECT_EQ(records[0].width, 40);
    EXPECT_EQ(records[1].width, 30);
    EXPECT_EQ(records[2].width, 40);
    EXPECT_EQ(records[1].x, 50);
    EXPECT_EQ(records[2].x, 90);
    EXPECT_EQ(records[2].x + records[2].width, 130);
    EXPECT_EQ(g.extent, 130);
}

TEST(LayoutGroups, AFillChildAcrossTheAxisIsStretchedWithinItsLimits)
{
    std::vector<ChildLayoutRecord> records{record(A::kFill, A::kFill, 20, 10), record(A::kFill, A::kFill, 20, 10)};
    records[1].maximumHeight = 30;
    // The group is on the y axis of a row, so the children lie side by side and the heights are
    // not added up.
    auto g = single(records, Orientation::kRow, kAxisY, A::kFill, 10);
    layoutGroup(g, 0);
    layoutGroup(g, 50);
    EXPECT_EQ(records[0].height, 50);
    EXPECT_EQ(records[0].y, 0);
    // Held to 30, it is centred in the 50.
    EXPECT_EQ(records[1].height, 30);
    EXPECT_EQ(records[1].y, 10);
}

// With width 50 the centre child starts at 15 + (100 - 50) / 2 = 40. With 120 the same sum would
// give 5, on top of the first group, so it is held at 15.
TEST(LayoutGroups, ACentreGroupIsCentredInTheMiddleSpaceOrStartsWhereItBeginsWhenWider)
{
    for (const auto& [width, expected] : {std::pair{50, 40}, std::pair{120, 15}}) {
        std::vector<ChildLayoutRecord> records{record(A::kLeft, A::kTop, 5), record(A::kCenter, A::kTop, width)};
        auto groups = buildGroups(records, true, {5, 0, 5, 0}, 5, {Orientation::kRow, 0, false});
        layoutGroupsNatural(groups);
        // The first group and its spacing end at 15; 100 are left in the middle before the margin.
        placeGroups(groups, 5, 5, 110);
        EXPECT_EQ(records[1].x, expected) << width;
    }
}

TEST(LayoutGroups, AnOverhangBeyondTheMarginMovesTheWholeGroup)
{
    std::vector<ChildLayoutRecord> records{record(A::kLeft, A::kTop, 20), record(A::kLeft, A::kTop, 20)};
    records[0].overhang[0] = 9;
    auto groups = buildGroups(records, true, {4, 0, 4, 0}, 2, {Orientation::kRow, 0, false});
    layoutGroupsNatural(groups);
    // The overhang of 9 exceeds the margin of 4 by 5. That excess shifts both children, so the
    // second starts at 5 + 20 + 2 = 27, and it counts in the extent.
    EXPECT_EQ(groups[0].extraLead, 5);
    EXPECT_EQ(records[0].x, 5);
    EXPECT_EQ(records[1].x, 27);
    EXPECT_EQ(groups[0].extent, 47);
}

TEST(LayoutGroups, AMoveBackStopsAtTheLeadPadAndAfterThePreviousChild)
{
    std::vector<ChildLayoutRecord> records{record(A::kLeft, A::kTop, 20), record(A::kLeft, A::kTop, 20)};
    auto sequential = single(records, Orientation::kRow, kAxisX, A::kLeft, 10);
    sequential.leadPad = 3;
    layoutGroup(sequential, 0);
    // The second child already sits right after the first, at 20 + 10 = 30, so it cannot move back
    // at all.
    offsetChild(sequential, 1, -100);
    EXPECT_EQ(records[1].x, 30);
    offsetChild(sequential, 0, -100);
    EXPECT_EQ(records[0].x, 3);

    // Across the axis the previous child is no barrier: the second child goes back as far as the
    // lead pad.
    auto across = single(records, Orientation::kRow, kAxisY, A::kTop, 10);
    across.leadPad = 4;
    offsetChild(across, 1, -100);
    EXPECT_EQ(records[1].y, 4);
}

} // namespace
