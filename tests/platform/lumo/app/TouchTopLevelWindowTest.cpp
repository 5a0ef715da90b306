/*
 * Lays out touch bars, a container with a gripper and a palette in a 1000 by 700 window and checks
 * their exact bounds and visibility. Each container is filled with one view whose size sets how
 * much room it asks for; the window then places the bars by their placement numbers, and again
 * when it is resized. The last test takes a content view alone and checks when it tells of a new
 * size.
 */
#include "platform/lumo/app/TouchTopLevelWindow.h"
#include "platform/lumo/app/Workspace.h"

#include <gtest/gtest.h>

namespace {

using lumocore::MakeRef;
using lumoui::RectF;
using lumoworkspace::sharedui::UI_TouchContainerInterface;
using lumoworkspace::workspace::TouchTopLevelWindow;

// Makes no main window, since the fixture builds its own and needs a workspace only to construct
// it with.
class EmptyWorkspace final : public nalu::workspace::Workspace {
public:
    void CreateMainWindow() override { }
};

// Sets just the placement and the name; the other fields keep their defaults until a test changes
// them.
UI_TouchContainerInterface::CreationParams Params(std::int32_t placement, std::u16string name)
{
    UI_TouchContainerInterface::CreationParams params;
    params.placement = placement;
    params.name = std::move(name);
    return params;
}

/// A container that shows one view of that size.
void Fill(UI_TouchContainerInterface& container, float width, float height)
{
    const auto view = MakeRef<lumoui::ui::UI_Node>();
    view->SetBounds({0, 0, width, height});
    container.GetContentView()->AddChild(view);
}

class TouchWindowTest : public testing::Test {
protected:
    TouchWindowTest() { window_->SetBounds({0, 0, 1000, 700}); }

    // Must stand before `window_`, which is built from it and destroyed first.
    lumocore::IntrusivePtr<EmptyWorkspace> workspace_ = MakeRef<EmptyWorkspace>();
    lumocore::IntrusivePtr<TouchTopLevelWindow> window_ =
        MakeRef<TouchTopLevelWindow>(*workspace_, lumoworkspace::workspace::TopLevelWindowArgs{}, true, 0u);
};

TEST_F(TouchWindowTest, TheBarsSurroundTheDocumentByTheirPlacements)
{
    // The view's size counts only across the bar: the top bar asks for 300 by 48 and gets 1000 by
    // 48. Between top and bottom, 700 - 48 - 30 = 622 remain in height; placement 4 gets what the
    // sides leave, 1000 - 60 - 50 = 890, whatever its own size.
    struct Case {
        std::int32_t placement;
        float width;
        float height;
        RectF expected;
    };
    // The top bar spans the width, the bottom bar the rest below; tools and controls take their widths between them.
    const Case cases[] = {
        {0, 300, 48, {0, 0, 1000, 48}},   {1, 60, 200, {0, 48, 60, 622}},  {2, 400, 30, {0, 670, 1000, 30}},
        {3, 50, 300, {950, 48, 50, 622}}, {4, 10, 10, {60, 48, 890, 622}},
    };
    // Holds the containers, so the one removed from the window can still be asked for its parent.
    std::vector<TouchTopLevelWindow::TouchContainerPtr> made;
    for (const Case& c : cases) {
        auto container = window_->CreateTouchContainer(Params(c.placement, u"bar"));
        Fill(*container, c.width, c.height);
        made.push_back(container);
    }
    window_->ShowAllTouchContainers(true, true, true);
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(cases[i].placement);
        EXPECT_EQ(made[i]->GetBounds(), cases[i].expected);
        EXPECT_TRUE(made[i]->IsVisible());
    }

    // Hidden, a bar takes no room; a resized window lays them out again.
    window_->RemoveTouchContainer(made[1]);
    window_->SetBounds({0, 0, 800, 600});
    // Without the left bar the middle starts at 0 and is 800 - 50 = 750 wide; its height is 600 -
    // 48 - 30 = 522.
    EXPECT_EQ(made[4]->GetBounds(), (RectF{0, 48, 750, 522}));
    EXPECT_EQ(made[1]->GetParent(), nullptr);
}

TEST_F(TouchWindowTest, AGripperAndAnEdgeTakeTheirRoomFromTheContent)
{
    auto params = Params(0, u"top");
    params.flags = UI_TouchContainerInterface::kFlagGround | UI_TouchContainerInterface::kFlagEdge;
    params.metric = 1;
    const TouchTopLevelWindow::TouchContainerPtr gripper = MakeRef<TY_UI_TouchContainerWithGripper>(params);
    Fill(*gripper, 200, 40);
    window_->AddTouchContainer(gripper);
    window_->ShowAllTouchContainers(true, false, true);
    // The view's height of 40 plus the edge of 1 makes 41. The content below keeps its 40 and
    // gives up width to the gripper.
    EXPECT_EQ(gripper->GetBounds(), (RectF{0, 0, 1000, 41}));
    EXPECT_EQ(gripper->GetContentView()->GetBounds(),
              (RectF{TY_UI_TouchContainerWithGripper::kGripperSize, 0,
                     1000 - TY_UI_TouchContainerWithGripper::kGripperSize, 40}));
}

TEST_F(TouchWindowTest, APaletteFloatsBesideItsPositionInsideTheWindowAndTellsWhenItShows)
{
    TY_UI_TouchPalette::TouchPaletteCreationParam params;
    params.placement = 3; // a palette's kind, not the control bar's place
    // The larger measure wins in each direction: 190 over the view's 100 in width, and the view's
    // 120 over 50 in height.
    params.extent = {190, 50};
    const auto palette = MakeRef<TY_UI_TouchPalette>(params);
    Fill(*palette, 100, 120);
    std::vector<bool> told;
    palette->SetVisibilityCallback([&told](bool visible) { told.push_back(visible); });
    window_->AddTouchContainer(palette);
    window_->ShowAllTouchContainers(true, true, true);
    EXPECT_FALSE(palette->IsVisible()) << "A palette opens on its own";

    palette->SetPosition({900, 300}, true);
    // With no anchor given, the position set above places the palette: its right edge at 900, its
    // middle at 300.
    palette->ShowAnchored(nullptr, true);
    const float width = 190 + TY_UI_TouchPalette::kArrowSize;
    const float height = 120 + TY_UI_TouchPalette::kTitleHeight;
    EXPECT_EQ(palette->GetBounds(), (RectF{900 - width, 300 - height / 2, width, height}));

    // Near the top, it is kept inside the window.
    palette->SetPosition({100, 10}, true);
    // A width of at least 190 would start left of 0 from position 100, and half the height reaches
    // above 0 from 10, so both are held at 0.
    EXPECT_EQ(palette->GetBounds().x, 0);
    EXPECT_EQ(palette->GetBounds().y, 0);

    window_->ShowAllTouchContainers(true, false, false);
    EXPECT_FALSE(palette->IsVisible());
    // One call for opening and one for hiding; moving the open palette told nothing.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST(TouchContentView, ADroppedSizeFunctionIsNoLongerCalled)
{
    const auto content = MakeRef<lumoworkspace::sharedui::TouchContentView>();
    int calls = 0;
    // The test keeps the only lasting reference. The view does not keep the function alive, so
    // whoever installs one must hold it for as long as it is to be called.
    auto function =
        std::make_shared<lumoworkspace::sharedui::TouchContentView::SizeChangedFunction>([&calls] { ++calls; });
    content->UI_InstallSizeChangedNotifyFunction(function);
    content->SetBounds({0, 0, 100, 100});
    content->SetBounds({0, 0, 100, 100});
    EXPECT_EQ(calls, 1) << "Only a change of size tells";
    function.reset();
    // This does change the size, so the count would rise to 2 if the function were still there.
    content->SetBounds({0, 0, 200, 100});
    EXPECT_EQ(calls, 1);
}

} // namespace
