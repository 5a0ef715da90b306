/*
 * Checks at which corner of a selection a context menu opens, and that the view's top left serves
 * when neither lower corner lies in the view or nothing is selected.
 */
#include "plugin/menus/components/ContextMenuPoint.h"

#include <gtest/gtest.h>

namespace {

TEST(ContextMenuPointTest, OpensBelowTheFirstCornerOfTheSelectionThatLiesInTheView)
{
    // With this view the second case passes over (50, 200), which is left of 100, and takes (300,
    // 200). The third ends at 500, below 450, so neither corner counts.
    const ZqRect view{100, 50, 700, 450};
    const struct {
        const char* what;
        std::optional<ZqRect> selection;
        ZqPoint at;
    } cases[] = {
        {"below the left corner", ZqRect{200, 100, 300, 200}, {200, 200}},
        {"left corner outside, right one inside", ZqRect{50, 100, 300, 200}, {300, 200}},
        {"both below the view: its top left", ZqRect{200, 400, 300, 500}, {100, 50}},
        {"no selection: the view's top left", std::nullopt, {100, 50}},
        {"truncated to whole units", ZqRect{200.7, 100, 300, 199.9}, {200, 199}},
    };
    for (const auto& each : cases) {
        const ZqPoint at = ContextMenuPoint(view, each.selection);
        EXPECT_EQ(at.x, each.at.x) << each.what;
        EXPECT_EQ(at.y, each.at.y) << each.what;
    }
    EXPECT_EQ(ContextMenuPoint({10.5, 20.9, 100, 100}, std::nullopt).x, 10) << "the view's corner is truncated too";
}

} // namespace
