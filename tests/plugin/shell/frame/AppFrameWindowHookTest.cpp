/*
 * Exercises the hook that sits in front of a frame's window procedure, and the adopting and
 * releasing of a whole frame. The fixture first gives the window a recording procedure and then
 * installs the hook over it, so gPassedOn lists what the hook let through. Tests send messages to
 * the window and then look at that list, at the answer or at the show state kept by the
 * application.
 */
#include "FrameFixture.h"

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/diagnostics/MainThreadTimer.h"
#include "hostlib/window/IFrameShowState.h"
#include "hostlib/window/IWindow.h"
#include "platform/display/clock/Clock.h"
#include "platform/windows/input/Input.h"
#include "plugin/shell/frame/api/AppFrameWindowHook.h"
#include "plugin/shell/frame/api/FrameClipboard.h"
#include "plugin/shell/frame/api/MainFrame.h"
#include "plugin/shell/hang_monitor/api/IHangMonitor.h"

namespace {

// A window procedure is a plain function with no fixture to write to, so the record is global. The
// fixture's constructor empties it for each test.
std::vector<UINT> gPassedOn;

LRESULT FramesOwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    gPassedOn.push_back(message);
    return DefWindowProcW(window, message, wParam, lParam);
}

class AppFrameWindowHookTest : public FrameFixture {
protected:
    AppFrameWindowHookTest()
    {
        gPassedOn.clear();
        window = CreateFrame({200, 100, 1000, 700});
        // This has to come before Install: the hook saves the procedure it finds, and a test later
        // expects SavedProcedure() to be this one.
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FramesOwnProcedure));
        frame->SetSysWindow(window);
        app_frame_hook::Install(window);
    }
    // This body runs before the base destructor destroys the windows, so the hook is gone by the
    // time the frame receives its last messages.
    ~AppFrameWindowHookTest() override { app_frame_hook::Uninstall(window); }

    static bool PassedOn(UINT message) { return std::ranges::count(gPassedOn, message) > 0; }
    // Keeps the order of arrival, so a test can tell which of the two activation messages came
    // first.
    static std::vector<UINT> ActivationsPassedOn()
    {
        std::vector<UINT> activations;
        std::ranges::copy_if(gPassedOn, std::back_inserter(activations),
                             [](UINT message) { return message == WM_ACTIVATEAPP || message == WM_NCACTIVATE; });
        return activations;
    }

    // The base constructor has loaded the plug-in's factories by the time these members are
    // initialised, so the application can be asked for its interfaces.
    InterfacePtr<IWindow> frame = Application<IWindow>();
    InterfacePtr<IFrameShowState> state = Application<IFrameShowState>();
    HWND window = nullptr;
};

TEST_F(AppFrameWindowHookTest, KeepsTheBoundsOfAMovedFrame)
{
    ASSERT_TRUE(state);
    MoveWindow(window, 240, 130, 700, 500, TRUE);
    // MoveWindow takes a size but the bounds hold edges: 240 + 700 = 940 and 130 + 500 = 630.
    EXPECT_EQ(state->GetFrameBounds(), (RECT{240, 130, 940, 630}));
    EXPECT_TRUE(PassedOn(WM_MOVE));
}

TEST_F(AppFrameWindowHookTest, KeepsNoBoundsOfAMaximisedOrMinimisedFrame)
{
    MoveWindow(window, 240, 130, 700, 500, TRUE);
    ShowWindow(window, SW_MAXIMIZE);
    ShowWindow(window, SW_MINIMIZE);
    // These are still the bounds of the move: neither the maximised nor the minimised rectangle
    // has replaced them.
    EXPECT_EQ(state->GetFrameBounds(), (RECT{240, 130, 940, 630}));
}

TEST_F(AppFrameWindowHookTest, PassesEachMessageOnOnceWhenInstalledAgain)
{
    // The fixture has installed the hook once already. If a second installation saved the hook as
    // the procedure to pass on to, messages would come back to it and not reach the frame's own
    // procedure.
    app_frame_hook::Install(window);
    SendMessageW(window, WM_USER, 0, 0);
    EXPECT_EQ(std::ranges::count(gPassedOn, WM_USER), 1);
    EXPECT_EQ(app_frame_hook::SavedProcedure(), &FramesOwnProcedure);
}

TEST_F(AppFrameWindowHookTest, OpensNoSystemMenuForAltSpace)
{
    // Bit 29 of a key message's lParam says that Alt is held down.
    constexpr LPARAM kAltDown = 1 << 29;
    EXPECT_EQ(SendMessageW(window, WM_SYSKEYDOWN, VK_SPACE, kAltDown), 0);
    // For SC_KEYMENU the lParam carries the key's character; Space is the one that opens the
    // system menu.
    EXPECT_EQ(SendMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE), 0);
    EXPECT_FALSE(PassedOn(WM_SYSKEYDOWN));
    EXPECT_FALSE(PassedOn(WM_SYSCOMMAND));

    // Space without Alt, and F10's menu, are the frame's.
    SendMessageW(window, WM_SYSKEYDOWN, VK_SPACE, 0);
    SendMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
    EXPECT_TRUE(PassedOn(WM_SYSKEYDOWN));
    EXPECT_TRUE(PassedOn(WM_SYSCOMMAND));
}

TEST_F(AppFrameWindowHookTest, AnswersActivationOfOtherWindowsItself)
{
    const HWND other = CreateFrame({0, 0, 100, 100}, u"Other");
    // The other window has no hook of its own, so the procedure is called directly with its
    // handle. Only the frame's own activation, sent below, is to reach the saved procedure.
    EXPECT_EQ(app_frame_hook::Procedure(other, WM_ACTIVATEAPP, 1, 0), 0);
    EXPECT_FALSE(PassedOn(WM_ACTIVATEAPP));
    SendMessageW(window, WM_ACTIVATEAPP, 0, 0);
    EXPECT_TRUE(PassedOn(WM_ACTIVATEAPP));
}

TEST_F(AppFrameWindowHookTest, TellsTheFrameOfItsActivationOnceBackFromTheBackground)
{
    // A wParam of 0 says that the application is losing activation, which puts the frame in the
    // background.
    SendMessageW(window, WM_ACTIVATEAPP, 0, 0);
    gPassedOn.clear();
    SendMessageW(window, WM_NCACTIVATE, 1, 0);
    // Only WM_NCACTIVATE was sent. The WM_ACTIVATEAPP ahead of it comes from the hook, which
    // supplies it once, as the next message shows.
    EXPECT_EQ(ActivationsPassedOn(), (std::vector<UINT>{WM_ACTIVATEAPP, WM_NCACTIVATE}));

    gPassedOn.clear();
    SendMessageW(window, WM_NCACTIVATE, 1, 0); // No longer in the background.
    EXPECT_EQ(ActivationsPassedOn(), (std::vector<UINT>{WM_NCACTIVATE}));
}

TEST_F(AppFrameWindowHookTest, TheHangMonitorRenewsTheHeartbeatWhenTheMachineWakes)
{
    // Time asleep is no hang: waking renews the main thread's heartbeat before the monitor looks again.
    struct Case {
        const char* what;
        bool improved;
        WPARAM event;
        bool renews;
    };
    // The automatic resume renews the heartbeat with or without the feature; the user's resume
    // does not when the feature is set, and a suspend does not either.
    const Case cases[] = {
        {"automatic resume", false, PBT_APMRESUMEAUTOMATIC, true},
        {"automatic resume, improved handling", true, PBT_APMRESUMEAUTOMATIC, true},
        {"resume by the user, improved handling", true, PBT_APMRESUMESUSPEND, false},
        {"suspend", false, PBT_APMSUSPEND, false},
    };
    for (const auto& [what, improved, event, renews] : cases) {
        TyFeatureManager::ClearFeatures();
        if (improved)
            TyFeatureManager::SetFeature("ENABLE_IMPROVED_POWER_MANAGEMENT", {});
        // Each case starts from a suspend. The timestamp is then noted and the clock moved on by
        // five minutes, since without that step a renewed heartbeat could equal the old one and go
        // unseen.
        SendMessageW(window, WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
        MainThreadTimer::UpdateMainThreadTimestamp();
        const auto asleep = MainThreadTimer::GetMainThreadLastTimestamp();
        display::Clock::Advance(std::chrono::minutes(5));
        SendMessageW(window, WM_POWERBROADCAST, event, 0);
        EXPECT_EQ(MainThreadTimer::GetMainThreadLastTimestamp() != asleep, renews) << what;
        EXPECT_TRUE(PassedOn(WM_POWERBROADCAST)) << what;
    }
    TyFeatureManager::ClearFeatures();
    // The last case ends on a suspend with no resume after it, so the monitor is set going again
    // for the tests that follow.
    tessary::GetHangMonitor().SetPaused(false);
}

} // namespace

namespace {

using MainFrameTest = FrameFixture;

TEST_F(MainFrameTest, TheAdoptedFrameKeepsItsBoundsUntilItIsReleased)
{
    const HWND container = CreateFrame({100, 100, 700, 500});
    // Noted before adoption, so that the release can be checked to put back this very procedure.
    const auto ownProcedure = GetWindowLongPtrW(container, GWLP_WNDPROC);
    main_frame::Adopt(container);
    const auto frame = Application<IWindow>();
    EXPECT_EQ(frame->GetSysWindow(), container);
    EXPECT_EQ(FrameClipboard::Instance().Window(), container);
    MoveWindow(container, 150, 120, 600, 400, TRUE);
    EXPECT_EQ(Application<IFrameShowState>()->GetFrameBounds(), (RECT{150, 120, 750, 520}));

    main_frame::Release(container);
    EXPECT_EQ(frame->GetSysWindow(), nullptr);
    EXPECT_EQ(GetWindowLongPtrW(container, GWLP_WNDPROC), ownProcedure);
    EXPECT_EQ(FrameClipboard::Instance().Window(), nullptr);
    MoveWindow(container, 0, 0, 600, 400, TRUE);
    // The window has moved to 0, 0, yet the kept bounds are still those from before the release: a
    // released frame is no longer followed.
    EXPECT_EQ(Application<IFrameShowState>()->GetFrameBounds(), (RECT{150, 120, 750, 520}));
}

} // namespace
