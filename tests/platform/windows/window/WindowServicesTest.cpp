/*
 * Tests the services that act on windows: shaping regions, monitor lookup, clipboard notices and
 * dropped files. Each window made here uses one procedure that notes its messages and then lets
 * the default handling run. A test acts through a call or through the injected user, and Received
 * dispatches what is pending before it picks the notes of one message. The notes pile up in a
 * shared list, so tests clear it between steps whose messages must be told apart.
 */
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Region.h"
#include "platform/windows/input/Clipboard.h"
#include "platform/windows/input/DroppedFiles.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Regions.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

#include <vector>

// Regions, monitors, the clipboard and dropped files as they serve windows.

namespace {

struct Noted {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Global because a window procedure is a plain function with no way to the fixture. It outlives
// each test, hence the clearing in SetUp.
std::vector<Noted> noted;

// Notes the message before the default handling, so messages sent from within that handling are
// listed after their cause.
LRESULT Note(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    noted.push_back({window, message, wParam, lParam});
    return DefWindowProcW(window, message, wParam, lParam);
}

// Registers the class before a window needs it and destroys the windows before the class goes. The
// display is a member, so it is still there during TearDown.
class WindowServicesTest : public testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSW noting;
        noting.lpfnWndProc = Note;
        noting.lpszClassName = u"NotingWindow";
        RegisterClassW(&noting);
        noted.clear();
    }

    void TearDown() override
    {
        // A test may have destroyed its window already; destroying it again merely fails.
        for (HWND window : windows_)
            DestroyWindow(window);
        UnregisterClassW(u"NotingWindow", nullptr);
    }

    HWND Create(int x, int y, int width, int height, DWORD style = WS_OVERLAPPED | WS_VISIBLE)
    {
        HWND window = CreateWindowExW(0, u"NotingWindow", u"Noting", style, x, y, width, height, nullptr, nullptr,
                                      nullptr, nullptr);
        // An ASSERT would not compile here, as it returns without a value.
        EXPECT_NE(window, nullptr);
        windows_.push_back(window);
        return window;
    }

    // Dispatches first, so that posted messages and injected input have reached the procedure. The
    // notes are kept, and a second call can look for another message of the same step.
    static std::vector<Noted> Received(UINT message)
    {
        windows::DispatchPendingMessages();
        std::vector<Noted> found;
        for (const auto& note : noted)
            if (note.message == message)
                found.push_back(note);
        return found;
    }

    display::OffscreenDisplay display;
    // Needs the display, so it must stay declared after it.
    display::InputInjector hands{display};
    std::vector<HWND> windows_;
};

} // namespace

TEST_F(WindowServicesTest, AWindowOwnsTheRegionThatShapesIt)
{
    const HWND window = Create(100, 100, 200, 100);
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(window, result), RGN_ERROR); // Rectangular.

    HRGN shape = CreateRoundRectRgn(0, 0, 200, 100, 40, 40);
    // On success the region belongs to the window, and the caller may no longer delete it.
    ASSERT_EQ(SetWindowRgn(window, shape, TRUE), 1);
    EXPECT_FALSE(DeleteObject(shape)); // The window has it now.
    ASSERT_NE(windows::WindowShapeOf(window), nullptr);
    // Copies the shape into a region that the caller keeps, which is why result is deleted at the
    // end.
    EXPECT_EQ(GetWindowRgn(window, result), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(result, 0, 0));
    EXPECT_TRUE(PtInRegion(result, 100, 50));

    // The mouse passes through the cut corner.
    EXPECT_EQ(WindowFromPoint({101, 101}), nullptr);
    // Shapes count from the window's corner: (200,150) on the screen is (100,50) in the shape,
    // while (101,101) is (1,1), cut off by an arc of radius 20.
    EXPECT_EQ(WindowFromPoint({200, 150}), window);

    // Without a region the window is a full rectangle again, and the old corner takes the mouse.
    EXPECT_EQ(SetWindowRgn(window, nullptr, FALSE), 1);
    EXPECT_EQ(GetWindowRgn(window, result), RGN_ERROR);
    EXPECT_EQ(WindowFromPoint({101, 101}), window);

    ASSERT_EQ(SetWindowRgn(window, CreateRectRgn(0, 0, 10, 10), FALSE), 1);
    DestroyWindow(window);
    EXPECT_EQ(windows::WindowShapeOf(window), nullptr);
    EXPECT_EQ(SetWindowRgn(window, CreateRectRgn(0, 0, 10, 10), FALSE), 0);
    DeleteObject(result);
}

TEST_F(WindowServicesTest, AWindowIsOnTheMonitorThatHoldsMostOfIt)
{
    // Each monitor is its bounds and its work area, as x, y, width and height. The first loses 40
    // at the bottom; the second begins at x = 1600.
    display.SetMonitors({{{0, 0, 1600, 1000}, {0, 0, 1600, 960}}, {{1600, 0, 1200, 1000}, {1600, 0, 1200, 1000}}});
    const HWND left = Create(1000, 100, 400, 300);
    // Spans 1500 to 1900: 100 columns lie on the first monitor and 300 on the second, which
    // therefore wins.
    const HWND right = Create(1500, 100, 400, 300);
    const HMONITOR primary = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTONULL);
    const HMONITOR second = MonitorFromPoint({1700, 0}, MONITOR_DEFAULTTONULL);
    EXPECT_EQ(MonitorFromWindow(left, MONITOR_DEFAULTTONULL), primary);
    EXPECT_EQ(MonitorFromWindow(right, MONITOR_DEFAULTTONULL), second);
    // No window has this handle, so the flag decides between null and the primary monitor.
    EXPECT_EQ(MonitorFromWindow(reinterpret_cast<HWND>(0x77), MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromWindow(reinterpret_cast<HWND>(0x77), MONITOR_DEFAULTTONEAREST), primary);
    EXPECT_EQ(GetDpiForWindow(left), 96u);
    EXPECT_EQ(GetDpiForWindow(reinterpret_cast<HWND>(0x77)), 0u);
}

TEST_F(WindowServicesTest, ListenersAndViewersHearOfClipboardChanges)
{
    const HWND listener = Create(0, 0, 100, 100);
    const HWND viewer = Create(200, 0, 100, 100);
    const HWND nextViewer = Create(400, 0, 100, 100);
    ASSERT_TRUE(AddClipboardFormatListener(listener));
    EXPECT_EQ(SetClipboardViewer(nextViewer), nullptr);
    // A new viewer goes to the head of the chain and is told who was there before, so that it can
    // pass messages on.
    EXPECT_EQ(SetClipboardViewer(viewer), nextViewer);
    EXPECT_EQ(GetClipboardViewer(), viewer);
    ASSERT_EQ(Received(WM_DRAWCLIPBOARD).size(), 2u); // Each on joining.
    noted.clear();

    // Every listener is told directly, but only the head of the viewer chain is. The noting
    // procedure passes nothing on, so nextViewer hears nothing.
    windows::SetClipboardText(u"copied");
    const auto updates = Received(WM_CLIPBOARDUPDATE);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].window, listener);
    const auto draws = Received(WM_DRAWCLIPBOARD);
    ASSERT_EQ(draws.size(), 1u); // The first viewer passes it on, or not, itself.
    EXPECT_EQ(draws[0].window, viewer);
    noted.clear();

    // Leaving from behind the first viewer goes down the chain; the first one leaving hands over.
    EXPECT_TRUE(ChangeClipboardChain(nextViewer, nullptr));
    // The head is sent the leaving window in wParam, since the link to it is the viewer's own to
    // mend.
    const auto changes = Received(WM_CHANGECBCHAIN);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].window, viewer);
    EXPECT_EQ(changes[0].wParam, reinterpret_cast<WPARAM>(nextViewer));
    // The head itself leaves, so the successor it names, here none, takes its place.
    EXPECT_TRUE(ChangeClipboardChain(viewer, nullptr));
    EXPECT_EQ(GetClipboardViewer(), nullptr);

    EXPECT_TRUE(RemoveClipboardFormatListener(listener));
    noted.clear();
    windows::SetClipboardText(u"again");
    EXPECT_TRUE(Received(WM_CLIPBOARDUPDATE).empty());
}

TEST_F(WindowServicesTest, FilesDropOnWindowsThatAcceptThem)
{
    const HWND window = Create(100, 100, 300, 200);
    // The window does not accept files yet, so the drop yields no message.
    hands.DropFiles({150, 150}, {"/tmp/first.tdoc"});
    EXPECT_TRUE(Received(WM_DROPFILES).empty());

    DragAcceptFiles(window, TRUE);
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    hands.DropFiles({150, 160}, {"/tmp/first.tdoc", "/tmp/second.png"});
    const auto drops = Received(WM_DROPFILES);
    ASSERT_EQ(drops.size(), 1u);
    // The message carries the handle in wParam; it is good until DragFinish, so all queries come
    // before that.
    const auto drop = reinterpret_cast<HDROP>(drops[0].wParam);
    // This index asks for the number of files instead of a path.
    ASSERT_EQ(DragQueryFileW(drop, kDroppedFileCount, nullptr, 0), 2u);
    WCHAR path[32];
    DragQueryFileW(drop, 1, path, 32);
    EXPECT_EQ(std::u16string_view(path), u"/tmp/second.png");
    POINT point;
    ASSERT_TRUE(DragQueryPoint(drop, &point));
    // The drop point is in client coordinates. Converting the screen point avoids counting on the
    // height of a title bar.
    POINT client{150, 160};
    ScreenToClient(window, &client);
    EXPECT_EQ(point, client);
    DragFinish(drop);

    DragAcceptFiles(window, FALSE);
    EXPECT_FALSE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}
