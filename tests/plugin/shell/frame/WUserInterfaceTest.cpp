#include "FrameFixture.h"

#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/window/IFrameShowState.h"
#include "hostlib/window/IMonitorInfo.h"
#include "hostlib/window/IUserInterface.h"
#include "hostlib/window/IWindow.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "plugin/shell/frame/FrameShowState.h"
#include "plugin/shell/frame/WUserInterface.h"
#include "plugin/shell/frame/api/AppFrameWindowHook.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

class WUserInterfaceTest : public FrameFixture {
protected:
    // The frame is the palette library's, as in the running program.
    WUserInterfaceTest()
    {
        const RECT bounds{300, 300, 700, 600};
        TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &window);
        Application<IWindow>()->SetSysWindow(window);
    }
    ~WUserInterfaceTest() override { TARNWidgetDestroy(window); }

    RECT RestoredWith(int32_t showCommand, const RECT& saved)
    {
        state->SetShowCommand(showCommand);
        state->SetFrameBounds(saved);
        userInterface->OpenAppFrame();
        userInterface->RestoreAppFrameState();
        WINDOWPLACEMENT placement;
        GetWindowPlacement(window, &placement);
        return placement.rcNormalPosition;
    }

    InterfacePtr<IUserInterface> userInterface = Application<IUserInterface>();
    InterfacePtr<IFrameShowState> state = Application<IFrameShowState>();
    InterfacePtr<IMonitorInfo> monitors = Application<IMonitorInfo>();
    HWND window = nullptr;
};

TEST_F(WUserInterfaceTest, OpensTheApplicationsFrame)
{
    ASSERT_TRUE(userInterface);
    IWindow* frame = userInterface->OpenAppFrame();
    ASSERT_EQ(frame, Application<IWindow>().get());
    // The palette library makes its frame hidden; the application shows it when it comes to the front.
    EXPECT_FALSE(frame->IsOpen());
    frame->Show(SW_SHOWNORMAL, true);
    EXPECT_TRUE(frame->IsOpen());
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(frame->GetWindowType() & IWindow::kKindMask, IWindow::kApplicationFrame);
    EXPECT_EQ(FrameFixtureEnvironment::openedFrame, window);
}

TEST_F(WUserInterfaceTest, AFirstStartFillsTheMainWorkAreaLessAMargin)
{
    EXPECT_EQ(RestoredWith(0, {}), (RECT{10, 10, 1590, 950}));
    WINDOWPLACEMENT placement;
    GetWindowPlacement(window, &placement);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_HIDE));
}

TEST_F(WUserInterfaceTest, SavedBoundsComeBackWhereTheyWere)
{
    struct Case {
        const char* what;
        RECT saved;
        RECT restored;
    };
    const Case cases[] = {
        {"within the main monitor", {120, 90, 1020, 790}, {120, 90, 1020, 790}},
        {"within the second monitor", {1700, 50, 2500, 650}, {1700, 50, 2500, 650}},
        {"over both monitors", {1200, 100, 2000, 700}, {1200, 100, 2000, 700}},
        {"below the second monitor's work area", {1700, 600, 2500, 1100}, {1610, 10, 2870, 974}},
        {"on a monitor since unplugged", {3500, 100, 4300, 700}, {10, 10, 1590, 950}},
    };
    for (const auto& [what, saved, restored] : cases) {
        RestoredWith(SW_SHOWNORMAL, saved);
        RECT bounds{};
        GetWindowRect(window, &bounds);
        EXPECT_EQ(bounds, restored) << what;
    }
}

TEST_F(WUserInterfaceTest, ReportsSavedBoundsThatThePaletteLibraryRefuses)
{
    // A window that the palette library did not make is none of its frames.
    Application<IWindow>()->SetSysWindow(CreateFrame({300, 300, 700, 600}));
    state->SetShowCommand(SW_SHOWNORMAL);
    state->SetFrameBounds({120, 90, 1020, 790});
    const ExpectedAssertions expected{
        "TARN_CHECKRESULT: ::TARNApplicationContainerChangePreferredBounds("
        "fAppFrameWin->GetSysWindow(), &inBounds) returned error: 0x1, called from file: "};
    userInterface->RestoreAppFrameState();
}

TEST_F(WUserInterfaceTest, AMovedFrameComesBackWhereItWasInTheNextRun)
{
    userInterface->OpenAppFrame();
    userInterface->RestoreAppFrameState();
    app_frame_hook::Install(window);
    ShowWindow(window, SW_SHOWNORMAL);
    MoveWindow(window, 1750, 40, 900, 600, TRUE);
    app_frame_hook::Uninstall(window);
    MemoryWriteStream saved;
    static_cast<FrameShowState&>(*state).ReadWrite(saved);

    // The next run: the frame's window is new, and the state comes from the saved session.
    state->SetFrameBounds({});
    SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOZORDER);
    MemoryReadStream next(saved.GetBytes());
    static_cast<FrameShowState&>(*state).ReadWrite(next);
    userInterface->RestoreAppFrameState();
    RECT bounds{};
    GetWindowRect(window, &bounds);
    EXPECT_EQ(bounds, (RECT{1750, 40, 2650, 640}));
}

TEST_F(WUserInterfaceTest, AMaximisedFrameComesBackOnTheMonitorOfItsBounds)
{
    SetWindowPos(window, nullptr, 1700, 100, 400, 300, SWP_NOZORDER);
    EXPECT_EQ(RestoredWith(SW_MAXIMIZE, {1700, 50, 2500, 650}), kSecondWorkArea);
}

TEST_F(WUserInterfaceTest, MonitorsAnswerForTheirOwnWorkAreas)
{
    EXPECT_EQ(monitors->GetMainWorkArea(), kMainWorkArea);
    EXPECT_EQ(monitors->GetWorkAreaAtPoint({2000, 500}), kSecondWorkArea);
    // The task bar is no monitor's work area.
    EXPECT_EQ(monitors->GetWorkAreaAtPoint({2000, 1000}), kMainWorkArea);
    EXPECT_EQ(monitors->GetWorkAreaForRect({1650, 100, 1700, 200}), kSecondWorkArea);
    EXPECT_EQ(monitors->GetWorkAreaForRect({5000, 100, 5100, 200}), (RECT{}));
    EXPECT_EQ(monitors->GetMonitorCount(), 2);
}

TEST_F(WUserInterfaceTest, AViewShowsItsDocumentAt72PixelsAnInchTimesTheInterfaceScale)
{
    // The screen's resolution holds the interface scale over the 96 of a screen at scale 1; a view lays a point out
    // as a unit of the interface, so that its scale of 1 is the document's size on paper.
    const double scale = monitors->GetScreenResolution(true) / 96;
    EXPECT_GT(scale, 0);
    EXPECT_DOUBLE_EQ(monitors->GetViewResolution(nullptr, true), 72 * scale);
}

TEST_F(WUserInterfaceTest, TheMinimumDocumentAreaHasAMinimumSize)
{
    const RECT area = monitors->GetMinimumDocumentArea();
    EXPECT_GE(area.right - area.left, 150);
    EXPECT_GE(area.bottom - area.top, 102);
    const RECT palettes = monitors->GetPaletteAreaRect();
    EXPECT_LT(palettes.top, kMainWorkArea.bottom);
    EXPECT_GT(palettes.top, kMainWorkArea.top);

    // Without a frame there is no document area: the minimum one starts where the palettes may go.
    Application<IWindow>()->SetSysWindow(nullptr);
    EXPECT_EQ(monitors->GetDocumentArea(), (RECT{palettes.left, palettes.top, palettes.left, palettes.top}));
    EXPECT_EQ(monitors->GetMinimumDocumentArea(),
              (RECT{palettes.left, palettes.top, palettes.left + 150, palettes.top + 102}));
}

} // namespace
