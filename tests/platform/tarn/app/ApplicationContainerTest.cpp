#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr char16_t kFrameworkClass[] = u"ApplicationContainerTestFramework";

std::tuple<int, int, int, int> Bounds(HWND window, bool client = false)
{
    RECT rect{};
    if (client)
        GetClientRect(window, &rect);
    else
        GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

class ApplicationContainerTest : public testing::Test {
protected:
    ApplicationContainerTest()
    {
        WNDCLASSW windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = kFrameworkClass;
        RegisterClassW(&windowClass);
        framework_ = CreateWindowExW(0, kFrameworkClass, u"", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                                     nullptr, nullptr);
    }
    ~ApplicationContainerTest() override
    {
        if (IsWindow(framework_))
            DestroyWindow(framework_);
        UnregisterClassW(kFrameworkClass, nullptr);
    }

    display::OffscreenDisplay display_;
    HWND framework_ = nullptr;
};

TEST_F(ApplicationContainerTest, TheFrameIsARealHiddenWindowAroundTheFrameworksOwn)
{
    const RECT bounds{20, 30, 620, 430};
    HWND frame = nullptr;
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, framework_, nullptr, &bounds, &frame), kTARNNoError);
    ASSERT_TRUE(IsWindow(frame));
    EXPECT_EQ(GetParent(frame), nullptr);
    EXPECT_FALSE(IsWindowVisible(frame));
    EXPECT_EQ(Bounds(frame), std::make_tuple(20, 30, 600, 400));

    EXPECT_EQ(GetParent(framework_), frame);
    const auto [x, y, width, height] = Bounds(frame, true);
    EXPECT_EQ(Bounds(framework_, true), std::make_tuple(0, 0, width, height));

    ASSERT_EQ(TARNApplicationContainerChangePreferredBounds(frame, 100, 100, 900, 700), kTARNNoError);
    EXPECT_EQ(Bounds(frame), std::make_tuple(100, 100, 800, 600));
    const auto [x2, y2, width2, height2] = Bounds(frame, true);
    EXPECT_EQ(Bounds(framework_, true), std::make_tuple(0, 0, width2, height2)) << "it follows the frame's size";

    ASSERT_EQ(TARNWidgetDestroy(frame), kTARNNoError);
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_FALSE(IsWindow(framework_)) << "the frame held it";
}

TEST_F(ApplicationContainerTest, TheMenuBarHasTheKeyboardBetweenEnteringAndLeavingItsLoop)
{
    HWND frame = nullptr;
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, nullptr, &frame), kTARNNoError);
    EXPECT_EQ(TARNApplicationContainerIsApplicationMenuActive(frame), 0);
    SendMessageW(frame, WM_ENTERMENULOOP, FALSE, 0);
    EXPECT_NE(TARNApplicationContainerIsApplicationMenuActive(frame), 0);
    SendMessageW(frame, WM_EXITMENULOOP, FALSE, 0);
    EXPECT_EQ(TARNApplicationContainerIsApplicationMenuActive(frame), 0);

    LRESULT result = -1;
    EXPECT_EQ(TARNApplicationContainerCallDefaultProc(frame, DefWindowProcW, WM_SIZE, 0, 0, &result), kTARNNoError);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(TARNApplicationContainerCallDefaultProc(frame, DefWindowProcW, WM_CLOSE, 0, 0, &result), kTARNNotHandled)
        << "left to the application's own default";
    TARNWidgetDestroy(frame);
}

TEST_F(ApplicationContainerTest, CallsOnWhatIsNoFrameAreRefused)
{
    HWND frame = nullptr;
    EXPECT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, nullptr, nullptr), kTARNBadParameter);
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, nullptr, &frame), kTARNNoError);
    EXPECT_EQ(TARNApplicationContainerChangePreferredBounds(frame, 10, 10, 5, 5), kTARNBadParameter);

    LRESULT result = 0;
    for (const HWND notAFrame : {HWND{nullptr}, framework_}) {
        EXPECT_EQ(TARNWidgetDestroy(notAFrame), kTARNBadParameter);
        EXPECT_EQ(TARNApplicationContainerChangeIcon(notAFrame, nullptr), kTARNBadParameter);
        EXPECT_EQ(TARNApplicationContainerChangePreferredBounds(notAFrame, 0, 0, 1, 1), kTARNBadParameter);
        EXPECT_EQ(TARNApplicationContainerCallDefaultProc(notAFrame, DefWindowProcW, WM_SIZE, 0, 0, &result),
                  kTARNBadParameter);
        EXPECT_EQ(TARNApplicationContainerIsApplicationMenuActive(notAFrame), 0);
    }
    EXPECT_TRUE(IsWindow(framework_));
    TARNWidgetDestroy(frame);
}

TEST_F(ApplicationContainerTest, TheMenuBarTakesTheTopOfTheClientAreaAndTheRestGoesBelowIt)
{
    const RECT bounds{0, 0, 600, 400};
    HWND frame = nullptr;
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, framework_, nullptr, &bounds, &frame), kTARNNoError);
    const auto [x, y, width, height] = Bounds(frame, true);

    ASSERT_EQ(TARNApplicationContainerSetMenuBarHeight(frame, 28), kTARNNoError);
    EXPECT_EQ(Bounds(framework_, true), std::make_tuple(0, 0, width, height - 28));
    RECT framework{};
    GetWindowRect(framework_, &framework);
    POINT belowBar{0, 28};
    ClientToScreen(frame, &belowBar);
    EXPECT_EQ(framework.top, belowBar.y);
    RECT content{};
    ASSERT_EQ(TARNApplicationContainerGetContentRect(frame, &content), kTARNNoError);
    EXPECT_EQ(std::make_tuple(content.left, content.top, content.right, content.bottom),
              std::make_tuple(0, 28, width, height));
    // The bar's views stand in its row above the rule along its foot, which runs the frame's width.
    HWND search = nullptr;
    ASSERT_EQ(TARNApplicationContainerGetHostView(frame, TARNViewKind_ApplicationContainerSearch, &search),
              kTARNNoError);
    ShowWindow(frame, SW_SHOW);
    ShowWindow(search, SW_SHOW);
    ASSERT_EQ(
        TARNApplicationContainerChangeHostViewPreferredSize(frame, TARNViewKind_ApplicationContainerSearch, 100, 26),
        kTARNNoError);
    const auto [searchX, searchY, searchWidth, searchHeight] = Bounds(search);
    EXPECT_EQ(std::make_tuple(searchWidth, searchHeight), std::make_tuple(100, 27));

    // It stays below the bar as the frame is resized, and takes the whole area again once the bar is gone.
    ASSERT_EQ(TARNApplicationContainerChangePreferredBounds(frame, 0, 0, 800, 600), kTARNNoError);
    const auto [x2, y2, width2, height2] = Bounds(frame, true);
    EXPECT_EQ(Bounds(framework_, true), std::make_tuple(0, 0, width2, height2 - 28));
    ASSERT_EQ(TARNApplicationContainerSetMenuBarHeight(frame, 0), kTARNNoError);
    EXPECT_EQ(Bounds(framework_, true), std::make_tuple(0, 0, width2, height2));

    EXPECT_EQ(TARNApplicationContainerSetMenuBarHeight(frame, -1), kTARNBadParameter);
    EXPECT_EQ(TARNApplicationContainerSetMenuBarHeight(framework_, 10), kTARNBadParameter);
    EXPECT_EQ(TARNApplicationContainerGetContentRect(frame, nullptr), kTARNBadParameter);
    TARNWidgetDestroy(frame);
}

TEST_F(ApplicationContainerTest, AChangeOfTheMenuBarsHeightLaysTheDocksOutAgain)
{
    const RECT bounds{0, 0, 600, 400};
    HWND frame = nullptr;
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, framework_, nullptr, &bounds, &frame), kTARNNoError);
    static std::vector<HWND> laidOut;
    laidOut.clear();
    TARNSetFrameLayoutHook([](HWND container) { laidOut.push_back(container); });

    ASSERT_EQ(TARNApplicationContainerSetMenuBarHeight(frame, 28), kTARNNoError);
    ASSERT_EQ(TARNApplicationContainerSetMenuBarHeight(frame, 28), kTARNNoError); // No change, no layout.
    EXPECT_EQ(laidOut, std::vector<HWND>{frame});
    TARNSetFrameLayoutHook(nullptr);
    TARNWidgetDestroy(frame);
}

} // namespace

namespace {

TEST_F(ApplicationContainerTest, TheWorkspaceMenuIsHeldWithItsSelectionAndTakesRoomBeforeTheSearchArea)
{
    const RECT bounds{0, 0, 800, 400};
    HWND frame = nullptr;
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, framework_, nullptr, &bounds, &frame), kTARNNoError);
    ASSERT_EQ(TARNApplicationContainerSetMenuBarHeight(frame, 26), kTARNNoError);

    std::shared_ptr<TARNMenu> held;
    ASSERT_EQ(TARNApplicationContainerGetWorkspaceMenu(frame, &held), kTARNNoError);
    EXPECT_FALSE(held);
    const TARNMenuItem* selected = nullptr;
    ASSERT_EQ(TARNApplicationContainerGetWorkspaceMenuSelection(frame, &selected), kTARNNoError);
    EXPECT_EQ(selected, nullptr);
    EXPECT_EQ(TARNApplicationContainerChangeWorkspaceMenuSelection(frame, 91140), kTARNBadParameter) << "no menu";

    auto menu = std::make_shared<TARNMenu>(TARNMenu{"Workspaces", {{91140, u"Layout"}, {0, u"-"}, {91192, u"Base"}}});
    ASSERT_EQ(TARNApplicationContainerChangeWorkspaceMenu(frame, menu), kTARNNoError);
    ASSERT_EQ(TARNApplicationContainerGetWorkspaceMenu(frame, &held), kTARNNoError);
    EXPECT_EQ(held, menu);
    EXPECT_EQ(TARNApplicationContainerChangeWorkspaceMenuSelection(frame, 0), kTARNBadParameter) << "a separator";
    EXPECT_EQ(TARNApplicationContainerChangeWorkspaceMenuSelection(frame, 91141), kTARNBadParameter) << "not listed";
    ASSERT_EQ(TARNApplicationContainerChangeWorkspaceMenuSelection(frame, 91192), kTARNNoError);
    ASSERT_EQ(TARNApplicationContainerGetWorkspaceMenuSelection(frame, &selected), kTARNNoError);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->title, u"Base");
    // Refilled in place, the menu keeps what is selected while it is still listed.
    menu->items.erase(menu->items.begin());
    ASSERT_EQ(TARNApplicationContainerGetWorkspaceMenuSelection(frame, &selected), kTARNNoError);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->action, 91192);

    // Its view stands left of the search area, as wide as it asks, and gives the room back while the menu is hidden.
    HWND search = nullptr;
    HWND workspaces = nullptr;
    ASSERT_EQ(TARNApplicationContainerGetHostView(frame, TARNViewKind_ApplicationContainerSearch, &search),
              kTARNNoError);
    ASSERT_EQ(TARNApplicationContainerGetHostView(frame, TARNViewKind_ApplicationContainerWorkspaceMenu, &workspaces),
              kTARNNoError);
    ShowWindow(frame, SW_SHOW);
    ShowWindow(search, SW_SHOW);
    ShowWindow(workspaces, SW_SHOW);
    ASSERT_EQ(
        TARNApplicationContainerChangeHostViewPreferredSize(frame, TARNViewKind_ApplicationContainerSearch, 100, 26),
        kTARNNoError);
    ASSERT_EQ(TARNApplicationContainerChangeHostViewPreferredSize(frame, TARNViewKind_ApplicationContainerWorkspaceMenu,
                                                                  150, 26),
              kTARNNoError);
    const auto [x, y, width, height] = Bounds(frame, true);
    const auto clientOf = [frame](HWND view) {
        RECT rect{};
        GetWindowRect(view, &rect);
        POINT origin{rect.left, rect.top};
        ScreenToClient(frame, &origin);
        return std::make_tuple(int(origin.x), int(rect.right - rect.left));
    };
    EXPECT_EQ(clientOf(search), std::make_tuple(width - 100, 100));
    EXPECT_EQ(clientOf(workspaces), std::make_tuple(width - 250, 150));
    // A bar that needs the row keeps it: the menu gives way whole rather than be cut.
    HWND bar = nullptr;
    ASSERT_EQ(TARNApplicationContainerGetHostView(frame, TARNViewKind_ApplicationContainerHost, &bar), kTARNNoError);
    ShowWindow(bar, SW_SHOW);
    ASSERT_EQ(TARNApplicationContainerChangeHostViewPreferredSize(frame, TARNViewKind_ApplicationContainerHost,
                                                                  float(width - 200), 26),
              kTARNNoError);
    EXPECT_EQ(std::get<1>(clientOf(workspaces)), 0);
    EXPECT_EQ(clientOf(bar), std::make_tuple(100, width - 200));
    ASSERT_EQ(
        TARNApplicationContainerChangeHostViewPreferredSize(frame, TARNViewKind_ApplicationContainerHost, 300, 26),
        kTARNNoError);
    EXPECT_EQ(clientOf(workspaces), std::make_tuple(width - 250, 150));
    // The room left for the bar is the row less its neighbours, whatever the bar itself asks for.
    float room = -1;
    ASSERT_EQ(TARNApplicationContainerGetHostViewRoom(frame, TARNViewKind_ApplicationContainerHost, &room),
              kTARNNoError);
    EXPECT_EQ(room, float(width - 250));
    ASSERT_EQ(TARNApplicationContainerShowWorkspaceMenu(frame, false), kTARNNoError);
    EXPECT_EQ(std::get<1>(clientOf(workspaces)), 0);
    ASSERT_EQ(TARNApplicationContainerGetHostViewRoom(frame, TARNViewKind_ApplicationContainerHost, &room),
              kTARNNoError);
    EXPECT_EQ(room, float(width - 100)) << "a hidden menu leaves its room";
    EXPECT_EQ(TARNApplicationContainerGetHostViewRoom(frame, 7, &room), kTARNBadParameter);

    ASSERT_EQ(TARNApplicationContainerChangeWorkspaceMenu(frame, nullptr), kTARNNoError);
    ASSERT_EQ(TARNApplicationContainerGetWorkspaceMenuSelection(frame, &selected), kTARNNoError);
    EXPECT_EQ(selected, nullptr);
    EXPECT_EQ(TARNApplicationContainerGetWorkspaceMenu(framework_, &held), kTARNBadParameter);
    TARNWidgetDestroy(frame);
}

/// The frame of the test below, whose bar asks for the room it is given whenever it hears it was laid out, as the
/// application bar does when it gives up or takes back a group.
HWND gGreedyFrame = nullptr;

void AskForTheRoom(HWND view)
{
    HWND bar = nullptr;
    TARNApplicationContainerGetHostView(gGreedyFrame, TARNViewKind_ApplicationContainerHost, &bar);
    float room = 0;
    if (view == bar
        && TARNApplicationContainerGetHostViewRoom(gGreedyFrame, TARNViewKind_ApplicationContainerHost, &room)
               == kTARNNoError)
        TARNApplicationContainerChangeHostViewPreferredSize(gGreedyFrame, TARNViewKind_ApplicationContainerHost,
                                                            std::min(room, 900.0f), 26);
}

// A bar that asks for another width as it hears of its new place lays the row out again from within the frame's
// layout: its neighbours stand where that last layout puts them, side by side and inside the frame, as the frame
// shrinks and grows.
TEST_F(ApplicationContainerTest, ABarThatAsksAgainWhenLaidOutLeavesItsNeighboursWhereTheLastLayoutPutThem)
{
    const RECT bounds{0, 0, 1200, 400};
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, framework_, nullptr, &bounds, &gGreedyFrame), kTARNNoError);
    const HWND frame = gGreedyFrame;
    ASSERT_EQ(TARNApplicationContainerSetMenuBarHeight(frame, 26), kTARNNoError);
    ASSERT_EQ(TARNApplicationContainerSetMenuTitlesWidth(frame, 200), kTARNNoError);
    HWND views[4]{};
    const std::int32_t kinds[] = {TARNViewKind_ApplicationContainerHost, TARNViewKind_ApplicationContainerSearch,
                                  TARNViewKind_ApplicationContainerHome,
                                  TARNViewKind_ApplicationContainerWorkspaceMenu};
    const float widths[] = {600, 240, 40, 150};
    ShowWindow(frame, SW_SHOW);
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_EQ(TARNApplicationContainerGetHostView(frame, kinds[slot], &views[slot]), kTARNNoError);
        ShowWindow(views[slot], SW_SHOW);
        ASSERT_EQ(TARNApplicationContainerChangeHostViewPreferredSize(frame, kinds[slot], widths[slot], 26),
                  kTARNNoError);
    }
    TARNSetHostViewLayoutHook(AskForTheRoom);
    const auto span = [frame](HWND view) {
        RECT rect{};
        GetWindowRect(view, &rect);
        POINT origin{rect.left, rect.top};
        ScreenToClient(frame, &origin);
        return std::make_pair(int(origin.x), int(origin.x + rect.right - rect.left));
    };
    for (const int frameWidth : {900, 700, 1400, 1000}) {
        SetWindowPos(frame, nullptr, 0, 0, frameWidth, 400, SWP_NOMOVE | SWP_NOZORDER);
        const int right = std::get<2>(Bounds(frame, true));
        // From the right: search, workspace menu, bar, home; none past the frame's edge, none over another.
        const auto search = span(views[1]), menu = span(views[3]), bar = span(views[0]), home = span(views[2]);
        EXPECT_EQ(search.second, right) << "frame " << frameWidth;
        EXPECT_LE(menu.second, search.first) << "frame " << frameWidth;
        EXPECT_LE(bar.second, menu.first == menu.second ? search.first : menu.first) << "frame " << frameWidth;
        EXPECT_LE(home.second, bar.first) << "frame " << frameWidth;
        EXPECT_GE(home.first, 200) << "frame " << frameWidth;
        for (const auto& [view, asked] : {std::pair{home, 40}, std::pair{menu, 150}})
            EXPECT_TRUE(view.second - view.first == asked || view.second == view.first)
                << "cut to " << view.second - view.first << " in frame " << frameWidth;
    }
    TARNSetHostViewLayoutHook(nullptr);
    // Too short a row for the home area beside the rest: it goes whole rather than be cut.
    SetWindowPos(frame, nullptr, 0, 0, 1040, 400, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_EQ(
        TARNApplicationContainerChangeHostViewPreferredSize(frame, TARNViewKind_ApplicationContainerHost, 450, 26),
        kTARNNoError);
    const int width = std::get<2>(Bounds(frame, true));
    ASSERT_LT(width - 200 - 240 - 150 - 450, 40);
    EXPECT_EQ(span(views[2]).first, span(views[2]).second);
    TARNWidgetDestroy(frame);
}

} // namespace
