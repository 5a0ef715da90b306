/*
 * Runs nodes in real windows on an X server started for the test, with xdotool as the hand on the
 * mouse. Input and painting cross process borders here, so nothing can be checked right after it
 * is caused: the tests pump messages until a pixel or a counter shows the expected result. Both
 * tests skip themselves where the server or the tool is lacking.
 */
#include "platform/display/DesktopDisplay.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/window/UI_PopupWindow.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/Xvfb.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>

namespace lumoui::ui {
namespace {

/// Red; notes the presses and releases that reach it.
class Target : public UI_Node {
public:
    int presses = 0;
    int releases = 0;

    bool UI_DoMouseDown(UI_Node&, const MouseEvent&) override
    {
        ++presses;
        return true;
    }
    bool UI_DoMouseUp(UI_Node&, const MouseEvent&) override
    {
        ++releases;
        return true;
    }

protected:
    void UI_DrawContent(Scrivet& context) override { context.FillRect(GetLocalBounds(), {1, 0, 0}); }
};

/// Waits for input and handles it until `done`, for twenty seconds at most.
template <class Done>
bool HandleMessagesUntil(Done done)
{
    // The condition is tested before each wait, so one that already holds costs nothing. Input
    // ends a wait early, which means that 200 waits of 100 ms are an upper bound and a busy queue
    // uses them up sooner.
    for (int waits = 0; waits < 200 && !done(); ++waits) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        windows::DispatchPendingMessages();
        // What the messages painted has to be presented before the server's pixels can show it.
        display::Display::Current()->Present();
    }
    return done();
}

TEST(DesktopWindowTest, ANodeInARealWindowPaintsAndTakesAClick)
{
    if (!Xvfb::CanTakeInput())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    // Declared before the display, so that the server is there when the display opens and is
    // destroyed after it.
    const Xvfb server;
    const auto desktop = display::OpenDesktopDisplay(1.0);

    constexpr char16_t kClass[] = u"DesktopWindowTest";
    WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClass};
    RegisterClassW(&windowClass);
    const HWND window =
        CreateWindowExW(0, kClass, u"Nodes", WS_OVERLAPPED, 100, 100, 200, 100, nullptr, nullptr, nullptr, nullptr);
    const auto root = MakeRef<UI_RootNode>();
    const auto target = MakeRef<Target>();
    target->SetBounds({50, 25, 100, 50});
    root->AddChild(target);
    {
        // The inner scope ends the host while its window still exists; the window goes next, and
        // its class last, since a class with live windows can't be unregistered.
        UI_WindowHost host(window, root);
        ShowWindow(window, SW_SHOW);

        // The target covers 50 to 150 across and 25 to 75 down, so its middle is (100, 50) in the
        // client area.
        POINT middle{100, 50};
        ClientToScreen(window, &middle);
        EXPECT_TRUE(HandleMessagesUntil([&] { return server.Pixel(middle.x, middle.y) == 0xFF0000; }));

        const std::string click =
            "xdotool mousemove --sync " + std::to_string(middle.x) + " " + std::to_string(middle.y) + " click 1";
        ASSERT_EQ(std::system(click.c_str()), 0);
        // The release is the later of the two events, so once it is counted the press can be
        // checked without another wait.
        EXPECT_TRUE(HandleMessagesUntil([&] { return target->releases == 1; }));
        EXPECT_EQ(target->presses, 1);
    }
    DestroyWindow(window);
    UnregisterClassW(kClass, nullptr);
}

TEST(DesktopWindowTest, APopupOverAnActiveWindowStaysOpenAndTakesAClick)
{
    if (!Xvfb::CanTakeInput())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    const Xvfb server;
    const auto desktop = display::OpenDesktopDisplay(1.0);

    constexpr char16_t kClass[] = u"DesktopPopupTest";
    WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClass};
    RegisterClassW(&windowClass);
    const HWND window =
        CreateWindowExW(0, kClass, u"Owner", WS_OVERLAPPED, 100, 100, 300, 200, nullptr, nullptr, nullptr, nullptr);
    {
        UI_WindowHost host(window, MakeRef<UI_RootNode>());
        ShowWindow(window, SW_SHOW);
        ASSERT_TRUE(HandleMessagesUntil([&] { return GetActiveWindow() == window; }));

        // As a menu opens below its title, past the edge of the window.
        const auto content = MakeRef<Target>();
        int dismissed = 0;
        UI_PopupWindow popup(window, content, {150, 250, 120, 100}, 1, [&dismissed] { ++dismissed; });
        ASSERT_NE(popup.GetWindow(), nullptr);
        // The pop-up spans (150, 250) to (270, 350) on the screen and its owner ends at y = 300,
        // so red at (200, 330) can't come from within the owner's bounds.
        EXPECT_TRUE(HandleMessagesUntil([&] { return server.Pixel(200, 330) == 0xFF0000; }));
        // The desktop's word on the focus comes a little later, as it would have taken it from the owner.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
        // The result is ignored on purpose: the loop ends at a dismissal or after 600 ms, and the
        // next check tells which it was.
        HandleMessagesUntil([&] { return dismissed > 0 || std::chrono::steady_clock::now() > until; });
        EXPECT_EQ(dismissed, 0) << "the pop-up was told to close";
        EXPECT_EQ(GetActiveWindow(), window);

        ASSERT_EQ(std::system("xdotool mousemove --sync 200 330 click 1"), 0);
        EXPECT_TRUE(HandleMessagesUntil([&] { return content->releases == 1; }));
        EXPECT_EQ(content->presses, 1);
        EXPECT_EQ(dismissed, 0);
    }
    DestroyWindow(window);
    UnregisterClassW(kClass, nullptr);
}

} // namespace
} // namespace lumoui::ui
