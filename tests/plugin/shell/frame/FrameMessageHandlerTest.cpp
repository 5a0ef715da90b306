/*
 * Calls FrameMessageHandler directly with window messages, and drives FrameClipboard through
 * joining, leaving and changes in the clipboard viewer chain. The handler is not installed as a
 * window procedure here; Send passes it the frame and returns its answer. Results are read from
 * the application's show state, from the window itself, or from gDefaults, where NotingProcedure
 * records what reached a viewer.
 */
#include "FrameFixture.h"

#include "hostlib/window/IFrameShowState.h"
#include "hostlib/window/IWindow.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/input/Clipboard.h"
#include "plugin/shell/frame/api/FrameClipboard.h"
#include "plugin/shell/frame/api/FrameMessageHandler.h"

namespace {

std::vector<UINT> gDefaults;

LRESULT NotingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    gDefaults.push_back(message);
    return DefWindowProcW(window, message, wParam, lParam);
}

class FrameMessageHandlerTest : public FrameFixture {
protected:
    FrameMessageHandlerTest() { frame = CreateFrame({100, 100, 900, 700}); }

    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) { return handler.Handle(frame, message, wParam, lParam); }

    // Built with empty settings, which is enough because no test here hands over files or a URI.
    FrameMessageHandler handler{{}};
    InterfacePtr<IFrameShowState> state = Application<IFrameShowState>();
    HWND frame = nullptr;
};

TEST_F(FrameMessageHandlerTest, LeavesWhatItDoesNotTakeToThePaletteLibrarysFrame)
{
    // This container comes from the palette library and not from CreateFrame, so the fixture does
    // not destroy it; the test does so at its end.
    HWND container = nullptr;
    const RECT bounds{100, 100, 900, 700};
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &container), kTARNNoError);
    handler.Handle(container, WM_ENTERMENULOOP, 0, 0);
    // The container's own menu state changes only if the handler lets the menu loop messages
    // through to it.
    EXPECT_EQ(TARNApplicationContainerIsApplicationMenuActive(container), 1);
    handler.Handle(container, WM_EXITMENULOOP, 0, 0);
    EXPECT_EQ(TARNApplicationContainerIsApplicationMenuActive(container), 0);
    TARNWidgetDestroy(container);
}

TEST_F(FrameMessageHandlerTest, KeepsTheShowCommandOfMaximisingAndRestoring)
{
    Send(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_EQ(state->GetShowCommand(), SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(frame));

    // The answer 1 says that the handler took the message itself.
    EXPECT_EQ(Send(WM_SYSCOMMAND, SC_RESTORE, 0), 1);
    EXPECT_EQ(state->GetShowCommand(), SW_RESTORE);
    EXPECT_FALSE(IsZoomed(frame));
}

TEST_F(FrameMessageHandlerTest, KeepsTheKeyboardsMenuKeyFromTheSystemMenu)
{
    EXPECT_EQ(Send(WM_SYSCOMMAND, SC_KEYMENU, 0), 1);
    // The show command is still at its initial 0: the menu key was taken without being noted as a
    // change of the frame's state.
    EXPECT_EQ(state->GetShowCommand(), 0);
}

TEST_F(FrameMessageHandlerTest, NotesWhetherTheFrameIsShown)
{
    const auto window = Application<IWindow>();
    Send(WM_SHOWWINDOW, 0, 0);
    EXPECT_EQ(window->GetShowState(), SW_HIDE);
    Send(WM_SHOWWINDOW, 1, 0);
    EXPECT_EQ(window->GetShowState(), SW_SHOW);
}

TEST_F(FrameMessageHandlerTest, BringsTheFrameBackFromAMonitorThatWasUnplugged)
{
    Application<IWindow>()->SetSysWindow(frame);
    // The second monitor begins at x = 1600, so a frame from 1800 to 2600 lies wholly on it and is
    // on no monitor once that one is gone.
    SetWindowPos(frame, nullptr, 1800, 100, 800, 600, SWP_NOZORDER);
    display.SetMonitors({{{0, 0, 1600, 1000}, {0, 0, 1600, 960}}});
    Send(WM_DISPLAYCHANGE, 0, 0);
    RECT bounds{};
    GetWindowRect(frame, &bounds);
    // The frame goes to the corner of the remaining work area and keeps its size of 800 by 600.
    EXPECT_EQ(bounds, (RECT{0, 0, 800, 600}));

    // A frame that is still on a monitor stays where it is.
    SetWindowPos(frame, nullptr, 300, 200, 800, 600, SWP_NOZORDER);
    Send(WM_DISPLAYCHANGE, 0, 0);
    GetWindowRect(frame, &bounds);
    EXPECT_EQ(bounds, (RECT{300, 200, 1100, 800}));
}

class FrameClipboardTest : public FrameFixture {
protected:
    FrameClipboardTest()
    {
        gDefaults.clear();
        viewer = CreateFrame({0, 0, 100, 100}, u"Viewer");
        SetWindowLongPtrW(viewer, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NotingProcedure));
        frame = CreateFrame({100, 100, 900, 700});
    }
    // Leaves the chain while the windows still exist; the base destructor destroys them after
    // this.
    ~FrameClipboardTest() override { clipboard.Leave(); }

    FrameClipboard clipboard;
    HWND viewer = nullptr;
    HWND frame = nullptr;
};

TEST_F(FrameClipboardTest, PassesChangesAlongTheViewerChain)
{
    // The viewer has to be in the chain first: whoever joins later becomes the head and gets the
    // former head as its next viewer.
    SetClipboardViewer(viewer);
    clipboard.Join(frame, true);
    EXPECT_EQ(clipboard.NextViewer(), viewer);
    // Registering viewers can itself send WM_DRAWCLIPBOARD, so the count starts afresh here.
    gDefaults.clear();

    clipboard.OnDrawClipboard(WM_DRAWCLIPBOARD, 0, 0);
    EXPECT_EQ(std::ranges::count(gDefaults, WM_DRAWCLIPBOARD), 1);
}

TEST_F(FrameClipboardTest, FollowsTheChainPastAViewerThatLeaves)
{
    const HWND after = CreateFrame({0, 0, 50, 50}, u"After");
    SetClipboardViewer(viewer);
    clipboard.Join(frame, true);

    // The window that leaves is the frame's next viewer, so the one after it takes its place.
    clipboard.OnChangeChain(viewer, after, WM_CHANGECBCHAIN);
    EXPECT_EQ(clipboard.NextViewer(), after);
    // One further down leaves: the next viewer hears of it.
    clipboard.OnChangeChain(reinterpret_cast<HWND>(0x1234), nullptr, WM_CHANGECBCHAIN);
    // 0x1234 is not the next viewer, so its leaving does not change the link.
    EXPECT_EQ(clipboard.NextViewer(), after);
}

TEST_F(FrameClipboardTest, TakesTheHeadOfTheChainAgainWhenAnotherProgramTookIt)
{
    SetClipboardViewer(viewer);
    clipboard.Join(frame, true);
    const HWND other = CreateFrame({0, 0, 50, 50}, u"Other program");
    SetWindowLongPtrW(other, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NotingProcedure));
    // The other program is now the head, in front of the frame.
    SetClipboardViewer(other);

    clipboard.RejoinViewerChain();
    EXPECT_EQ(GetClipboardViewer(), frame);
    EXPECT_EQ(clipboard.NextViewer(), other);
    // At the head already: nothing changes.
    clipboard.RejoinViewerChain();
    // Joining again from the head would make the frame its own next viewer, and a passed-on change
    // would go round without end.
    EXPECT_EQ(GetClipboardViewer(), frame);
    EXPECT_EQ(clipboard.NextViewer(), other);
}

TEST_F(FrameClipboardTest, ListensWhereListeningIsToBeHad)
{
    // Without the second argument the frame becomes a listener and stays out of the viewer chain.
    clipboard.Join(frame);
    EXPECT_FALSE(clipboard.UsesViewerChain());
    EXPECT_EQ(clipboard.Window(), frame);
    SetClipboardViewer(viewer);
    clipboard.RejoinViewerChain();
    EXPECT_EQ(GetClipboardViewer(), viewer) << "a listener has no place in the chain to take";
    clipboard.Leave();
    EXPECT_EQ(clipboard.Window(), nullptr);
}

} // namespace
