/*
 * Checks how ScreenTargets turns the name of a node or the text of a title bar into a point on the
 * screen that a script can click. The fixture puts a window with one named node on an offscreen
 * display at scale 2, so that a mix-up of node units and pixels changes the result. Hidden targets
 * and partial titles have to give nothing.
 */
#include "host/app/driver/ScreenTargets.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Windows.h"

#include <gtest/gtest.h>

namespace {

using lumocore::utility::IntrusivePtr;
using lumocore::utility::MakeRef;
using lumoui::ui::UI_Node;
using lumoui::ui::UI_RootNode;

constexpr char16_t kClass[] = u"ScreenTargetsProbe";

/// A captioned window at twice the scale, whose tree has one node.
class ScreenTargetsTest : public testing::Test {
protected:
    ScreenTargetsTest()
    {
        WNDCLASSW windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = kClass;
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, kClass, u"Probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                                  nullptr, nullptr, nullptr);
        node_->SetNodeId("zoom-field");
        node_->SetBounds({10, 20, 100, 30});
        root_->AddChild(node_);
        // Made here and not with the members, because it needs the window created above.
        host_.emplace(window_, root_);
    }

    ~ScreenTargetsTest() override
    {
        // The reverse of the constructor: the host lets go of the window before it is destroyed,
        // and a class can be unregistered only when no window uses it.
        host_.reset();
        DestroyWindow(window_);
        UnregisterClassW(kClass, nullptr);
    }

    [[nodiscard]] POINT ClientOrigin() const
    {
        POINT origin{};
        ClientToScreen(window_, &origin);
        return origin;
    }

    display::OffscreenDisplay display_{2};
    HWND window_ = nullptr;
    IntrusivePtr<UI_RootNode> root_ = MakeRef<UI_RootNode>();
    IntrusivePtr<UI_Node> node_ = MakeRef<UI_Node>();
    std::optional<lumoui::ui::UI_WindowHost> host_;
};

TEST_F(ScreenTargetsTest, FindsTheCentreOfAVisibleNodeInPixels)
{
    const POINT origin = ClientOrigin();
    // The centre is (10 + 100 / 2, 20 + 30 / 2) = (60, 35) in the node's units, which is (120, 70)
    // in pixels at scale 2, counted from the client area's corner.
    EXPECT_EQ(ScreenTargets::FindNode("zoom-field"), (display::Point{origin.x + 120, origin.y + 70}));
    EXPECT_EQ(ScreenTargets::FindNode("elsewhere"), std::nullopt);

    node_->SetVisible(false);
    EXPECT_EQ(ScreenTargets::FindNode("zoom-field"), std::nullopt);
}

TEST_F(ScreenTargetsTest, FindsAWindowByTheTitleOnItsTitleBar)
{
    RECT bounds{};
    GetWindowRect(window_, &bounds);
    const auto found = ScreenTargets::FindText("Probe");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->x, (bounds.left + bounds.right) / 2);
    EXPECT_GE(found->y, bounds.top);
    // The client area starts below the title bar, so a point above its origin and inside the
    // window lies on the bar.
    EXPECT_LT(found->y, ClientOrigin().y);
    // Part of a title is not enough.
    EXPECT_EQ(ScreenTargets::FindText("Prob"), std::nullopt);

    ShowWindow(window_, SW_HIDE);
    EXPECT_EQ(ScreenTargets::FindText("Probe"), std::nullopt);
}

} // namespace
