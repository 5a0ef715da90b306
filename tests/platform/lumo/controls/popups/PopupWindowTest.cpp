/*
 * Runs pop-ups, drop-down lists and tips in real windows on an offscreen display, and checks them
 * from outside, by the colours on the screen and by which control a click or key reaches. The
 * fixture sets up a frame window and a child window inside it, each hosting a control tree of its
 * own, so that a pop-up opened from the frame's tree has to pass over another window. Injected
 * input takes effect once messages are pumped: the helpers that click or press keys pump before
 * they return, while a test that opens or moves a window itself has to pump before it looks at the
 * screen.
 */
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/window/UI_PopupWindow.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/messages/IdleHook.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/PumpMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumoui::controls {
namespace {

using testing::ElementsAre;

// Colours in the form ColorAt returns them, red in the highest of the three bytes: the patch made
// with {1, 0, 0} reads back as 0xFF0000.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;

/// A flat patch of one colour that notes the presses that reach it.
class Patch : public Control {
public:
    Patch(std::string name, ColorRGBA color, std::vector<std::string>& log)
        : name_(std::move(name))
        , color_(color)
        , log_(log)
    {
    }

    // The points the tests click rest on this size: under an anchor that ends at y 34, a pop-up
    // around the patch reaches down to about y 114.
    SizeF GetPreferredSize() const override { return {120, 80}; }
    bool UI_DoMouseDown(UI_Node&, const ui::MouseEvent&) override
    {
        log_.push_back("press " + name_);
        return true;
    }

protected:
    void UI_DrawContent(Scrivet& context) override { context.FillRect(GetLocalBounds(), color_); }

private:
    std::string name_;
    ColorRGBA color_;
    // Held by reference, so the vector has to outlive the patch.
    std::vector<std::string>& log_;
};

/// A window of 400 by 300 with a button and a drop-down along its top, and a red child window filling the rest, as a
/// docked panel does.
class PopupWindowTest : public testing::Test {
protected:
    // Each window is made before the host that joins it to its tree. The child window starts at
    // client y 40, below the bar whose controls end at y 34 (10 + 24), so the two stay apart until
    // a test moves one of them.
    PopupWindowTest()
    {
        WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClass};
        RegisterClassW(&windowClass);
        frame_ =
            CreateWindowExW(0, kClass, u"Frame", WS_OVERLAPPED, 100, 100, 400, 300, nullptr, nullptr, nullptr, nullptr);
        root->AddChild(anchor);
        root->AddChild(units);
        frameHost_ = std::make_unique<ui::UI_WindowHost>(frame_, root);
        child_ =
            CreateWindowExW(0, kClass, u"", WS_CHILD | WS_VISIBLE, 0, 40, 400, 260, frame_, nullptr, nullptr, nullptr);
        panel->AddChild(behind);
        childHost_ = std::make_unique<ui::UI_WindowHost>(child_, panel);
        ShowWindow(frame_, SW_SHOW);
        Pump();
        anchor->SetBounds({10, 10, 100, 24});
        units->SetBounds({200, 10, 120, 24});
        behind->SetBounds(panel->GetLocalBounds());
        Pump();
    }
    // The pop-up closes while its owner still stands, and the hosts go before the windows they
    // were made for. Destroying the frame destroys its child window too, which is why child_ has
    // no call of its own, and the class can be unregistered only when no window of it is left.
    ~PopupWindowTest() override
    {
        popup->Close();
        childHost_.reset();
        frameHost_.reset();
        DestroyWindow(frame_);
        UnregisterClassW(kClass, nullptr);
    }

    void Pump() { PumpMessages(display_); }

    /// A point of the frame's client area on the screen.
    display::Point OnScreen(PointF client) const
    {
        // Fractions are cut off, as screen points are whole, and one unit in the tree counts as
        // one pixel.
        POINT point{LONG(client.x), LONG(client.y)};
        ClientToScreen(frame_, &point);
        return {point.x, point.y};
    }
    // The mask drops the top byte, so that the result compares equal to the plain colour
    // constants.
    std::uint32_t ColorAt(display::Point at) const { return display_.Screenshot().PixelAt(at) & 0xFFFFFF; }
    void ClickAt(display::Point at)
    {
        hands_.Click(at);
        Pump();
    }
    // The chord has to be one that parses, as the result is dereferenced without a check.
    void Press(const char* chord)
    {
        hands_.PressChord(*display::ParseKeyChord(chord));
        Pump();
    }
    // In screen coordinates, and of use only while the pop-up is open in a window.
    RECT PopupRect() const
    {
        RECT rect{};
        GetWindowRect(popup->GetWindow(), &rect);
        return rect;
    }

    static constexpr char16_t kClass[] = u"PopupWindowTest";
    // Comes before the other members because the injector is bound to it and the constructor body
    // creates windows on it; being first, it is also the last to be destroyed.
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND frame_ = nullptr;
    HWND child_ = nullptr;
    // Declared ahead of the patches, which keep a reference to it: members are destroyed in
    // reverse order, so it is still there when they go.
    std::vector<std::string> log;
    IntrusivePtr<ui::UI_RootNode> root = MakeRef<ui::UI_RootNode>();
    IntrusivePtr<Button> anchor = MakeRef<Button>(u"Options");
    IntrusivePtr<DropDown> units = MakeRef<DropDown>(std::vector<std::u16string>{u"Points", u"Picas", u"Inches"});
    IntrusivePtr<ui::UI_RootNode> panel = MakeRef<ui::UI_RootNode>();
    IntrusivePtr<Patch> behind = MakeRef<Patch>("behind", ColorRGBA{1, 0, 0}, log);
    IntrusivePtr<Patch> pad = MakeRef<Patch>("pad", ColorRGBA{0, 1, 0}, log);
    IntrusivePtr<Popup> popup = MakeRef<Popup>(pad);
    std::unique_ptr<ui::UI_WindowHost> frameHost_;
    std::unique_ptr<ui::UI_WindowHost> childHost_;
};

TEST_F(PopupWindowTest, AChildWindowUnderAPopupNeitherCoversItNorTakesItsClicks)
{
    // This point lies in the child window, which starts at y 40, and also where the pop-up will
    // be, from about (10, 34) to (130, 114). The colour there tells which of the two windows is on
    // top.
    const display::Point overChild = OnScreen({60, 80});
    ASSERT_EQ(ColorAt(overChild), kRed);
    ASSERT_TRUE(popup->Open(*anchor));
    Pump();
    ASSERT_NE(popup->GetWindow(), nullptr);
    EXPECT_EQ(ColorAt(overChild), kGreen);

    ClickAt(overChild);
    EXPECT_THAT(log, ElementsAre("press pad"));
    EXPECT_TRUE(popup->IsOpen());

    // A press on the child window beside it closes it, and the child window never sees it.
    ClickAt(OnScreen({300, 200}));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_THAT(log, ElementsAre("press pad"));
    EXPECT_EQ(ColorAt(overChild), kRed) << "nothing is left behind";
    ClickAt(overChild);
    EXPECT_THAT(log, ElementsAre("press pad", "press behind"));
}

TEST_F(PopupWindowTest, APressInTheOwnerOutsideThePopupClosesItAndGoesNoFurther)
{
    ASSERT_TRUE(popup->Open(*anchor));
    Pump();
    // The point is in the middle of the drop-down (x 200 to 320, y 10 to 34) and well to the right
    // of the pop-up, so a press let through would open the list.
    ClickAt(OnScreen({260, 22}));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(units->IsOpen()) << "the press did not reach the drop-down";
}

TEST_F(PopupWindowTest, APopupReachesPastTheOwnersEdgeButStaysOnTheScreen)
{
    // With the frame only 60 high, a pop-up that starts near client y 34 and is 80 tall has to go
    // past the lower edge.
    SetWindowPos(frame_, nullptr, 100, 100, 400, 60, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    ASSERT_TRUE(popup->Open(*anchor));
    Pump();
    RECT frame{};
    GetWindowRect(frame_, &frame);
    EXPECT_GT(PopupRect().bottom, frame.bottom);
    EXPECT_EQ(ColorAt({PopupRect().left + 5, PopupRect().bottom - 5}), kGreen);
    popup->Close();

    MONITORINFO monitor{};
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(frame_, MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT& work = monitor.rcWork;
    // Near the bottom right corner it opens above its anchor, moved left to fit.
    SetWindowPos(frame_, nullptr, work.right - 60, work.bottom - 40, 400, 60, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    // The frame's corner is now 60 from the right edge of the work area and 40 from the lower one.
    // From an anchor at x 10 that ends at y 34, a pop-up of 120 by 80 would overrun both, so it
    // has to change side and shift as well.
    ASSERT_TRUE(popup->Open(*anchor));
    Pump();
    const RECT rect = PopupRect();
    EXPECT_GE(rect.left, work.left);
    EXPECT_GE(rect.top, work.top);
    EXPECT_LE(rect.right, work.right);
    EXPECT_LE(rect.bottom, work.bottom);
    // An equal height rules out a pop-up that fits merely because it was cut down.
    EXPECT_EQ(float(rect.bottom - rect.top), popup->GetPreferredSize().height) << "the whole of it";
    EXPECT_LE(rect.bottom, OnScreen({10, 10}).y);
}

TEST_F(PopupWindowTest, KeysStayWithTheOwnerAndDriveTheOpenList)
{
    // The keys go to the frame's focused control, so the drop-down needs the focus before the
    // chord can open it. The list starts at the chosen row 0, and two steps down lead to row 2.
    root->SetFocusedNode(units.get(), FocusReason::kProgram);
    ASSERT_EQ(units->GetChosen(), 0U);
    Press("Alt+Down");
    ASSERT_TRUE(units->IsOpen());
    EXPECT_EQ(GetActiveWindow(), frame_) << "the list's window never takes the keyboard";
    Press("Down");
    Press("Down");
    Press("Return");
    EXPECT_FALSE(units->IsOpen());
    EXPECT_EQ(units->GetChosen(), 2U);

    Press("Alt+Down");
    ASSERT_TRUE(units->IsOpen());
    Press("Down");
    Press("Escape");
    EXPECT_FALSE(units->IsOpen());
    EXPECT_EQ(units->GetChosen(), 2U) << "Escape chooses nothing";
}

TEST_F(PopupWindowTest, ItClosesWhenItsOwnerMovesOrIsDeactivated)
{
    ASSERT_TRUE(popup->Open(*anchor));
    // The size stays the same and nothing is activated, so the move alone has to be what closes
    // the pop-up.
    SetWindowPos(frame_, nullptr, 150, 120, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    EXPECT_FALSE(popup->IsOpen());

    ASSERT_TRUE(popup->Open(*anchor));
    Pump();
    const HWND other =
        CreateWindowExW(0, kClass, u"Other", WS_OVERLAPPED, 700, 500, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(other, SW_SHOW);
    Pump();
    ASSERT_EQ(GetActiveWindow(), other);
    EXPECT_FALSE(popup->IsOpen());
    // Has to go before the fixture unregisters the window class, which this window shares.
    DestroyWindow(other);
}

TEST_F(PopupWindowTest, ATipWithoutRoomInASmallPopupShowsInAWindowOfItsOwnBelowItsControl)
{
    // A pop-up no taller than its one button, as a row of icons beside the canvas is.
    auto tiny = MakeRef<Button>(u"A");
    tiny->SetToolTip(u"Tells what the button does, at some length");
    // The rectangle is in screen coordinates. It ends at y 224 (200 + 24), the limit the tip is
    // held to further down.
    ui::UI_PopupWindow window(frame_, tiny, {200, 200, 40, 24}, 1, [] {});
    Pump();
    const auto tip = ToolTip::ShowFor(*tiny);
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->GetRootNode(), nullptr);
    EXPECT_NE(tip->GetRootNode(), tiny->GetRootNode()) << "not over the button it tells of";
    const auto screen = ui::UI_PopupWindow::ScreenOf(*tip->GetRootNode());
    ASSERT_TRUE(screen);
    EXPECT_GE(screen->origin.y, 224) << "below the pop-up";
    tip->Hide();
    EXPECT_EQ(tip->GetRootNode(), nullptr);

    // Where the window has room, the tip stays inside it, as before.
    anchor->SetToolTip(u"Options");
    const auto inside = ToolTip::ShowFor(*anchor);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->GetRootNode(), root.get());
    inside->Hide();
}

TEST_F(PopupWindowTest, ATipOnTheScreenStandsClearOfWhatOtherWindowsOfferToClick)
{
    // A tool in a window no taller than itself, a button in a window of its own right under it and a bar of them
    // beside it, as a palette docked next to the tool box is.
    auto tool = MakeRef<Button>(u"A");
    tool->SetToolTip(u"Tells what the button does, at some length");
    ui::UI_PopupWindow window(frame_, tool, {200, 200, 40, 24}, 1, [] {});
    // Makes a window owned by the frame with one button filling it, and returns the window with
    // its host. The caller has to keep the host for as long as the button should take part, and to
    // release both.
    const auto windowWith = [&](const RectF& at, IntrusivePtr<Button> button) {
        const HWND made = CreateWindowExW(0, kClass, u"", WS_POPUP | WS_VISIBLE, int(at.x), int(at.y), int(at.width),
                                          int(at.height), frame_, nullptr, nullptr, nullptr);
        auto tree = MakeRef<ui::UI_RootNode>();
        tree->AddChild(button);
        auto host = std::make_unique<ui::UI_WindowHost>(made, tree);
        button->SetBounds(tree->GetLocalBounds());
        return std::pair{made, std::move(host)};
    };
    // The tool covers x 200 to 240 and y 200 to 224. One button starts 4 below it and the other 4
    // to its right, so a tip placed directly under the tool or directly to its right would touch
    // one of them.
    const RectF nextAt{200, 228, 40, 24};
    const RectF besideAt{244, 180, 400, 64};
    auto next = windowWith(nextAt, MakeRef<Button>(u"B"));
    auto beside = windowWith(besideAt, MakeRef<Button>(u"Open"));
    Pump();

    const auto tip = ToolTip::ShowFor(*tool);
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->GetRootNode(), tool->GetRootNode());
    const auto screen = ui::UI_PopupWindow::ScreenOf(*tip->GetRootNode());
    ASSERT_TRUE(screen);
    // The origin comes from the screen and the size from the tip's own bounds, which gives a
    // rectangle comparable with those the windows were made with.
    const RectF shown{screen->origin.x, screen->origin.y, tip->GetBounds().width, tip->GetBounds().height};
    EXPECT_FALSE(shown.Intersects({200, 200, 40, 24})) << "clear of its own control";
    EXPECT_FALSE(shown.Intersects(nextAt)) << "clear of the button below, in another window";
    EXPECT_FALSE(shown.Intersects(besideAt)) << "clear of the one beside, in another window";
    tip->Hide();

    // Hosts first, then their windows, the same order the fixture's destructor keeps.
    next.second.reset();
    beside.second.reset();
    DestroyWindow(next.first);
    DestroyWindow(beside.first);
}

// The tree keeps a control hovered when it moves from under the pointer that stays still, or when a window comes over
// it, as the touch window over the classic one; the tip that was waiting then shows for nothing under the pointer.
TEST_F(PopupWindowTest, ATipShowsOnlyWhileThePointerIsOverItsControlOnTheScreen)
{
    using namespace std::chrono_literals;
    const auto rest = std::chrono::milliseconds(ToolTip::kDelayMilliseconds) + 100ms;
    anchor->SetToolTip(u"Options");
    // Counts tips among the direct children of the frame's root, which is where a tip is put when
    // the window has room for it.
    const auto tips = [&] {
        return std::ranges::count_if(root->GetChildren(),
                                     [](const auto& child) { return dynamic_cast<ToolTip*>(child.get()) != nullptr; });
    };
    // Goes over the child window first, so that the pointer enters the button afresh and a new
    // wait begins. A failed assertion in here leaves only the lambda, not the test.
    const auto restOnAnchor = [&] {
        hands_.MoveMouse(OnScreen({300, 150}));
        Pump();
        hands_.MoveMouse(OnScreen(anchor->GetBoundsInRoot().Center()));
        Pump();
        ASSERT_TRUE(anchor->IsHovered());
    };

    restOnAnchor();
    windows::DispatchMessagesFor(rest);
    EXPECT_EQ(tips(), 1) << "resting on it";
    ToolTip::HideAll();

    // Moved along the bar while the tip waits, the control is no longer under the pointer.
    restOnAnchor();
    // The pointer stays at (60, 22), the middle of the old bounds, while the button now starts at
    // x 120.
    anchor->SetBounds({120, 10, 60, 24});
    windows::DispatchMessagesFor(rest);
    EXPECT_EQ(tips(), 0) << "moved away";
    anchor->SetBounds({10, 10, 100, 24});

    // A window laid over it while the tip waits.
    restOnAnchor();
    // The child window now starts at client y 0 and so covers the bar, with the pointer and the
    // button where they were.
    SetWindowPos(child_, nullptr, 0, 0, 400, 300, SWP_NOZORDER);
    Pump();
    windows::DispatchMessagesFor(rest);
    EXPECT_EQ(tips(), 0) << "covered";
    ToolTip::HideAll();
}

} // namespace
} // namespace lumoui::controls
