/*
 * Runs a table of paste requests through OffsetFor and compares the answers with the expected
 * offsets. An offset is relative to where the items were copied from, so (0, 0) puts the paste
 * exactly there.
 */
#include "host/selection/PastePlacement.h"

#include <gtest/gtest.h>

namespace {

using PastePlacement::OffsetFor;
using PastePlacement::Request;

// The view shows (0, 0) to (600, 400) of the pasteboard; the items were copied from (100, 100) to (200, 150).
constexpr ZqRect kView{0, 0, 600, 400};
constexpr ZqRect kItems{100, 100, 200, 150};

TEST(PastePlacementTest, ACopyLandsBesideWhatItFollowsWhileThatIsInViewAndInTheViewsMiddleOtherwise)
{
    struct Row {
        const char* what;
        Request request;
        ZqPoint offset;
    };
    // Members a row leaves out keep Request's defaults. A step is 12 both ways from the last
    // paste's top left corner: 300 + 12 - 100 = 212 and 50 + 12 - 100 = -38. From 495 a step would
    // end at 495 + 12 + 100 = 607, past the view's edge at 600, so the items are centred: (300,
    // 200) less their middle (150, 125) gives (150, 75).
    const Row rows[] = {
        {"beside the original in view", {.items = kItems, .originalThere = true, .visible = kView}, {12, 12}},
        {"where the original was, now that it is gone or in another document",
         {.items = kItems, .visible = kView},
         {0, 0}},
        {"a step on from the last paste, whether the original is there or not",
         {.items = kItems, .visible = kView, .lastPasted = ZqRect{112, 112, 212, 162}},
         {24, 24}},
        {"a step on from where the last paste was moved, at the items' own size",
         {.items = kItems, .originalThere = true, .visible = kView, .lastPasted = ZqRect{300, 50, 500, 300}},
         {212, -38}},
        {"the original scrolled away: centred, to the point",
         {.items = kItems, .originalThere = true, .visible = ZqRect{1000.4, 2000, 1600.4, 2400}},
         {1150, 2075}},
        {"the place it was copied from scrolled away",
         {.items = kItems, .visible = ZqRect{0, 300, 600, 700}},
         {150, 375}},
        {"a step on would leave the view",
         {.items = kItems, .originalThere = true, .visible = kView, .lastPasted = ZqRect{495, 345, 595, 395}},
         {150, 75}},
        {"text from another program has no original to stand beside",
         {.items = kItems, .fromDocument = false, .visible = kView},
         {150, 75}},
        {"items larger than the view", {.items = ZqRect{0, 0, 900, 900}, .visible = kView}, {-150, -250}},
        {"no view: the items keep their place", {.items = kItems}, {0, 0}},
    };
    for (const Row& row : rows) {
        // EXPECT_EQ lets the loop go on after a failure, so the trace tells which row failed.
        SCOPED_TRACE(row.what);
        EXPECT_EQ(OffsetFor(row.request), row.offset);
    }
}

} // namespace
