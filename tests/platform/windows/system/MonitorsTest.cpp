/*
 * Checks the monitor calls against layouts given to an offscreen display: lookup by point and
 * rectangle, bounds and work areas, enumeration, system metrics and scale. The fixture sets up two
 * monitors of different height, so that some points lie within the virtual screen but on neither.
 * One test replaces the layout midway, and the last runs with no display at all.
 */
#include "platform/windows/system/Monitors.h"
#include "platform/display/OffscreenDisplay.h"

#include <gtest/gtest.h>

namespace {

class MonitorsTest : public testing::Test {
protected:
    // Monitors are given as left, top, width and height, but the calls answer in edges: 1600,
    // -200, 1200, 1400 comes back as a rectangle ending at 2800, 1200.
    MonitorsTest()
    {
        // The main monitor, and a taller one to its right whose task bar is on the left.
        display.SetMonitors(
            {{{0, 0, 1600, 1000}, {0, 0, 1600, 960}}, {{1600, -200, 1200, 1400}, {1660, -200, 1140, 1400}}});
    }

    static MONITORINFO InfoOf(HMONITOR monitor)
    {
        MONITORINFO info;
        EXPECT_TRUE(GetMonitorInfoW(monitor, &info));
        return info;
    }

    display::OffscreenDisplay display;
};

// The parameter carries the address of the caller's vector, which must outlive the enumeration.
// Returning TRUE asks for the next monitor.
BOOL Collect(HMONITOR monitor, HDC /*context*/, RECT* bounds, LPARAM parameter)
{
    auto* seen = reinterpret_cast<std::vector<std::pair<HMONITOR, RECT>>*>(parameter);
    seen->emplace_back(monitor, *bounds);
    return TRUE;
}

} // namespace

TEST_F(MonitorsTest, FindsMonitorsByPointAndRectangle)
{
    struct Case {
        POINT point;
        DWORD fallback;
        int expected; // 0 for none, else 1 or 2.
    };
    // Right and bottom edges are exclusive: x = 1599 is on the first monitor, 1600 on the second.
    // The point 100, -50 is above the first and left of the second, so the fallback decides. From
    // 1500, -190 the first is 190 away and the second 100, so the second is nearest.
    const Case cases[] = {
        {{10, 10}, MONITOR_DEFAULTTONULL, 1},        {{1599, 999}, MONITOR_DEFAULTTONULL, 1},
        {{1600, -200}, MONITOR_DEFAULTTONULL, 2},    {{100, -50}, MONITOR_DEFAULTTONULL, 0},
        {{100, -50}, MONITOR_DEFAULTTOPRIMARY, 1},   {{100, -50}, MONITOR_DEFAULTTONEAREST, 1},
        {{1500, -190}, MONITOR_DEFAULTTONEAREST, 2}, {{5000, 500}, MONITOR_DEFAULTTONEAREST, 2},
        {{5000, 500}, MONITOR_DEFAULTTOPRIMARY, 1},
    };
    const HMONITOR primary = MonitorFromPoint({10, 10}, MONITOR_DEFAULTTONULL);
    const HMONITOR second = MonitorFromPoint({2000, 0}, MONITOR_DEFAULTTONULL);
    ASSERT_NE(primary, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(primary, second);
    // Indexed by the expected number of each case, with null standing for none.
    const HMONITOR expected[] = {nullptr, primary, second};
    for (const auto& test : cases)
        EXPECT_EQ(MonitorFromPoint(test.point, test.fallback), expected[test.expected])
            << test.point.x << "," << test.point.y << " fallback " << test.fallback;

    // The larger share wins: 100 of its 400 columns lie on the first monitor and 300 on the
    // second. The next rectangle has it the other way round.
    const RECT mostlyRight{1500, 0, 1900, 100};
    const RECT mostlyLeft{1300, 0, 1700, 100};
    const RECT nowhere{-500, -500, -400, -400};
    EXPECT_EQ(MonitorFromRect(&mostlyRight, MONITOR_DEFAULTTONULL), second);
    EXPECT_EQ(MonitorFromRect(&mostlyLeft, MONITOR_DEFAULTTONULL), primary);
    EXPECT_EQ(MonitorFromRect(&nowhere, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromRect(&nowhere, MONITOR_DEFAULTTONEAREST), primary);
}

TEST_F(MonitorsTest, TellsBoundsWorkAreasAndWhichIsPrimary)
{
    const auto primary = InfoOf(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTONULL));
    EXPECT_EQ(primary.rcMonitor, (RECT{0, 0, 1600, 1000}));
    EXPECT_EQ(primary.rcWork, (RECT{0, 0, 1600, 960}));
    EXPECT_EQ(primary.dwFlags, MONITORINFOF_PRIMARY);
    const auto second = InfoOf(MonitorFromPoint({2000, 0}, MONITOR_DEFAULTTONULL));
    EXPECT_EQ(second.rcMonitor, (RECT{1600, -200, 2800, 1200}));
    EXPECT_EQ(second.rcWork, (RECT{1660, -200, 2800, 1200}));
    EXPECT_EQ(second.dwFlags, 0u);

    MONITORINFO tooSmall;
    // The size field tells the call how much it may fill in; one too small for the structure is
    // refused.
    tooSmall.cbSize = 8;
    EXPECT_FALSE(GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTONULL), &tooSmall));
    MONITORINFO info;
    EXPECT_FALSE(GetMonitorInfoW(nullptr, &info));

    RECT work;
    // This call takes no monitor and answers for the primary one.
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work, primary.rcWork);
}

TEST_F(MonitorsTest, EnumeratesMonitorsWithinARectangle)
{
    std::vector<std::pair<HMONITOR, RECT>> seen;
    EXPECT_TRUE(EnumDisplayMonitors(nullptr, nullptr, Collect, reinterpret_cast<LPARAM>(&seen)));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].second, (RECT{1600, -200, 2800, 1200}));

    seen.clear();
    // Each monitor is reported with only its part of the rectangle, here split at x = 1600.
    const RECT within{1500, 0, 1700, 10};
    EnumDisplayMonitors(nullptr, &within, Collect, reinterpret_cast<LPARAM>(&seen));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, (RECT{1500, 0, 1600, 10}));
    EXPECT_EQ(seen[1].second, (RECT{1600, 0, 1700, 10}));

    seen.clear();
    const RECT left{0, 0, 10, 10};
    EnumDisplayMonitors(nullptr, &left, Collect, reinterpret_cast<LPARAM>(&seen));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(MonitorsTest, SystemMetricsFollowTheMonitors)
{
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1600);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1000);
    // The virtual screen is the box around both monitors: x from 0 to 2800, y from -200 to 1200,
    // hence 2800 by 1400 with a negative top.
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), 0);
    EXPECT_EQ(GetSystemMetrics(SM_YVIRTUALSCREEN), -200);
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 2800);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 1400);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), display.CaptionHeight());
    EXPECT_EQ(GetDpiForSystem(), 96u);

    // Unplugging the second monitor makes its handle stale.
    const auto second = MonitorFromPoint({2000, 0}, MONITOR_DEFAULTTONULL);
    display.SetMonitors({{{0, 0, 1280, 720}, {0, 0, 1280, 690}}});
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    MONITORINFO info;
    EXPECT_FALSE(GetMonitorInfoW(second, &info));
    // The point now lies on no monitor, so the nearest is the only one left.
    EXPECT_EQ(MonitorFromPoint({2000, 0}, MONITOR_DEFAULTTONEAREST), MonitorFromPoint({0, 0}, MONITOR_DEFAULTTONULL));
}

TEST(Monitors, ScaleSetsTheDpiAndNonClientMetrics)
{
    // The scale multiplies the usual 96 dots per inch: 96 * 1.5 = 144.
    display::OffscreenDisplay display(1.5);
    EXPECT_EQ(GetDpiForSystem(), 144u);
    NONCLIENTMETRICSW metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    EXPECT_EQ(metrics.iCaptionHeight, display.CaptionHeight());
    EXPECT_GT(metrics.iMenuHeight, 0);
    // The size field and the size argument are both too small here, and the call fails.
    metrics.cbSize = 4;
    EXPECT_FALSE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 4, &metrics, 0));
}

TEST(Monitors, WithoutADisplayThereAreNone)
{
    // Even the nearest-monitor fallback has nothing to choose from, so callers must be ready for
    // null.
    EXPECT_EQ(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTONEAREST), nullptr);
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 0);
    RECT work;
    EXPECT_FALSE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
}
