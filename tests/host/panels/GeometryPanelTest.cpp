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
    const Case cases[] = {
        {{100, 100, 200, 150}, {100, 100}, "X 100  Y 100  ·  100 × 50 pt"},
        {{-0.001, 0, 12.5, 3.333}, {-0.001, 0}, "X 0  Y 0  ·  12.5 × 3.33 pt"},
        {{-40, -20, 0, 0}, {-20, -10}, "X -20  Y -10  ·  40 × 20 pt"},
        {{0, 0, 0.996, 1}, {0.996, 1}, "X 1  Y 1  ·  1 × 1 pt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeometryPanelObserver::Describe(c.bounds, c.reference).GetUTF8String(), c.text);
    EXPECT_EQ(GeometryPanelObserver::Describe(kEmptyRect, {}), ZqString("$$$/HostPanels/NoSelection").Translated());
}

} // namespace
