/*
 * Moves the keyboard focus between two plain windows on an offscreen display and checks how a
 * suspension remembers and restores it. Suspensions nest: the first notes the focus window, and
 * the resumption that matches it gives the focus back. The last test attaches a node tree to a
 * window and asks which window owns the focus through its nodes.
 */
#include "host/app/session/KeyFocusArbiter.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

namespace {

// Default handling is enough here, as the tests need windows only as holders of the focus.
LRESULT Plain(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

class KeyFocusSuspensionTest : public testing::Test {
protected:
    KeyFocusSuspensionTest()
    {
        WNDCLASSW plain{};
        plain.lpfnWndProc = Plain;
        plain.lpszClassName = u"PlainWindow";
        RegisterClassW(&plain);
        frame = Create();
        dialog = Create();
    }
    ~KeyFocusSuspensionTest() override
    {
        // A test may have destroyed a window itself, so each handle is checked first. The class
        // can be unregistered only once no window of it is left.
        for (HWND window : {frame, dialog})
            if (IsWindow(window))
                DestroyWindow(window);
        UnregisterClassW(u"PlainWindow", nullptr);
    }

    // Declared first, so the display exists before the constructor's body creates the windows and
    // is still there when the destructor destroys them.
    display::OffscreenDisplay display;
    HWND frame = nullptr;
    HWND dialog = nullptr;

private:
    static HWND Create()
    {
        return CreateWindowExW(0, u"PlainWindow", u"", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                               nullptr, nullptr);
    }
};

TEST_F(KeyFocusSuspensionTest, TheLastResumptionGivesTheFocusBackToTheWindowThatHadIt)
{
    ASSERT_TRUE(frame && dialog);
    SetFocus(frame);
    KeyFocusSuspension suspension;
    // The depth goes from 1 to 2 at the second call and back to 1 at the first resumption. The
    // focus returns to the frame only when it reaches 0, although the dialog had the focus at the
    // second call.
    suspension.Suspend();
    SetFocus(dialog);
    suspension.Suspend();
    suspension.Resume();
    EXPECT_TRUE(suspension.IsSuspended());
    EXPECT_EQ(GetFocus(), dialog) << "a nested resumption leaves the focus alone";
    suspension.Resume();
    EXPECT_FALSE(suspension.IsSuspended());
    EXPECT_EQ(GetFocus(), frame);
    suspension.Resume();
    EXPECT_FALSE(suspension.IsSuspended()) << "an unmatched resumption does nothing";
}

TEST_F(KeyFocusSuspensionTest, AWindowThatWentMeanwhileGetsNoFocus)
{
    ASSERT_TRUE(frame && dialog);
    SetFocus(dialog);
    KeyFocusSuspension suspension;
    suspension.Suspend();
    SetFocus(frame);
    // The remembered window is destroyed while suspended. The resumption has to notice this and
    // leave the focus with the frame.
    DestroyWindow(dialog);
    suspension.Resume();
    EXPECT_EQ(GetFocus(), frame);
}

TEST_F(KeyFocusSuspensionTest, TheFocusOwnersWindowIsThatOfTheNodeTreeThatHoldsTheKeyboard)
{
    ASSERT_TRUE(frame && dialog);
    const auto root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    const auto control = lumoui::MakeRef<lumoui::ui::UI_Node>();
    // The control has to accept focus for the SetFocusedNode call below to succeed.
    control->SetFocusable(true);
    control->SetBounds({0, 0, 20, 20});
    root->AddChild(control);
    const lumoui::ui::UI_WindowHost host(dialog, root);
    SetFocus(dialog);
    EXPECT_EQ(FocusOwnerWindow(), nullptr) << "the window has the focus, but none of its nodes";
    ASSERT_TRUE(root->SetFocusedNode(control.get(), lumoui::ui::FocusReason::kProgram));
    EXPECT_EQ(FocusOwnerWindow(), dialog);
    // The tree still has the node it focused, but its window has lost the system's focus, so there
    // is no owner.
    SetFocus(frame);
    EXPECT_EQ(FocusOwnerWindow(), nullptr) << "a window without nodes has the system's focus";
}

} // namespace
