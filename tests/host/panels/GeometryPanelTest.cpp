/*
 * Checks the line that Describe makes of a selection's bounds and reference point, and the
 * translated text it gives for empty bounds.
 */
#include "host/panels/GeometryPanel.h"

#include <gtest/gtest.h>

namespace {

TEST(GeometryPanel, TellsWhereTheSelectionStandsInPointsToTwoPlaces)
{
    struct Case {
        ZqRect bounds;
        ZqPoint reference;
        const char* text;
    };
    // X and Y come from the reference, not the corner: the third case shows -20, not -40. Trailing
    // zeros go, and -0.001 shows as 0 without a sign.
    const Case cases[] = {
        {{100, 100, 200, 150}, {100, 100}, "X\u00a0100  Y\u00a0100  ·  100\u00a0×\u00a050\u00a0pt"},
        {{-0.001, 0, 12.5, 3.333}, {-0.001, 0}, "X\u00a00  Y\u00a00  ·  12.5\u00a0×\u00a03.33\u00a0pt"},
        {{-40, -20, 0, 0}, {-20, -10}, "X\u00a0-20  Y\u00a0-10  ·  40\u00a0×\u00a020\u00a0pt"},
        {{0, 0, 0.996, 1}, {0.996, 1}, "X\u00a01  Y\u00a01  ·  1\u00a0×\u00a01\u00a0pt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeometryPanelObserver::Describe(c.bounds, c.reference).GetUTF8String(), c.text);
    EXPECT_EQ(GeometryPanelObserver::Describe(kEmptyRect, {}), ZqString("$$$/HostPanels/NoSelection").Translated());
}

} // namespace
