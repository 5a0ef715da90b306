/*
 * Drives a UI_WindowHost through an offscreen display: injected input goes through the window's
 * messages to a tree of swatches, and the results are read from their shared log, the root's state
 * and screenshot pixels. Input and repaints take effect when the messages are pumped, so the tests
 * call Pump between an action and its check. Coordinates are given in layout units and converted
 * to screen pixels, which lets the same expectations hold at each scale.
 */
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/PumpMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumoui::ui {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;

/// Red at rest, green under the mouse; notes what reaches it.
class Swatch : public UI_Node {
public:
    Swatch(std::string name, std::vector<std::string>& log, RectF bounds)
        : name_(std::move(name))
        , log_(log)
    {
        SetBounds(bounds);
        SetFocusable(true);
    }

    int draws = 0;

    bool UI_DoMouseDown(UI_Node&, const MouseEvent& event) override { return Note("press", event); }
    bool UI_DoMouseUp(UI_Node&, const MouseEvent& event) override { return Note("release", event); }
    bool UI_DoMouseDoubleClick(UI_Node&, const MouseEvent& event) override { return Note("double", event); }
    bool UI_DoMouseWheel(UI_Node&, const MouseEvent& event) override
    {
        // wheelY is cut to a whole number, so a fraction of a notch would be logged as 0.
        log_.push_back("wheel " + name_ + " " + std::to_string(int(event.wheelY)));
        return true;
    }
    // The colour depends on IsHovered at drawing time, so entering and leaving only have to ask
    // for a repaint.
    void UI_DoMouseEnter(const MouseEvent&) override { Invalidate(); }
    void UI_DoMouseLeave() override { Invalidate(); }
    bool UI_DoKeyboardEvent(UI_Node&, const KeyboardEvent& event) override
    {
        if (event.type == KeyboardEvent::Type::kText)
            log_.push_back("text " + name_ + " " + std::string(event.text.begin(), event.text.end()));
        // Only text counts as handled. Key events are refused, which leaves Tab free to move the
        // focus and lets other keys go on to the window's procedure.
        return event.type == KeyboardEvent::Type::kText;
    }

protected:
    void UI_DrawContent(Scrivet& context) override
    {
        ++draws;
        context.FillRect(GetLocalBounds(), IsHovered() ? ColorRGBA{0, 1, 0} : ColorRGBA{1, 0, 0});
    }

private:
    bool Note(const char* what, const MouseEvent& event)
    {
        log_.push_back(std::string(what) + " " + name_ + " (" + std::to_string(int(event.position.x)) + ","
                       + std::to_string(int(event.position.y)) + ")");
        return true;
    }

    std::string name_;
    std::vector<std::string>& log_;
};

/// The messages that reach the window's own procedure.
std::vector<UINT> passedOn;

// Notes just the two keyboard messages the tests ask about; the rest would make the list depend on
// unrelated window traffic.
LRESULT RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_CHAR)
        passedOn.push_back(message);
    return DefWindowProcW(window, message, wParam, lParam);
}

/// A window of 200 by 100 on an offscreen screen, with two swatches and a blue strip.
class WindowHostTest : public testing::TestWithParam<double> {
protected:
    // The tree is filled before the host binds it to the window, and the closing Pump lets the
    // first paint happen, so that tests start from a drawn window.
    WindowHostTest()
        : display_(GetParam())
    {
        WNDCLASSW windowClass{.style = CS_DBLCLKS, .lpfnWndProc = RecordingProcedure, .lpszClassName = kClass};
        RegisterClassW(&windowClass);
        // The window is sized in pixels, 400 by 200 at scale 2, so that the layout stays 200 by
        // 100. The cast drops fractions, so the scales under test have to be whole numbers.
        const int scale = int(GetParam());
        window_ = CreateWindowExW(0, kClass, u"Nodes", WS_OVERLAPPED, 100, 100, 200 * scale, 100 * scale, nullptr,
                                  nullptr, nullptr, nullptr);
        root->AddChild(first);
        root->AddChild(second);
        root->AddChild(strip);
        host_ = std::make_unique<UI_WindowHost>(window_, root);
        ShowWindow(window_, SW_SHOW);
        Pump();
    }
    ~WindowHostTest() override
    {
        // The host goes first, while the window it is bound to still exists. One test has already
        // destroyed both; reset then does nothing and DestroyWindow merely fails.
        host_.reset();
        DestroyWindow(window_);
        UnregisterClassW(kClass, nullptr);
    }

    void Pump() { PumpMessages(display_); }

    /// A point of the layout on the screen.
    display::Point OnScreen(PointF layout) const
    {
        // At scale 2 the layout point (20, 15) becomes the client pixel (40, 30), to which the
        // window's place on the screen is added.
        const float scale = root->GetScale();
        POINT point{LONG(layout.x * scale), LONG(layout.y * scale)};
        ClientToScreen(window_, &point);
        return {point.x, point.y};
    }

    // Takes a new screenshot on every call, so it shows what has been painted up to now; pump
    // first.
    std::uint32_t PixelAt(PointF layout) const { return display_.Screenshot().PixelAt(OnScreen(layout)); }

    static constexpr char16_t kClass[] = u"WindowHostTest";
    // Members are built in this order: the display before the injector that refers to it, and the
    // log before the swatches that keep a reference to it.
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND window_ = nullptr;
    std::vector<std::string> log;
    IntrusivePtr<UI_RootNode> root = MakeRef<UI_RootNode>();
    IntrusivePtr<Swatch> first = MakeRef<Swatch>("first", log, RectF{10, 10, 40, 20});
    IntrusivePtr<Swatch> second = MakeRef<Swatch>("second", log, RectF{60, 10, 40, 20});
    IntrusivePtr<Swatch> strip = MakeRef<Swatch>("strip", log, RectF{0, 80, 200, 20});
    std::unique_ptr<UI_WindowHost> host_;
};

TEST_P(WindowHostTest, TheTreeTakesTheWindowsSizeAndScale)
{
    EXPECT_EQ(root->GetScale(), float(GetParam()));
    EXPECT_EQ(root->GetBounds(), (RectF{0, 0, 200, 100}));

    const int scale = int(GetParam());
    // The size is given in pixels and the expected bounds in layout units: 600 by 300 at scale 2
    // is still 300 by 150.
    SetWindowPos(window_, nullptr, 0, 0, 300 * scale, 150 * scale, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    EXPECT_EQ(root->GetBounds(), (RectF{0, 0, 300, 150}));
}

TEST_P(WindowHostTest, TheWindowShowsTheNodesPixels)
{
    EXPECT_EQ(PixelAt({15, 15}), kRed);
    EXPECT_EQ(PixelAt({65, 25}), kRed);
    // The expected colour is drawn into a single pixel by the same Scrivet code, so both sides get
    // the same conversion from theme colour to pixel value.
    const auto background = scrivet::RasterImage::Create(1, 1);
    Scrivet(*background).FillRect({0, 0, 1, 1}, theme::CurrentTheme().Color(theme::ColorRole::kBackground));
    // x = 55 lies in the gap between the first swatch, which ends at 50, and the second, which
    // starts at 60.
    EXPECT_EQ(PixelAt({55, 15}), background->GetPixel(0, 0));
}

TEST_P(WindowHostTest, ASwitchOfThemeRepaintsTheWindow)
{
    const auto backgroundOf = [](theme::ThemeKind kind) {
        const auto pixel = scrivet::RasterImage::Create(1, 1);
        Scrivet(*pixel).FillRect({0, 0, 1, 1}, theme::Theme::Of(kind).Color(theme::ColorRole::kBackground));
        return pixel->GetPixel(0, 0);
    };
    theme::ThemeManager::Get().SetTheme(theme::ThemeKind::kLight);
    Pump();
    EXPECT_EQ(PixelAt({55, 15}), backgroundOf(theme::ThemeKind::kLight));
    theme::ThemeManager::Get().SetTheme(theme::ThemeKind::kDark);
    Pump();
    EXPECT_EQ(PixelAt({55, 15}), backgroundOf(theme::ThemeKind::kDark));
}

TEST_P(WindowHostTest, AClickReachesTheNodeUnderIt)
{
    hands_.Click(OnScreen({20, 15}));
    Pump();
    // Positions arrive relative to the node: (20, 15) less the swatch's corner (10, 10) is (10,
    // 5).
    EXPECT_THAT(log, ElementsAre("press first (10,5)", "release first (10,5)"));
    EXPECT_EQ(root->GetFocusedNode(), first.get());
}

TEST_P(WindowHostTest, ASecondClickOnTheSpotIsADoubleClick)
{
    hands_.Click(OnScreen({20, 15}));
    // The clock isn't moved between the clicks, and the window class has CS_DBLCLKS; without that
    // style Windows would report a second plain press.
    hands_.Click(OnScreen({20, 15}));
    Pump();
    EXPECT_THAT(
        log, ElementsAre("press first (10,5)", "release first (10,5)", "double first (10,5)", "release first (10,5)"));
}

TEST_P(WindowHostTest, HoverRepaintsTheNodeUnderTheMouseAlone)
{
    // The counts are taken after the fixture's first paint, so any later increase would mean that
    // the hover repainted a node it didn't concern.
    const int firstDraws = first->draws;
    const int stripDraws = strip->draws;
    hands_.MoveMouse(OnScreen({70, 20}));
    Pump();
    EXPECT_EQ(PixelAt({70, 20}), kGreen);
    EXPECT_EQ(first->draws, firstDraws);
    EXPECT_EQ(strip->draws, stripDraws);

    // (5, 50) is inside the window but on none of the swatches.
    hands_.MoveMouse(OnScreen({5, 50}));
    Pump();
    EXPECT_EQ(PixelAt({70, 20}), kRed);

    // Out of the window altogether.
    hands_.MoveMouse(OnScreen({20, 20}));
    Pump();
    EXPECT_EQ(PixelAt({20, 20}), kGreen);
    hands_.MoveMouse(OnScreen({20, -50}));
    Pump();
    EXPECT_EQ(PixelAt({20, 20}), kRed);
    EXPECT_EQ(root->GetHoveredNode(), nullptr);
}

/// Takes every press, as the host's event dispatcher may.
class PressFilter : public UI_Node {
public:
    explicit PressFilter(std::vector<std::string>& log)
        : log_(log)
    {
    }

    bool UI_DoPreMouseEvent(UI_Node& target, const MouseEvent& event) override
    {
        // Releases and moves pass through, which is why the node below still logs a release for a
        // press it never saw.
        if (event.type != MouseEvent::Type::kPress)
            return false;
        log_.push_back("filter for " + std::string(&target == filtered ? "first" : "another"));
        return true;
    }

    // Only compared with the target's address and never dereferenced; it decides between "first"
    // and "another" in the log.
    UI_Node* filtered = nullptr;

private:
    std::vector<std::string>& log_;
};

TEST_P(WindowHostTest, AFilterTakesAClickBeforeTheNodeUntilItIsUnregistered)
{
    auto& manager = *UI_NodeManager::Get(false);
    const auto filter = MakeRef<PressFilter>(log);
    filter->filtered = first.get();
    manager.AddMouseEventFilterNode(filter.get());
    hands_.Click(OnScreen({20, 15}));
    Pump();
    EXPECT_THAT(log, ElementsAre("filter for first", "release first (10,5)"));

    log.clear();
    manager.RemoveMouseEventFilterNode(filter.get());
    display::Clock::Advance(std::chrono::seconds(1)); // not a double click
    hands_.Click(OnScreen({20, 15}));
    Pump();
    EXPECT_THAT(log, ElementsAre("press first (10,5)", "release first (10,5)"));
}

TEST_P(WindowHostTest, KeysAndTextReachTheFocusedNode)
{
    hands_.Click(OnScreen({70, 15}));
    Pump();
    // Drops the lines of the click, which served only to give the second swatch the focus.
    log.clear();
    hands_.Type(u"hi");
    hands_.PressKey(display::Key::Tab);
    hands_.ReleaseKey(display::Key::Tab);
    Pump();
    EXPECT_THAT(log, ElementsAre("text second h", "text second i"));
    // Tab moves on in the order the swatches were added, from second to strip, and Shift+Tab below
    // goes back.
    EXPECT_EQ(root->GetFocusedNode(), strip.get());
    EXPECT_TRUE(root->IsFocusRingVisible());

    hands_.PressChord({display::Key::Shift, display::Key::Tab});
    Pump();
    EXPECT_EQ(root->GetFocusedNode(), second.get());
}

TEST_P(WindowHostTest, KeysThatNoNodeTakesGoOnToTheWindowsOwnProcedure)
{
    hands_.Click(OnScreen({70, 15}));
    Pump();
    // The list is a global that outlives each test, so it is emptied before the keys that count.
    passedOn.clear();
    hands_.PressKey(display::Key{'A'});
    hands_.ReleaseKey(display::Key{'A'});
    Pump();
    EXPECT_THAT(log, testing::Contains("text second a"));
    // The swatch takes the text "a", so WM_CHAR stops there, while the key press it refused
    // reaches the procedure.
    EXPECT_THAT(passedOn, ElementsAre(WM_KEYDOWN));
}

TEST_P(WindowHostTest, AWindowThatTakesTheMouseAwayEndsThePress)
{
    hands_.MoveMouse(OnScreen({20, 15}));
    hands_.PressButton();
    Pump();
    ASSERT_EQ(root->GetMouseCapture(), first.get());

    const HWND other =
        CreateWindowExW(0, kClass, u"Other", WS_OVERLAPPED, 400, 400, 50, 50, nullptr, nullptr, nullptr, nullptr);
    // Capture moves to the other window while the button is still down; the root has to forget the
    // pressed node, as the release may never come to it.
    SetCapture(other);
    Pump();
    EXPECT_EQ(root->GetMouseCapture(), nullptr);
    ReleaseCapture();
    // This window shares the fixture's class and has to be gone before the destructor unregisters
    // it.
    DestroyWindow(other);
    hands_.ReleaseButton();
    Pump();
}

TEST_P(WindowHostTest, TheWheelGoesToTheNodeUnderTheMouse)
{
    hands_.MoveMouse(OnScreen({20, 90}));
    hands_.TurnWheel(-2);
    Pump();
    EXPECT_THAT(log, ElementsAre("wheel strip -2"));
}

TEST_P(WindowHostTest, ADestroyedWindowLeavesTheHostUnbound)
{
    // The window goes before its host here, the reverse of the fixture's order. The host must
    // notice, and both a repaint request and its own end must work without a window.
    DestroyWindow(window_);
    EXPECT_EQ(host_->GetWindow(), nullptr);
    first->Invalidate(); // no window to tell
    host_.reset();
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowHostTest, testing::Values(1.0, 2.0));

} // namespace
} // namespace lumoui::ui
