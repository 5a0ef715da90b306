/*
 * Checks the frame window object and the saved frame state that outlives it. Every WWindowTest
 * begins with the application's IWindow and no system window behind it; tests that need one
 * usually make it with CreateFrame and hand it over with SetSysWindow before they open, size, show
 * or close the frame. Bounds then travel from the system window into the object and on to
 * IFrameShowState, and the streaming tests write such state and read it into a new object. Where
 * an assertion is part of the behaviour, an ExpectedAssertions object with its messages must be
 * alive during the call, so its scope is chosen with care.
 */
#include "FrameFixture.h"

#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/window/IFrameShowState.h"
#include "hostlib/window/IWindow.h"
#include "platform/display/InputInjector.h"
#include "platform/windows/messages/IdleHook.h"
#include "plugin/shell/frame/FrameShowState.h"
#include "plugin/shell/frame/WAppFrameWindow.h"
#include "plugin/shell/frame/api/FrameIds.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

class WWindowTest : public FrameFixture {
protected:
    WWindowTest() { frame = Application<IWindow>(); }

    InterfacePtr<IWindow> frame;
};

TEST_F(WWindowTest, TakesTitleAndBoundsFromTheWindowItIsGiven)
{
    ASSERT_TRUE(frame);
    const HWND window = CreateFrame({100, 80, 900, 680}, u"Untitled-1");
    frame->SetSysWindow(window);
    frame->OpenWindow();

    // 0x81 is kind 1 with 0x80, the frame that window_type::Normalize gives that kind; the mask
    // leaves out the attributes and policies in the higher bits.
    EXPECT_EQ(frame->GetWindowType() & 0xFF, 0x81u);
    EXPECT_EQ(frame->GetTitle().GetWideString(), u"Untitled-1");
    EXPECT_FALSE(frame->GetTitle().IsTranslatable());
    EXPECT_EQ(frame->GetFrameBounds(), (RECT{100, 80, 900, 680}));
    EXPECT_TRUE(frame->IsOpen());
    const RECT content = frame->GetContentBounds();
    // Both sizes are gaps between the outer edge and the content. The window starts at y 80, so a
    // content top of 110 would mean a title bar of 30.
    EXPECT_EQ(frame->GetTitlebarHeight(), content.top - 80);
    EXPECT_GT(frame->GetTitlebarHeight(), 0);
    EXPECT_EQ(frame->GetBorderWidth(), content.left - 100);
}

// A window on the second monitor is on the screen and stays where it is; only one beyond every monitor comes back.
TEST_F(WWindowTest, BringsBackOnlyAWindowThatNoMonitorShows)
{
    ASSERT_TRUE(frame);
    const HWND window = CreateFrame({1700, 100, 2300, 500}, u"Untitled-1");
    frame->SetSysWindow(window);
    frame->OpenWindow();
    EXPECT_TRUE(frame->IsWindowOnScreen());
    frame->MakeSureWindowIsVisible();
    EXPECT_EQ(frame->GetFrameBounds(), (RECT{1700, 100, 2300, 500}));

    // SWP_NOSIZE makes the two zeros after the position count for nothing: the window stays 600 by
    // 400 and now spans x 4000 to 4600, past both monitors.
    SetWindowPos(window, nullptr, 4000, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_FALSE(frame->IsWindowOnScreen());
    frame->MakeSureWindowIsVisible();
    // The window returns to the origin with its size kept: 2300 - 1700 = 600 wide and 500 - 100 =
    // 400 high.
    EXPECT_EQ(frame->GetFrameBounds(), (RECT{0, 0, 600, 400}));
}

TEST_F(WWindowTest, AsksNothingOfAWindowThatIsNotThere)
{
    // The messages belong to GetTitlebarHeight, GetBorderWidth and SetPosition, in that order.
    // SetSize has none in this list, though it finds no window either.
    const ExpectedAssertions expected{"couldn't  figure window title size", "couldn't  figure window border size",
                                      "WWindow::SetPosition - GetSysWindow() != nil"};
    frame->SetFrameBounds({10, 20, 30, 40});
    EXPECT_EQ(frame->GetFrameBounds(), (RECT{10, 20, 30, 40}));
    EXPECT_FALSE(frame->IsOpen());
    EXPECT_EQ(frame->GetTitlebarHeight(), 0);
    EXPECT_EQ(frame->GetBorderWidth(), 0);
    frame->SetPosition(5, 5, false);
    frame->SetSize(100, 100);
    // Bounds set without a window live in the object alone, and neither the move to 5, 5 nor the
    // new size has touched them.
    EXPECT_EQ(frame->GetFrameBounds(), (RECT{10, 20, 30, 40}));
}

TEST_F(WWindowTest, SizesTheContentWithinItsLimitsAndKeepsTheTopLeft)
{
    const HWND window = CreateFrame({300, 200, 700, 500});
    frame->SetSysWindow(window);
    frame->SetSizeLimit(IWindow::kMinimumWidth, 500);
    frame->SetSizeLimit(IWindow::kMaximumHeight, 400);

    // The width of 200 is raised to the minimum of 500 and the height of 900 cut to the maximum of
    // 400. The limits hold for the content, so the check reads the client rectangle, whose left
    // and top are 0 and whose right and bottom are therefore the size.
    frame->SetSize(200, 900);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 500);
    EXPECT_EQ(client.bottom, 400);
    const RECT bounds = frame->GetFrameBounds();
    EXPECT_EQ(bounds.left, 300);
    EXPECT_EQ(bounds.top, 200);
}

TEST_F(WWindowTest, NumbersItsSizeLimitsAndIgnoresOthers)
{
    frame->SetSizeLimit(IWindow::kMinimumHeight, 120);
    // 4 is the number of no limit: the 77 is dropped, and reading it back gives 0. Limits that
    // were never set read as 0 for a minimum and 32767 for a maximum.
    frame->SetSizeLimit(4, 77);
    EXPECT_EQ(frame->GetSizeLimit(IWindow::kMinimumWidth), 0);
    EXPECT_EQ(frame->GetSizeLimit(IWindow::kMinimumHeight), 120);
    EXPECT_EQ(frame->GetSizeLimit(IWindow::kMaximumWidth), 32767);
    EXPECT_EQ(frame->GetSizeLimit(4), 0);
}

TEST_F(WWindowTest, ChangesOnlyTheSideTitleBarOfItsType)
{
    frame->SetWindowType(1);
    const auto type = frame->GetWindowType();
    frame->ChangeWindowType(type | IWindow::kSideTitlebarControl);
    EXPECT_EQ(frame->GetWindowType(), type | IWindow::kSideTitlebarControl);
    {
        const ExpectedAssertions expected{"Currently can only change kSideTitlebarControl"};
        // This word asks for bit 16, and its base was read before the side title bar was set. The
        // call is refused as a whole, so the type keeps the side title bar and gains nothing.
        frame->ChangeWindowType(type | 0x10000);
    }
    EXPECT_EQ(frame->GetWindowType(), type | IWindow::kSideTitlebarControl);
}

TEST_F(WWindowTest, ShowsOnlyWhenTheCommandChanges)
{
    const HWND window = CreateFrame({0, 0, 400, 300});
    // Hidden first, so that a visible window afterwards can be put down to Show.
    ShowWindow(window, SW_HIDE);
    frame->SetSysWindow(window);
    frame->Show(SW_SHOWNORMAL, true);
    EXPECT_TRUE(IsWindowVisible(window));
    // SW_SHOWNORMAL is recorded as SW_SHOW, which is why a later Show(SW_SHOW) counts as no
    // change.
    EXPECT_EQ(frame->GetShowState(), SW_SHOW);

    frame->Show(SW_SHOW, true); // The state is SW_SHOW already.
    // Hiding the window directly goes past the frame, whose recorded state stays SW_SHOW. The next
    // Show therefore does nothing, and the window stays hidden.
    ShowWindow(window, SW_HIDE);
    frame->Show(SW_SHOW, true);
    EXPECT_FALSE(IsWindowVisible(window));

    frame->Show(SW_HIDE, true);
    EXPECT_FALSE(frame->IsOpen());
}

TEST_F(WWindowTest, CentresOnTheMonitorUnderTheMouse)
{
    const HWND window = CreateFrame({0, 0, 400, 300});
    frame->SetSysWindow(window);
    display::InputInjector hands{display};
    hands.MoveMouse({2000, 500});
    windows::DispatchPendingMessages();
    frame->CenterOnMouseMonitor();
    const RECT bounds = frame->GetFrameBounds();
    // The second work area starts at x 1600 and is 1280 wide, so its middle is at 2240; less half
    // the window's 400, the left edge is 2040. Vertically the middle of 984 is 492, less half of
    // 300, which gives 342.
    EXPECT_EQ(bounds.left, 1600 + 640 - 200);
    EXPECT_EQ(bounds.top, 492 - 150);
}

/// Notes the changes that a window announces on its boss.
class WindowChanges : public CObserver {
public:
    using CObserver::CObserver;
    // The same boss may announce changes of other protocols, so whatever does not come from
    // IWindow is passed over.
    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        if (protocol == IWindow::kIID)
            heard.emplace_back(ToNumber(change), changedBy);
    }
    // Shared by all observers of this class and kept between them, so a test has to clear it
    // before it listens.
    static inline std::vector<std::pair<std::uint32_t, void*>> heard;
};

TEST_F(WWindowTest, ClosingAnnouncesItselfAndKeepsTheBoundsOfTheGoneWindow)
{
    const HWND window = CreateFrame({50, 60, 650, 560});
    frame->SetSysWindow(window);
    // Opened before the observer is attached, so that the list holds what closing announces and
    // nothing from opening.
    frame->OpenWindow();
    const InterfacePtr<ISubject> subject(frame);
    ASSERT_TRUE(subject);
    WindowChanges::heard.clear();
    WindowChanges observer(frame.get());
    subject->AttachObserver(&observer, IWindow::kIID);

    frame->CloseWindow();
    // The observer is a local object and must be detached before it goes out of scope.
    subject->DetachObserver(&observer, IWindow::kIID);

    // The order counts as well: 281 comes before 282, and both name the frame itself as the
    // source.
    EXPECT_EQ(WindowChanges::heard,
              (std::vector<std::pair<std::uint32_t, void*>>{{281, frame.get()}, {282, frame.get()}}));
    EXPECT_EQ(frame->GetSysWindow(), nullptr);
    // The palette library owns the frame's window.
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(frame->GetFrameBounds(), (RECT{50, 60, 650, 560}));
}

TEST_F(WWindowTest, StreamsItsStateBackAsItWas)
{
    frame->SetWindowType(1);
    frame->SetTitle(ZqString::Literal(u"Saved"));
    frame->SetFrameBounds({1, 2, 3, 4});
    frame->SetContentBounds({5, 6, 7, 8});
    frame->SetSizeLimit(IWindow::kMaximumWidth, 999);
    frame->SetActiveFlag(0);
    MemoryWriteStream out;
    static_cast<WWindow&>(*frame).ReadWrite(out);

    // A second object on the same boss has fields of its own, so the values checked below can have
    // reached it through the stream alone.
    WAppFrameWindow restored(frame.get());
    MemoryReadStream in(out.GetBytes());
    restored.ReadWrite(in);
    EXPECT_TRUE(in.IsGood());
    // Reading must take exactly the bytes that writing produced; otherwise whatever followed in
    // the same stream would be read from the wrong place.
    EXPECT_EQ(in.GetRemaining(), 0u);
    EXPECT_EQ(restored.GetWindowType(), frame->GetWindowType());
    EXPECT_EQ(restored.GetTitle().GetWideString(), u"Saved");
    EXPECT_EQ(restored.GetFrameBounds(), (RECT{1, 2, 3, 4}));
    EXPECT_EQ(restored.GetContentBounds(), (RECT{5, 6, 7, 8}));
    EXPECT_EQ(restored.GetSizeLimit(IWindow::kMaximumWidth), 999);
    EXPECT_EQ(restored.GetActiveFlag(), 0);
}

} // namespace

namespace {

TEST_F(WWindowTest, TheFrameKeepsItsBoundsForTheNextStartAndLeavesItsWindowToThePaletteLibrary)
{
    const HWND window = CreateFrame({70, 80, 870, 680});
    frame->SetSysWindow(window);
    frame->OpenWindow();
    frame->CloseWindow();
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(frame->GetSysWindow(), nullptr);
    // The bounds are read from another interface than the frame's, and after the close, so the
    // frame has handed them over by then.
    EXPECT_EQ(Application<IFrameShowState>()->GetFrameBounds(), (RECT{70, 80, 870, 680}));
}

// The frame takes as much of the screen after a restart at another interface scale as it did before: on a desktop,
// whose screen keeps its pixels, as many pixels; offscreen, where the screen grows with the scale, more of them. A
// record kept without the screen's size keeps the frame's size in points.
TEST_F(WWindowTest, TheFrameTakesAsMuchOfTheScreenAfterARestartAtAnotherScale)
{
    struct Case {
        double savedScale;
        display::Rect savedScreen;
        RECT saved;
        double scale;
        display::Rect screen;
        RECT restored;
    };
    // Edges follow the screen's pixels, not the scale. In the first case the scale goes from 2 to
    // 1 but the screen stays 1600 wide, so nothing moves. In the third the screen grows from 1600
    // to 2400, a factor of 1.5: 10 becomes 15, 1590 becomes 2385 and 950 becomes 1425.
    const Case cases[] = {
        {2, {0, 0, 1600, 1000}, {10, 10, 1590, 990}, 1, {0, 0, 1600, 1000}, {10, 10, 1590, 990}},
        {1, {0, 0, 1600, 1000}, {10, 10, 1590, 990}, 2, {0, 0, 1600, 1000}, {10, 10, 1590, 990}},
        {1, {0, 0, 1600, 1000}, {10, 10, 1590, 950}, 1.5, {0, 0, 2400, 1500}, {15, 15, 2385, 1425}},
        {1.5, {0, 0, 2400, 1500}, {15, 15, 2385, 1425}, 1.5, {0, 0, 2400, 1500}, {15, 15, 2385, 1425}},
    };
    for (const Case& c : cases) {
        std::string kept;
        {
            display::OffscreenDisplay display(c.savedScale);
            display.SetMonitors({{c.savedScreen, c.savedScreen}});
            // The state is given no display, so it has to find the scale and the screen from the
            // one that stands at the time. The inner block ends the first display before the
            // second is made, and the bytes are copied out because the stream ends with it.
            FrameShowState state(frame.get());
            state.SetFrameBounds(c.saved);
            MemoryWriteStream out;
            state.ReadWrite(out);
            kept = out.GetBytes();
        }
        display::OffscreenDisplay display(c.scale);
        display.SetMonitors({{c.screen, c.screen}});
        FrameShowState state(frame.get());
        MemoryReadStream in(kept);
        state.ReadWrite(in);
        EXPECT_EQ(state.GetFrameBounds(), c.restored) << c.savedScale << " to " << c.scale;
    }

    // Kept without the screen: the frame keeps its points.
    MemoryWriteStream out;
    int32_t showCommand = 1;
    RECT points{0, 0, 800, 600};
    // The short record is the show command and four edges, with nothing about a screen after them.
    // The stream must still be good once it is read, so the missing part is no failure.
    out.Xfer(showCommand, points.left, points.top, points.right, points.bottom);
    display::OffscreenDisplay display(2);
    FrameShowState state(frame.get());
    MemoryReadStream in(out.GetBytes());
    state.ReadWrite(in);
    EXPECT_TRUE(in.IsGood());
    // 800 by 600 points at scale 2 are 1600 by 1200 pixels.
    EXPECT_EQ(state.GetFrameBounds(), (RECT{0, 0, 1600, 1200}));
}

TEST_F(WWindowTest, ADamagedFrameStateIsAFirstStart)
{
    MemoryWriteStream out;
    int32_t showCommand = 1;
    // The right edge lies 400 to the left of the left one. Such bounds are not taken over: the
    // state reports the empty rectangle.
    RECT inverted{500, 500, 100, 100};
    out.Xfer(showCommand, inverted.left, inverted.top, inverted.right, inverted.bottom);
    FrameShowState state(frame.get());
    MemoryReadStream in(out.GetBytes());
    state.ReadWrite(in);
    EXPECT_EQ(state.GetFrameBounds(), RECT{});
}

} // namespace

namespace {

/// Counts the changes of the frame's placement that the application announces.
class PlacementChanges : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        if (protocol == IHostApplication::kIID && change == kFramePlacedChange)
            ++heard;
    }
    int heard = 0;
};

TEST_F(WWindowTest, TheRetiredFrameClassKeepsWhetherTheFrameIsMinimised)
{
    {
        // Opening without a system window would mean making one, which fails with these messages.
        // The block ends here so that the same assertions further down would not be expected.
        const ExpectedAssertions expected{"Should never be called as of NB", "_CreateWindow failed!"};
        frame->OpenWindow();
    }
    WNDCLASSW frameClass;
    ASSERT_TRUE(GetClassInfoW(nullptr, u"AppFrame", &frameClass));
    const HWND window =
        CreateWindowExW(0, u"AppFrame", u"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    const auto application = Application<IHostApplication>();
    const InterfacePtr<ISubject> subject(application);
    ASSERT_TRUE(subject);
    // Attached once the window exists, so that anything announced while it is made stays out of
    // the count.
    PlacementChanges observer(application.get());
    subject->AttachObserver(&observer, IHostApplication::kIID);
    const auto idle = FromSession<IIdleTaskManager>();

    // SendMessageW returns after the window procedure has run, so the flag can be read at once.
    EXPECT_EQ(SendMessageW(window, WM_SIZE, SIZE_MINIMIZED, 0), 1);
    EXPECT_TRUE(idle->GetFlags() & IIdleTaskManager::kMinimized);
    SendMessageW(window, WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_FALSE(idle->GetFlags() & IIdleTaskManager::kMinimized);
    // One change for minimising and one for restoring.
    EXPECT_EQ(observer.heard, 2);

    subject->DetachObserver(&observer, IHostApplication::kIID);
    DestroyWindow(window);
}

TEST_F(WWindowTest, OpeningChecksTheKindAndFrameOfTheType)
{
    WAppFrameWindow unsupportedFrame(frame.get());
    unsupportedFrame.SetWindowType(0x64);
    {
        const ExpectedAssertions expected{"Should never be called as of NB", "Unsupported window frame",
                                          "_CreateWindow failed!"};
        // The qualified name calls the base class's OpenWindow itself, past any override in
        // WAppFrameWindow.
        unsupportedFrame.WWindow::OpenWindow();
    }
    WAppFrameWindow unknownKind(frame.get());
    // Stands before SetWindowType because kind 3 brings no frame and is reported as soon as its
    // type is normalised. 0x64 above has frame bits of its own and is refused only on opening.
    const ExpectedAssertions expected{"Window layer has no standard window frame", "Should never be called as of NB",
                                      "0", "_CreateWindow failed!"};
    unknownKind.SetWindowType(0x03);
    unknownKind.WWindow::OpenWindow();
}

} // namespace
