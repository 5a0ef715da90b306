/*
 * Drives windows on an offscreen display: an injector plays the user's mouse and keyboard,
 * dispatching turns that input into messages, and a log collects what the procedures receive.
 * Injected input has to be dispatched before its effect on activation, focus or the log can be
 * checked. A window handle's number is also the id of its display surface, so tests can compare
 * what the Windows calls answer with what the desktop was told. A few tests bring procedures of
 * their own to refuse creation, set a minimum size or answer hit tests.
 */
#include "tests/platform/windows/MessageLog.h"

#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/input/Cursors.h"
#include "platform/windows/input/DroppedFiles.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Regions.h"

#include <gtest/gtest.h>

namespace {

// The order of the members matters: hands needs the display, and the log, declared last, is torn
// down first, while the display still exists.
class WindowsTest : public testing::Test {
protected:
    /// Lets the program take what the user did.
    void Settle() { windows::DispatchPendingMessages(); }

    // Settles before searching, so input injected just before the call is included. It serves for
    // any message, WM_MOUSEMOVE among them.
    std::vector<LoggedMessage> Clicks(UINT message)
    {
        Settle();
        return log.Find(message);
    }

    display::OffscreenDisplay display;
    display::InputInjector hands{display};
    MessageLog log;
};

TEST_F(WindowsTest, CreatesAndDestroysInOrder)
{
    const HWND parent = log.Create(WS_OVERLAPPEDWINDOW, 0, 0, 300, 200);
    const HWND child = log.Create(WS_CHILD | WS_VISIBLE, 0, 0, 30, 20, parent);
    // The list narrows the log to the messages named, so others in between do not disturb the
    // comparison.
    EXPECT_EQ(log.Of(parent, {WM_NCCREATE, WM_CREATE}), (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));
    // Only the child is created with WS_VISIBLE, which adds WM_SHOWWINDOW after its creation.
    EXPECT_EQ(log.Of(child, {WM_NCCREATE, WM_CREATE, WM_SHOWWINDOW}),
              (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SHOWWINDOW}));
    EXPECT_EQ(GetParent(child), parent);
    log.Clear();

    ASSERT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> order;
    for (const auto& logged : log.messages)
        if (logged.message == WM_DESTROY || logged.message == WM_NCDESTROY)
            order.emplace_back(logged.window, logged.message);
    // WM_DESTROY goes from parent to child while the children still exist; WM_NCDESTROY comes back
    // from child to parent, so the parent's is the last message of all.
    EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{
                         {parent, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}}));
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(DestroyWindow(parent));
    // The surface is looked up by the number of the handle and must be gone with its window.
    EXPECT_EQ(display.FindSurface(static_cast<display::SurfaceId>(reinterpret_cast<std::uintptr_t>(parent))), nullptr);
}

// An answer of -1 to WM_CREATE makes CreateWindowExW fail and return null.
LRESULT Refuse(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return -1;
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(WindowsTest, FailsCreationThatTheProcedureRefusesOrThatNamesNoClass)
{
    WNDCLASSW refusing;
    refusing.lpfnWndProc = Refuse;
    refusing.lpszClassName = u"Refusing";
    ASSERT_NE(RegisterClassW(&refusing), 0);
    EXPECT_EQ(RegisterClassW(&refusing), 0);
    EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
    EXPECT_EQ(CreateWindowExW(0, u"Refusing", nullptr, 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    int count = 0;
    // The address of the count travels in the LPARAM. The comma operator raises it and then
    // returns TRUE to keep the enumeration going. A refused window must not be listed, so the
    // count stays 0.
    EnumWindows([](HWND, LPARAM counted) { return ++*reinterpret_cast<int*>(counted), TRUE; },
                reinterpret_cast<LPARAM>(&count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(UnregisterClassW(u"Refusing", nullptr));
    // Creation fails again, but now because the class name is unknown, which the error code tells
    // apart.
    EXPECT_EQ(CreateWindowExW(0, u"Refusing", nullptr, 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
}

// The procedure that Subclass stands in front of. It comes from the return value of the swap and
// must be set before the next message arrives, as every path through Subclass calls it.
WNDPROC original = nullptr;
int seenBySubclass = 0;

// Passes each message on, but adds 1 to the answer to WM_USER, so a caller can see that the
// message went through here.
LRESULT Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER) {
        ++seenBySubclass;
        return CallWindowProcW(original, window, message, wParam, lParam) + 1;
    }
    return CallWindowProcW(original, window, message, wParam, lParam);
}

TEST_F(WindowsTest, AReplacedProcedureSeesMessagesFirstAndPassesThemOn)
{
    const HWND window = log.Create(WS_OVERLAPPED, 0, 0, 100, 100);
    original = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(Subclass));
    log.Clear();
    // The logging procedure's 0 plus the 1 from Subclass. The log entry below shows that the first
    // procedure was still reached.
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 1);
    EXPECT_EQ(seenBySubclass, 1);
    EXPECT_EQ(log.Of(window), std::vector<UINT>{WM_USER});
}

TEST_F(WindowsTest, KeepsTextsPropertiesAndData)
{
    const HWND window = log.Create(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100);
    SetWindowTextW(window, u"Untitled-1");
    char16_t buffer[6];
    // Six units hold five characters and the terminator, so the title is cut to "Untit" and 5 is
    // returned. The full length is still reported as 10.
    EXPECT_EQ(GetWindowTextW(window, buffer, 6), 5);
    EXPECT_EQ(std::u16string(buffer), u"Untit");
    EXPECT_EQ(GetWindowTextLengthW(window), 10);
    EXPECT_EQ(display.FindSurface(static_cast<display::SurfaceId>(reinterpret_cast<std::uintptr_t>(window)))
                  ->Properties()
                  .title,
              u"Untitled-1");
    int value = 0;
    // The property holds the pointer itself, and removing it hands the same pointer back.
    EXPECT_TRUE(SetPropW(window, u"Panel", &value));
    EXPECT_EQ(GetPropW(window, u"Panel"), &value);
    EXPECT_EQ(RemovePropW(window, u"Panel"), &value);
    EXPECT_EQ(GetPropW(window, u"Panel"), nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, 99);
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), 99);
    // Both class and title must match here; a null class below leaves only the title to go by.
    EXPECT_EQ(FindWindowW(MessageLog::kClass, u"Untitled-1"), window);
    EXPECT_EQ(FindWindowW(nullptr, u"Untitled-2"), nullptr);
}

TEST_F(WindowsTest, StacksSiblingsAndFindsTheFrontOneUnderAPoint)
{
    // A popup has no title bar, so children count from its corner: back covers (110,110)-(210,210)
    // and front (150,150)-(250,250). The point (170,170) lies in both, (120,120) only in back.
    const HWND frame = log.Create(WS_POPUP | WS_VISIBLE, 100, 100, 400, 300);
    const HWND back = log.Create(WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, frame);
    const HWND front = log.Create(WS_CHILD | WS_VISIBLE, 50, 50, 100, 100, frame);
    EXPECT_EQ(GetWindow(frame, GW_CHILD), front) << "a new child goes in front";
    EXPECT_EQ(GetWindow(front, GW_HWNDNEXT), back);
    EXPECT_EQ(WindowFromPoint({170, 170}), front);
    EXPECT_EQ(WindowFromPoint({120, 120}), back);
    EXPECT_EQ(WindowFromPoint({400, 350}), frame);
    EXPECT_EQ(WindowFromPoint({1000, 900}), nullptr);

    // The flags make the call ignore the zeros for position and size, so only the stacking
    // changes.
    SetWindowPos(front, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(WindowFromPoint({170, 170}), back);
    // A hidden window is passed over, which leaves front even though it is at the bottom.
    ShowWindow(back, SW_HIDE);
    EXPECT_EQ(WindowFromPoint({170, 170}), front);

    const HWND other = log.Create(WS_POPUP | WS_VISIBLE, 150, 150, 100, 100);
    EXPECT_EQ(WindowFromPoint({170, 170}), other);
    const HWND topmost = log.Create(WS_POPUP | WS_VISIBLE, 160, 160, 50, 50, nullptr, WS_EX_TOPMOST);
    // Raises the window only among those that are not topmost, so it still lies behind the topmost
    // one.
    BringWindowToTop(other);
    EXPECT_EQ(WindowFromPoint({170, 170}), topmost) << "a topmost window stays in front";
    EXPECT_EQ(GetTopWindow(nullptr), topmost);
}

TEST_F(WindowsTest, AShapedWindowLetsThePointsOutsideItsShapeThrough)
{
    const HWND back = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    const HWND front = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    // The window takes the region over, so nothing here deletes it.
    ASSERT_EQ(SetWindowRgn(front, CreateRectRgn(0, 0, 100, 100), TRUE), 1);
    EXPECT_EQ(WindowFromPoint({50, 50}), front);
    EXPECT_EQ(WindowFromPoint({150, 150}), back);
    const auto* surface = display.FindSurface(static_cast<display::SurfaceId>(reinterpret_cast<std::uintptr_t>(front)));
    ASSERT_TRUE(surface->Properties().shape);
    // The desktop gets the same shape, so both sides agree on which points belong to the window.
    EXPECT_EQ(*surface->Properties().shape, display::Region(display::Rect{0, 0, 100, 100}));
}

TEST_F(WindowsTest, ClicksGoToTheWindowUnderTheMouseInItsClientCoordinates)
{
    const HWND frame = log.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
    const HWND child = log.Create(WS_CHILD | WS_VISIBLE, 20, 30, 100, 100, frame);
    const int caption = display.CaptionHeight();
    // Adds up the frame's corner, the title bar, the child's place in the client area and then
    // (5,7) within the child, which is what lParam must hold.
    hands.Click({100 + 20 + 5, 100 + caption + 30 + 7});
    const auto down = Clicks(WM_LBUTTONDOWN);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].window, child);
    EXPECT_EQ(GET_X_LPARAM(down[0].lParam), 5);
    EXPECT_EQ(GET_Y_LPARAM(down[0].lParam), 7);
    // A click on a child activates the top-level window that holds it.
    EXPECT_EQ(GetActiveWindow(), frame);
    EXPECT_EQ(log.Of(child, {WM_SETCURSOR}).size(), 1u);
    EXPECT_EQ(log.Of(frame, {WM_SETCURSOR}).size(), 1u) << "a child asks its parent first";
}

TEST_F(WindowsTest, CaptureTakesTheMouseWhereverItGoes)
{
    const HWND frame = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 400, 300);
    const HWND left = log.Create(WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, frame);
    const HWND right = log.Create(WS_CHILD | WS_VISIBLE, 200, 0, 100, 100, frame);
    EXPECT_EQ(SetCapture(left), nullptr);
    // The point lies over right, yet left gets the move. Coordinates still count from left and may
    // leave its area: 250 with a width of 100.
    hands.MoveMouse({250, 50});
    const auto moves = Clicks(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].window, left);
    EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), 250);

    SetCapture(right);
    // Read without dispatching again, because the loser is told during SetCapture itself. lParam
    // names the new holder.
    const auto changed = log.Find(WM_CAPTURECHANGED);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].window, left);
    EXPECT_EQ(changed[0].lParam, reinterpret_cast<LPARAM>(right));
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    // Releasing tells the last holder too, so the newest entry is for right.
    EXPECT_EQ(log.Find(WM_CAPTURECHANGED).back().window, right);
    log.Clear();
    // With the capture gone, the window under the mouse gets the move again.
    hands.MoveMouse({50, 50});
    EXPECT_EQ(Clicks(WM_MOUSEMOVE).at(0).window, left);
}

TEST_F(WindowsTest, ADisabledWindowAndItsChildrenTakeNoInput)
{
    const HWND frame = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 400, 300);
    const HWND child = log.Create(WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, frame);
    // Lands on the frame beside the child and makes the frame active before the child is given the
    // focus.
    hands.Click({300, 200});
    Settle();
    SetFocus(child);
    // The answer is whether the window was disabled before: FALSE here, TRUE when it is enabled
    // again below.
    EXPECT_EQ(EnableWindow(frame, FALSE), FALSE);
    EXPECT_FALSE(IsWindowEnabled(frame));
    EXPECT_EQ(GetFocus(), nullptr) << "the keyboard leaves a disabled window";
    log.Clear();

    // The child itself is enabled, but a disabled ancestor shuts it off as well. The second click
    // falls on the frame.
    hands.Click({50, 50});
    hands.Click({300, 200});
    hands.PressKey(display::Key::Space);
    hands.TurnWheel(1);
    Settle();
    EXPECT_EQ(log.Of(nullptr, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_MOUSEWHEEL, WM_SETFOCUS}),
              std::vector<UINT>{});
    // Focus is refused for the same reason: the child's frame is disabled.
    EXPECT_EQ(SetFocus(child), nullptr);

    EXPECT_EQ(EnableWindow(frame, TRUE), TRUE);
    hands.Click({50, 50});
    EXPECT_EQ(Clicks(WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(WindowsTest, TellsTheDesktopWhichBoxesATitleBarOffersAndWhichDialogHoldsItsOwner)
{
    // The lambda returns by value, so each result is a snapshot that later calls do not change.
    const auto propertiesOf = [this](HWND window) {
        return display.FindSurface(static_cast<display::SurfaceId>(reinterpret_cast<std::uintptr_t>(window)))
            ->Properties();
    };
    const HWND frame = log.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300);
    const auto framed = propertiesOf(frame);
    EXPECT_TRUE(framed.closable && framed.minimizable && framed.maximizable);
    EXPECT_FALSE(framed.modal);

    // Shown while its owner is disabled, as a modal dialog is; a window shown beside an enabled owner holds nothing.
    const HWND beside = log.Create(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 10, 10, 100, 100, frame);
    EXPECT_FALSE(propertiesOf(beside).modal);
    // Created hidden on purpose: the owner has to be disabled by the time the dialog is shown, for
    // that is when it becomes modal.
    const HWND dialog = log.Create(WS_POPUP | WS_CAPTION | WS_SYSMENU, 10, 10, 100, 100, frame);
    EnableWindow(frame, FALSE);
    ShowWindow(dialog, SW_SHOW);
    const auto held = propertiesOf(dialog);
    EXPECT_TRUE(held.modal);
    EXPECT_TRUE(held.closable);
    // The style has a system menu, which gives a close box, but no minimize or maximize box.
    EXPECT_FALSE(held.minimizable || held.maximizable);
    EnableWindow(frame, TRUE);

    // Without a caption or system menu there are no boxes to offer. The owner is enabled again, as
    // after a dialog.
    const HWND palette = log.Create(WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, frame);
    EXPECT_FALSE(propertiesOf(palette).closable || propertiesOf(palette).minimizable);
}

TEST_F(WindowsTest, ACloseRequestClosesAnEnabledWindow)
{
    const HWND window = log.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    const auto surface = static_cast<display::SurfaceId>(reinterpret_cast<std::uintptr_t>(window));
    EnableWindow(window, FALSE);
    // Stands for the user pressing the close box. While the window is disabled the request is
    // dropped.
    display.Inject(display::CloseRequested{surface});
    Settle();
    EXPECT_TRUE(IsWindow(window)) << "a dialog's owner waits for the dialog";
    EnableWindow(window, TRUE);
    display.Inject(display::CloseRequested{surface});
    Settle();
    // One WM_CLOSE for two requests shows that the first never reached the procedure. The default
    // handling of the second destroys the window.
    EXPECT_EQ(log.Find(WM_CLOSE).size(), 1u);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowsTest, ActivatesByClickAndMovesTheKeyboardAlong)
{
    const HWND first = log.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300);
    const HWND second = log.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 0, 300, 300);
    Settle();
    // Showing a top-level window activates it, so the one shown last is active and has the focus.
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(GetFocus(), second);
    log.Clear();
    hands.Click({100, 100});
    Settle();
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), first);
    // Activation changes hands before the focus does, in both windows, and the click that caused
    // it is delivered last.
    EXPECT_EQ(log.Of(second, {WM_ACTIVATE, WM_KILLFOCUS}), (std::vector<UINT>{WM_ACTIVATE, WM_KILLFOCUS}));
    EXPECT_EQ(log.Of(first, {WM_ACTIVATE, WM_SETFOCUS, WM_LBUTTONDOWN}),
              (std::vector<UINT>{WM_ACTIVATE, WM_SETFOCUS, WM_LBUTTONDOWN}));

    log.Clear();
    // No surface of this program has the focus any more, as when the user turns to another one.
    // Each of the two top-level windows is told by WM_ACTIVATEAPP.
    display.Inject(display::FocusChanged{display::kNoSurface});
    Settle();
    EXPECT_EQ(log.Find(WM_ACTIVATEAPP).size(), 2u);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(WindowsTest, MaximizesRestoresAndRemembersThePlacement)
{
    const HWND window = log.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    ShowWindow(window, SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(window));
    RECT rect;
    GetWindowRect(window, &rect);
    const auto work = display.Monitors().front().workArea;
    // Maximizing fills the work area, which may be smaller than the monitor.
    EXPECT_EQ(rect, (RECT{work.x, work.y, work.Right(), work.Bottom()}));
    const auto sizes = log.Find(WM_SIZE);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().wParam, SIZE_MAXIMIZED);

    WINDOWPLACEMENT placement;
    GetWindowPlacement(window, &placement);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    // The normal rectangle survives maximizing: 300 by 200 at (100,100) ends at (400,300), and
    // SW_RESTORE goes back to it.
    EXPECT_EQ(placement.rcNormalPosition, (RECT{100, 100, 400, 300}));
    ShowWindow(window, SW_RESTORE);
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect, (RECT{100, 100, 400, 300}));
    ShowWindow(window, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(window));
    EXPECT_FALSE(IsWindowVisible(window) && !IsIconic(window));
}

TEST_F(WindowsTest, MapsBetweenClientAndScreenBelowTheTitleBar)
{
    const HWND frame = log.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    const HWND child = log.Create(WS_CHILD | WS_VISIBLE, 10, 20, 50, 50, frame);
    const int caption = display.CaptionHeight();
    RECT client;
    GetClientRect(frame, &client);
    // Only the title bar is taken off the window, at the top; there are no borders at the sides.
    EXPECT_EQ(client, (RECT{0, 0, 300, 200 - caption}));
    POINT point{1, 2};
    ClientToScreen(child, &point);
    // 100 + 10 + 1 across, and 100 + caption + 20 + 2 down.
    EXPECT_EQ(point, (POINT{111, 100 + caption + 22}));
    ScreenToClient(frame, &point);
    EXPECT_EQ(point, (POINT{11, 22}));
    // Reads (11,22) as a point of the child and adds the child's place (10,20), giving (21,42).
    MapWindowPoints(child, frame, &point, 1);
    EXPECT_EQ(point, (POINT{21, 42}));
    RECT wanted{0, 0, 300, 200};
    // The reverse of GetClientRect: from a wanted client area to the window around it, which grows
    // upwards by the title bar.
    AdjustWindowRectEx(&wanted, WS_OVERLAPPEDWINDOW, FALSE, 0);
    EXPECT_EQ(wanted, (RECT{0, -caption, 300, 200}));
    const auto* surface = display.FindSurface(static_cast<display::SurfaceId>(reinterpret_cast<std::uintptr_t>(frame)));
    // The surface covers the client area alone, so it begins below the title bar and is shorter by
    // its height.
    EXPECT_EQ(surface->Properties().bounds, (display::Rect{100, 100 + caption, 300, 200 - caption}));
}

TEST_F(WindowsTest, FollowsTheWindowManagerWhenItMovesAWindow)
{
    const HWND frame = log.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    const int caption = display.CaptionHeight();
    log.Clear();
    // Half the caption height below the top edge is inside the title bar, so the press starts a
    // drag by the desktop and is no click in the client area.
    hands.MoveMouse({200, 100 + caption / 2});
    hands.PressButton();
    hands.MoveMouse({250, 150 + caption / 2});
    hands.ReleaseButton();
    Settle();
    RECT rect;
    GetWindowRect(frame, &rect);
    // The mouse went 50 right and 50 down, and the window follows with its size kept.
    EXPECT_EQ(rect, (RECT{150, 150, 450, 350}));
    const auto moves = log.Find(WM_MOVE);
    ASSERT_FALSE(moves.empty());
    // WM_MOVE gives the corner of the client area, hence the added caption.
    EXPECT_EQ(GET_Y_LPARAM(moves.back().lParam), 150 + caption);
    EXPECT_TRUE(log.Find(WM_SIZE).empty());
}

// Uses no fixture, because the fixture would put up a display. Windows made under HWND_MESSAGE get
// messages but are not shown, so they can do without one.
TEST(MessageWindows, NeedNoDisplayAndLiveOnAnyThread)
{
    MessageLog log;
    HWND made = nullptr;
    HWND left = nullptr;
    std::thread([&] {
        made = CreateWindowExW(0, MessageLog::kClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        // A posted message waits in the queue of the thread that made the window, so it has to be
        // fetched on this thread.
        PostMessageW(made, WM_USER, 0, 0);
        MSG message;
        EXPECT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(message.hwnd, made);
        EXPECT_TRUE(DestroyWindow(made));
        // Left alive on purpose: the end of the thread has to destroy it, which is checked after
        // the join.
        left = CreateWindowExW(0, MessageLog::kClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    }).join();
    EXPECT_NE(made, nullptr);
    EXPECT_FALSE(IsWindow(made));
    EXPECT_FALSE(IsWindow(left)) << "a window goes with its thread";
    EXPECT_FALSE(PostMessageW(left, WM_USER, 0, 0));
    EXPECT_EQ(log.Create(WS_OVERLAPPED, 0, 0, 10, 10), nullptr) << "a top-level window needs a display";
}

} // namespace

namespace {

// lParam points to a record that the procedure fills in place. The default handling runs
// afterwards on the same record and has to leave the size alone.
LRESULT AtLeast(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETMINMAXINFO)
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {200, 150};
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(MinimumSize, AResizableWindowTellsTheDesktopHowSmallItMayGo)
{
    display::OffscreenDisplay display;
    WNDCLASSW windowClass;
    windowClass.lpfnWndProc = AtLeast;
    windowClass.lpszClassName = u"AtLeast";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, u"AtLeast", nullptr, WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                                        nullptr, nullptr);
    const auto* surface =
        display.FindSurface(static_cast<display::SurfaceId>(reinterpret_cast<std::uintptr_t>(window)));
    // The procedure speaks of the whole window, 150 high, while the surface is only the client
    // area, so the title bar is taken off.
    EXPECT_EQ(surface->Properties().minimumSize, (display::Point{200, 150 - display.CaptionHeight()}));
    // The window goes before the class it was made from.
    DestroyWindow(window);
    UnregisterClassW(u"AtLeast", nullptr);
}

// Gathers handles through the vector whose address comes in the LPARAM, and stops at the third by
// returning FALSE, which then becomes the result of EnumChildWindows.
BOOL Collect(HWND window, LPARAM found)
{
    auto& windows = *reinterpret_cast<std::vector<HWND>*>(found);
    windows.push_back(window);
    return windows.size() < 3 ? TRUE : FALSE;
}

TEST_F(WindowsTest, EnumeratesDescendantsDepthFirstUntilToldToStop)
{
    const HWND frame = log.Create(WS_POPUP, 0, 0, 100, 100);
    // Named by the order in which it is found: a new child goes in front, so the one created later
    // is met first. The walk goes first, inner, second and stops before the child of second.
    const HWND second = log.Create(WS_CHILD, 0, 0, 10, 10, frame);
    const HWND first = log.Create(WS_CHILD, 0, 0, 10, 10, frame);
    const HWND inner = log.Create(WS_CHILD, 0, 0, 5, 5, first);
    log.Create(WS_CHILD, 0, 0, 5, 5, second);
    std::vector<HWND> found;
    EXPECT_FALSE(EnumChildWindows(frame, Collect, reinterpret_cast<LPARAM>(&found)));
    EXPECT_EQ(found, (std::vector<HWND>{first, inner, second}));
    // Holds for descendants at any depth, not just for direct children.
    EXPECT_TRUE(IsChild(frame, inner));
    EXPECT_FALSE(IsChild(inner, frame));
    EXPECT_EQ(GetAncestor(inner, GA_ROOT), frame);
}

TEST_F(WindowsTest, DoubleClicksReachOnlyTheClassesThatAskForThem)
{
    const HWND window = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    hands.Click({10, 10});
    // At the same place and without the clock being advanced, this counts as a double click.
    // WM_LBUTTONDBLCLK replaces the second WM_LBUTTONDOWN.
    hands.Click({10, 10});
    Settle();
    EXPECT_EQ(log.Of(window, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
}

TEST_F(WindowsTest, TheWheelTurnsTheFocusWindowAndTheMouseCanBeTrackedOut)
{
    const HWND window = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    const HWND other = log.Create(WS_POPUP | WS_VISIBLE, 200, 0, 100, 100);
    // Gives the window the focus, which is where the wheel message goes.
    hands.Click({10, 10});
    Settle();
    ASSERT_EQ(GetFocus(), window);
    hands.MoveMouse({20, 20});
    Settle();
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = window;
    // Asked for while the mouse is inside. The request is used up by the first leave, so the
    // second move outside brings no other.
    EXPECT_TRUE(TrackMouseEvent(&track));
    hands.TurnWheel(-1);
    hands.MoveMouse({250, 20});
    hands.MoveMouse({260, 20});
    Settle();
    const auto wheel = log.Find(WM_MOUSEWHEEL);
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_EQ(wheel[0].window, window);
    // One notch towards the user is minus one WHEEL_DELTA.
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[0].wParam), -WHEEL_DELTA);
    EXPECT_EQ(log.Of(window, {WM_MOUSELEAVE}).size(), 1u) << "one leave for one request";
    // Both moves arrive, so the two waiting in the queue were not merged into one.
    EXPECT_EQ(log.Of(other, {WM_MOUSEMOVE}).size(), 2u);
}

TEST_F(WindowsTest, KeyStateFollowsTheMessagesTakenAndAsyncStateTheInput)
{
    log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    // Gives the window the focus, so that the key messages below have somewhere to go.
    hands.Click({10, 10});
    Settle();
    hands.PressKey(display::Key::Control);
    // The top bit means that the key is down, which makes the 16-bit result negative. This state
    // changes with the input itself; GetKeyState waits until the message is taken.
    EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0) << "its message is still queued";
    Settle();
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    BYTE keys[256];
    ASSERT_TRUE(GetKeyboardState(keys));
    EXPECT_TRUE(keys[VK_CONTROL] & 0x80);
    hands.PressKey(display::Key::CapsLock);
    hands.ReleaseKey(display::Key::CapsLock);
    hands.ReleaseKey(display::Key::Control);
    Settle();
    // The low bit is the toggle and the top bit is clear after the release, so the value is
    // exactly 1.
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1) << "toggled on, and up";
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
}

TEST_F(WindowsTest, DroppedFilesGoToTheWindowThatAcceptsThem)
{
    const HWND frame = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, WS_EX_ACCEPTFILES);
    const HWND child = log.Create(WS_CHILD | WS_VISIBLE, 100, 100, 50, 50, frame);
    hands.DropFiles({110, 120}, {"/tmp/a.tsy", "/tmp/b.tsy"});
    Settle();
    // The child does not accept files, so the drop goes up to its parent.
    EXPECT_TRUE(log.Of(child, {WM_DROPFILES}).empty());
    const auto dropped = log.Find(WM_DROPFILES);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].window, frame);
    const auto drop = reinterpret_cast<HDROP>(dropped[0].wParam);
    EXPECT_EQ(DragQueryFileW(drop, kDroppedFileCount, nullptr, 0), 2u);
    POINT point;
    EXPECT_TRUE(DragQueryPoint(drop, &point));
    // Counted from the frame that got the message, not from the child under the mouse, where it
    // would be (10,20).
    EXPECT_EQ(point, (POINT{110, 120}));
    DragFinish(drop);
}

} // namespace

namespace {

// The number of the handle is the surface id. The detour over uintptr_t is needed because a
// pointer cannot be cast to a smaller integer directly.
display::SurfaceId SurfaceOf(HWND window)
{
    return static_cast<display::SurfaceId>(reinterpret_cast<std::uintptr_t>(window));
}

TEST_F(WindowsTest, FocusThatTheDesktopGivesAWindowThatIsGoneChangesNothing)
{
    // As a menu that closes before the desktop's word of its focus arrives.
    const HWND frame = log.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400);
    const HWND menu = log.Create(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, frame);
    Settle();
    // Moves activation off the menu first, so destroying the menu has no activation to hand on.
    SetActiveWindow(frame);
    // Taken while the menu still exists; after that it is a number that no surface answers to.
    const display::SurfaceId gone = SurfaceOf(menu);
    DestroyWindow(menu);
    display.Inject(display::FocusChanged{gone});
    Settle();
    EXPECT_EQ(GetActiveWindow(), frame);
}

TEST_F(WindowsTest, AModalDialogStandsInForItsDisabledOwner)
{
    const HWND frame = log.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400);
    const HWND dialog = log.Create(WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 200, 100, frame);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), frame);
    EXPECT_EQ(GetTopWindow(nullptr), dialog);
    EnableWindow(frame, FALSE);
    // Raising the owner does not put it over the window it owns.
    BringWindowToTop(frame);
    EXPECT_EQ(GetTopWindow(nullptr), dialog) << "an owned window stays in front of its owner";

    // The desktop offers the focus to a window that is disabled, so the dialog is activated in its
    // place.
    display.Inject(display::FocusChanged{SurfaceOf(frame)});
    Settle();
    EXPECT_EQ(GetActiveWindow(), dialog);
    // On the frame but outside the dialog, which covers (100,100)-(300,200).
    hands.Click({500, 300});
    Settle();
    EXPECT_TRUE(log.Of(frame, {WM_LBUTTONDOWN}).empty());
    EXPECT_EQ(GetActiveWindow(), dialog);

    // The owner is enabled before the dialog goes; while disabled it could not take over the
    // activation.
    EnableWindow(frame, TRUE);
    DestroyWindow(dialog);
    EXPECT_EQ(GetActiveWindow(), frame) << "the owner takes over when the dialog goes";
}

TEST_F(WindowsTest, AWindowCanMoveIntoAnotherAndOutAgain)
{
    const HWND frame = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 600, 400);
    const HWND palette = log.Create(WS_POPUP | WS_VISIBLE, 700, 0, 100, 100);
    EXPECT_NE(display.FindSurface(SurfaceOf(palette)), nullptr);

    // Becoming a child costs the window its own surface. From here on its position counts from the
    // frame's client area.
    SetParent(palette, frame);
    MoveWindow(palette, 10, 10, 100, 100, TRUE);
    EXPECT_EQ(display.FindSurface(SurfaceOf(palette)), nullptr) << "a child paints into its parent's pixels";
    EXPECT_TRUE(IsChild(frame, palette));
    EXPECT_EQ(WindowFromPoint({50, 50}), palette);

    // With no parent it is a top-level window again, gets a surface back and is placed in screen
    // coordinates.
    SetParent(palette, nullptr);
    MoveWindow(palette, 700, 0, 100, 100, TRUE);
    EXPECT_FALSE(IsChild(frame, palette));
    ASSERT_NE(display.FindSurface(SurfaceOf(palette)), nullptr);
    EXPECT_EQ(display.FindSurface(SurfaceOf(palette))->Properties().bounds, (display::Rect{700, 0, 100, 100}));
    EXPECT_EQ(WindowFromPoint({50, 50}), frame);
}

TEST_F(WindowsTest, LayeredWindowsShowThroughByTheirAlpha)
{
    const HWND tip = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 100, 30, nullptr, WS_EX_LAYERED | WS_EX_NOACTIVATE);
    EXPECT_TRUE(SetLayeredWindowAttributes(tip, 0, 128, LWA_ALPHA));
    // Alpha runs from 0 to 255 and opacity from 0 to 1, so 128 becomes about 0.502.
    EXPECT_NEAR(display.FindSurface(SurfaceOf(tip))->Properties().opacity, 128 / 255.0, 1e-9);
    EXPECT_EQ(GetActiveWindow(), nullptr) << "a tip takes no activation";
    const HWND plain = log.Create(WS_POPUP, 0, 0, 10, 10);
    // Refused because this window lacks WS_EX_LAYERED.
    EXPECT_FALSE(SetLayeredWindowAttributes(plain, 0, 128, LWA_ALPHA));
}

TEST_F(WindowsTest, TheClassCursorShowsOverTheClientArea)
{
    const HWND window = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    const HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
    // Set on the class, so it applies to every window of that class; it is cleared at the end to
    // keep other tests out of it.
    SetClassLongPtrW(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(beam));
    hands.MoveMouse({50, 50});
    Settle();
    EXPECT_EQ(GetCursor(), beam);
    SetClassLongPtrW(window, GCLP_HCURSOR, 0);
}

TEST_F(WindowsTest, TextThatNoKeyTypesComesAsCharacters)
{
    const HWND window = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    hands.Click({10, 10});
    Settle();
    hands.Type(u"h\u00E9\u20AC");
    MSG message;
    // TranslateMessage turns key messages into WM_CHAR messages that are queued in turn, so the
    // loop runs until those have been fetched too.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    std::u16string typed;
    for (const auto& character : log.Find(WM_CHAR))
        if (character.window == window)
            typed += static_cast<char16_t>(character.wParam);
    // The plain h, U+00E9 and U+20AC arrive in the order typed, one 16-bit unit per WM_CHAR.
    EXPECT_EQ(typed, u"h\u00E9\u20AC");
}

// Global, since Picky is a plain function; the fixture's destructor sets it back for the next
// test.
LRESULT mouseActivateAnswer = MA_ACTIVATE;

/// Logs as the other windows do, but answers hit tests with its user data and mouse activation as told.
LRESULT Picky(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // User data of zero means no answer of its own, and the default hit test decides.
    if (message == WM_NCHITTEST && GetWindowLongPtrW(window, GWLP_USERDATA))
        return GetWindowLongPtrW(window, GWLP_USERDATA);
    if (message == WM_MOUSEACTIVATE)
        return mouseActivateAnswer;
    // There may be no log at the moment, hence the check.
    if (MessageLog::current)
        MessageLog::current->messages.push_back({window, message, wParam, lParam});
    return DefWindowProcW(window, message, wParam, lParam);
}

// Adds windows whose hit test and mouse activation a test can steer, through the user data of each
// window and one shared answer.
class PickyWindows : public WindowsTest {
protected:
    PickyWindows()
    {
        WNDCLASSW windowClass;
        windowClass.lpfnWndProc = Picky;
        windowClass.lpszClassName = u"Picky";
        RegisterClassW(&windowClass);
    }
    ~PickyWindows() override { mouseActivateAnswer = MA_ACTIVATE; }

    static HWND Make(DWORD style, int x, int y, int width, int height, HWND parent)
    {
        return CreateWindowExW(0, u"Picky", nullptr, style, x, y, width, height, parent, nullptr, nullptr, nullptr);
    }
};

TEST_F(PickyWindows, ATransparentChildLetsTheMouseThroughToWhatLiesBehind)
{
    const HWND frame = log.Create(WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    const HWND below = log.Create(WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, frame);
    // Created last, so it lies in front of below and covers it fully.
    const HWND glass = Make(WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, frame);
    // Tells the hit test to carry on with whatever is behind, for WindowFromPoint and for clicks
    // alike.
    SetWindowLongPtrW(glass, GWLP_USERDATA, HTTRANSPARENT);
    EXPECT_EQ(WindowFromPoint({50, 50}), below);
    hands.Click({50, 50});
    EXPECT_EQ(Clicks(WM_LBUTTONDOWN).at(0).window, below);
}

TEST_F(PickyWindows, AWindowMayDeclineActivationAndEatTheClick)
{
    const HWND active = log.Create(WS_POPUP | WS_VISIBLE, 400, 0, 100, 100);
    const HWND palette = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr);
    SetWindowLongPtrW(palette, GWL_EXSTYLE, WS_EX_NOACTIVATE);
    // The palette was shown last, so activation is put back on the other window before the clicks
    // are tried.
    SetActiveWindow(active);
    // Declines activation and also swallows the click; MA_NOACTIVATE further down declines too but
    // lets the click through.
    mouseActivateAnswer = MA_NOACTIVATEANDEAT;
    hands.Click({50, 50});
    Settle();
    EXPECT_EQ(GetActiveWindow(), active);
    EXPECT_TRUE(log.Of(palette, {WM_LBUTTONDOWN}).empty());
    mouseActivateAnswer = MA_NOACTIVATE;
    hands.Click({50, 50});
    Settle();
    EXPECT_EQ(GetActiveWindow(), active);
    EXPECT_EQ(log.Of(palette, {WM_LBUTTONDOWN}).size(), 1u);

    // An ordinary window is activated by the desktop as it is clicked; it may still eat the click.
    const HWND other = Make(WS_POPUP | WS_VISIBLE, 200, 0, 100, 100, nullptr);
    SetActiveWindow(active);
    // Activation goes ahead, but the click that caused it is not delivered.
    mouseActivateAnswer = MA_ACTIVATEANDEAT;
    hands.Click({250, 50});
    Settle();
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_TRUE(log.Of(other, {WM_LBUTTONDOWN}).empty());
    // The answer is still to eat the click, yet it arrives: the window is active by now, so the
    // answer no longer applies.
    hands.Click({260, 50});
    Settle();
    EXPECT_EQ(log.Of(other, {WM_LBUTTONDOWN}).size(), 1u) << "an active window's clicks are its own";
}

} // namespace
