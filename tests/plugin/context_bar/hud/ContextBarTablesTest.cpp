/*
 * Checks the constant tables that decide which widgets the bar shows for a kind and state, and the
 * lookup that chooses between them by a flag. One test probes the lookup with hits and misses, one
 * walks both widget tables in full, and the last samples the name and action maps.
 */
#include "plugin/context_bar/hud/api/ContextBarHUDHelperDecls.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ContextBarTablesTest, FindsAListOnlyWhereTheFlagKindAndStateHaveOne)
{
    struct Case {
        bool genAIOff;
        ContextKind kind;
        WidgetState state;
        bool found;
    };
    // Kind 45 in state 2 appears twice with only the flag changed, and is found only when it is
    // true.
    const Case cases[] = {
        {false, 2, 1, true},   {true, 2, 1, true},    {true, 42, 1, false},  {false, 42, 3, true},
        {false, 45, 2, false}, {true, 45, 2, true},   {true, 7, 1, false},   {false, 7, 2, true},
        {false, 8, 1, false},  {false, 26, 1, false}, {false, 27, 1, false}, {false, 24, 4, false},
    };
    // A null result means there is no list. The streamed values identify the row, because a failed
    // EXPECT lets the loop go on.
    for (const auto& [off, kind, state, found] : cases)
        EXPECT_EQ(FindContextBarWidgets(off, kind, state) != nullptr, found)
            << "off " << off << " kind " << kind << " state " << state;
}

TEST(ContextBarTablesTest, EveryListStartsWithTheGripperAndNamesWidgetsThatHaveViews)
{
    for (const auto* table : {&kContextBarHUDKindWidgetsMap, &kContextBarHUDKindWidgetsNoGenAIMap}) {
        for (const auto& [kind, states] : *table) {
            for (const auto& [state, widgets] : states) {
                if (kind <= 1) {
                    // No layout view or nothing to offer: placeholders only, so the ribbon stays empty.
                    EXPECT_EQ(std::set(widgets.begin(), widgets.end()), std::set<std::uint32_t>{0});
                    continue;
                }
                EXPECT_EQ(widgets.front(), 148994u) << kind << "/" << state;
                // The position of this widget is free, but a second copy fails as much as a
                // missing one.
                EXPECT_EQ(std::count(widgets.begin(), widgets.end(), 149040u), 1) << kind << "/" << state;
                // The comparison works in both directions: 149063 must have no entry in the map,
                // and any other listed widget must have one.
                for (const std::uint32_t widget : widgets)
                    EXPECT_EQ(kContextBarHUDWidgetIDToRsrcSpecMap.contains(widget), widget != 149063)
                        << kind << "/" << state << ": " << widget;
            }
        }
    }
}

TEST(ContextBarTablesTest, NamesOnlyTheGenerativeKinds)
{
    // at() throws on a missing key, which also fails the test.
    EXPECT_EQ(kContextBarHUDKindFeatureNameMap.at(42), "Gen Expand");
    EXPECT_EQ(kContextBarHUDKindFeatureNameMap.at(45), "Generate Text");
    EXPECT_EQ(kContextBarHUDKindGenActionMap.at(43), "generateEffect");
    EXPECT_FALSE(kContextBarHUDKindGenActionMap.contains(45));
}

} // namespace
