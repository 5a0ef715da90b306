/*
 * Checks the arithmetic of a tab strip without any window: where each tab's left edge falls, how
 * large its frame is, how its state picks fill and font, and which tab a point belongs to. The
 * numbers are small enough to be worked out by hand, and the tests share no state, so they can run
 * in any order.
 */
#include "plugin/panels/tabs/PanelTabMetrics.h"
#include "plugin/panels/tabs/TabAreaLayout.h"
#include "plugin/panels/tabs/TabAreaTip.h"

#include <gtest/gtest.h>

namespace {

TEST(TabAreaLayout, TabsSitSideBySideAndASingleTabStaysPut)
{
    TabAreaLayout layout;
    EXPECT_TRUE(layout.Lay({80}).empty()) << "one tab is not moved";
    EXPECT_EQ(layout.TabCount(), -1);

    // Each left edge is the sum of the widths before it: 0, 40, then 40 + 60 = 100.
    EXPECT_EQ(layout.Lay({40, 60, 50}), (std::vector<ZqReal>{0, 40, 100}));
    EXPECT_EQ(layout.TabCount(), 3);
    EXPECT_EQ(layout.Widths(), (std::vector<std::int16_t>{40, 60, 50}));
    // An offset is the width of the tab just before, not a running sum, so the third is 60 where
    // its left edge is 100.
    EXPECT_EQ(layout.Offsets(), (std::vector<std::int16_t>{0, 40, 60}));

    EXPECT_EQ(TabAreaLayout::StripHeight(true), 24);
    EXPECT_EQ(TabAreaLayout::StripHeight(false), 19);
}

// The strip once kept room for 29 tabs; a thirtieth and more are laid out like the rest.
TEST(TabAreaLayout, ManyMoreTabsThanTwentyNineAreLaidOutWithNothingWrittenPastTheirStorage)
{
    TabAreaLayout layout;
    const std::vector<ZqReal> widths(45, 30.7);
    const std::vector<ZqReal> lefts = layout.Lay(widths);
    ASSERT_EQ(lefts.size(), 45u);
    EXPECT_EQ(layout.TabCount(), 45);
    EXPECT_EQ(layout.Widths().size(), 45u);
    // Each width is cut to a whole unit before it is added: 30.7 counts as 30 and this tab starts
    // at 870, where adding first would give 890.3.
    EXPECT_EQ(lefts[29], 29 * 30);
    EXPECT_EQ(lefts[44], 44 * 30);
    EXPECT_EQ(layout.Offsets()[44], 30);
}

TEST(PanelTab, ATabIsAsWideAsItsTitleUpToTheCapAndDrawnByItsState)
{
    EXPECT_EQ(panel_tab::Frame(60.6, false).Width(), 94);
    EXPECT_EQ(panel_tab::Frame(60.6, false).Height(), 19);
    EXPECT_EQ(panel_tab::Frame(400, true).Width(), 160) << "the title is capped, and still drawn whole";
    EXPECT_EQ(panel_tab::Frame(400, true).Height(), 24);

    using panel_tab::Colour;
    using panel_tab::Font;
    const ZqRect frame{0, 0, 100, 24};
    const struct {
        bool selected, hilited;
        Colour fill;
        Font font;
    } states[] = {{false, false, Colour::kNormalFill, Font::kNormal},
                  {true, false, Colour::kSelectedFill, Font::kNormal},
                  {true, true, Colour::kHilitedFill, Font::kHilited},
                  {false, true, Colour::kHilitedFill, Font::kHilited}};
    // The hilite wins over the selection in both fill and font, while selection alone changes the
    // fill and leaves the font normal.
    for (const auto& state : states) {
        const auto look = panel_tab::LookOf(frame, state.selected, state.hilited, false);
        EXPECT_EQ(look.fill, state.fill) << state.selected << state.hilited;
        EXPECT_EQ(look.font, state.font) << state.selected << state.hilited;
    }
    EXPECT_EQ(panel_tab::LookOf(frame, false, false, false).shape.Width(), 100);
    EXPECT_EQ(panel_tab::LookOf(frame, false, false, true).shape.Width(), 99) << "the last tab is a unit narrower";
    EXPECT_EQ(panel_tab::LookOf(frame, false, false, true).shape.Height(), 23);
}

TEST(TabAreaTip, TheTipIsForTheTabUnderThePointPreferringTheSelectedOneAndThoseAfterIt)
{
    // Tabs 1 and 2 overlap between 50 and 60; tab 0 lies under tab 1 between 40 and 50.
    std::vector<TabForTip> tabs{{{0, 0, 50, 20}}, {{40, 0, 60, 20}, true, true}, {{50, 0, 110, 20}}};
    // The search runs from the selected tab to the end and only then over the earlier ones. At x =
    // 45 tabs 0 and 1 both hold the point, at 55.9 tabs 1 and 2 do, and selected tab 1 wins both
    // times.
    EXPECT_EQ(TabUnderPoint(tabs, {45, 10}), 1u) << "the selected tab before the one beneath it";
    EXPECT_EQ(TabUnderPoint(tabs, {55.9, 10}), 1u);
    EXPECT_EQ(TabUnderPoint(tabs, {80, 10}), 2u);
    EXPECT_EQ(TabUnderPoint(tabs, {10, 10}), 0u) << "earlier tabs last";
    EXPECT_EQ(TabUnderPoint(tabs, {200, 10}), std::nullopt) << "no tab there";
    tabs[2].visible = false;
    EXPECT_EQ(TabUnderPoint(tabs, {80, 10}), std::nullopt);
    tabs[1].selected = false;
    EXPECT_EQ(TabUnderPoint(tabs, {10, 10}), std::nullopt) << "nothing without a selected tab";
}

} // namespace
