#include "RecordingNode.h"

#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumoui::ui {
namespace {

using testing::ElementsAre;
using Type = MouseEvent::Type;

/// Two buttons side by side on a panel, in a window of 200 by 100.
class MouseRoutingTest : public testing::Test {
protected:
    MouseRoutingTest()
    {
        root->SetBounds({0, 0, 200, 100});
        root->AddChild(panel);
        panel->AddChild(left);
        panel->AddChild(right);
    }

    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    IntrusivePtr<UI_RootNode> root = MakeRef<UI_RootNode>();
    IntrusivePtr<RecordingNode> panel = MakeRef<RecordingNode>("panel", log, RectF{10, 10, 180, 80});
    IntrusivePtr<RecordingNode> left = MakeRef<RecordingNode>("left", log, RectF{10, 10, 50, 20});
    IntrusivePtr<RecordingNode> right = MakeRef<RecordingNode>("right", log, RectF{100, 10, 50, 20});
};

TEST_F(MouseRoutingTest, AnEventBubblesUpInEachNodesOwnCoordinatesUntilHandled)
{
    root->DispatchMouseEvent(Mouse(Type::kPress, {25, 25}));
    EXPECT_THAT(Take(), ElementsAre("press left (5,5)", "press panel for left (15,15)"));

    panel->handles = true;
    root->DispatchMouseEvent(Mouse(Type::kRelease, {25, 25}));
    // The end of the press's capture finds the nodes under the mouse.
    EXPECT_THAT(Take(),
                ElementsAre("release left (5,5)", "release panel for left (15,15)", "enter panel", "enter left"));

    left->handles = true;
    root->DispatchMouseEvent({.type = Type::kWheel, .position = {25, 25}, .wheelY = 1});
    EXPECT_THAT(Take(), ElementsAre("wheel left (5,5)"));
}

TEST_F(MouseRoutingTest, EnterAndLeaveFollowTheMouseFromNodeToNode)
{
    root->DispatchMouseEvent(Mouse(Type::kMove, {25, 25}));
    EXPECT_THAT(Take(), ElementsAre("enter panel", "enter left", "move left (5,5)", "move panel for left (15,15)"));
    EXPECT_TRUE(left->IsHovered());
    EXPECT_TRUE(panel->IsHovered());

    left->handles = true;
    root->DispatchMouseEvent(Mouse(Type::kMove, {115, 25}));
    EXPECT_THAT(Take(), ElementsAre("leave left", "enter right", "move right (5,5)", "move panel for right (105,15)"));

    root->DispatchMouseEvent(Mouse(Type::kMove, {5, 5}));
    EXPECT_THAT(Take(), ElementsAre("leave right", "leave panel"));
    EXPECT_EQ(root->GetHoveredNode(), nullptr);

    root->DispatchMouseEvent(Mouse(Type::kMove, {25, 25}));
    Take();
    root->MouseLeftWindow();
    EXPECT_THAT(Take(), ElementsAre("leave left", "leave panel"));
    EXPECT_FALSE(panel->IsHovered());
}

TEST_F(MouseRoutingTest, APressCapturesTheMouseUntilTheLastButtonIsUp)
{
    left->handles = true;
    right->handles = true;
    root->DispatchMouseEvent(Mouse(Type::kMove, {25, 25}));
    root->DispatchMouseEvent(Mouse(Type::kPress, {25, 25}));
    Take();

    // Dragged over the other button, the pressed one keeps the mouse, and no one is entered or left.
    root->DispatchMouseEvent(Mouse(Type::kMove, {115, 25}));
    root->DispatchMouseEvent(Mouse(Type::kPress, {115, 25}, MouseButton::kRight));
    root->DispatchMouseEvent(Mouse(Type::kRelease, {115, 25}, MouseButton::kRight));
    EXPECT_THAT(Take(), ElementsAre("move left (95,5)", "press left (95,5)", "release left (95,5)"));
    EXPECT_EQ(root->GetMouseCapture(), left.get());

    root->DispatchMouseEvent(Mouse(Type::kRelease, {115, 25}));
    EXPECT_THAT(Take(), ElementsAre("release left (95,5)", "leave left", "enter right"));
    EXPECT_EQ(root->GetMouseCapture(), nullptr);
}

TEST_F(MouseRoutingTest, ANodeMayHoldTheCaptureBeyondTheRelease)
{
    left->handles = true;
    root->DispatchMouseEvent(Mouse(Type::kPress, {25, 25}));
    root->SetMouseCapture(left.get());
    root->DispatchMouseEvent(Mouse(Type::kRelease, {25, 25}));
    Take();

    root->DispatchMouseEvent(Mouse(Type::kMove, {115, 25}));
    EXPECT_THAT(Take(), ElementsAre("move left (95,5)"));

    root->SetMouseCapture(right.get());
    EXPECT_THAT(Take(), ElementsAre("lost left"));
    root->ReleaseMouseCapture();
    EXPECT_THAT(Take(), ElementsAre("enter panel", "enter right"));
}

TEST_F(MouseRoutingTest, RemovingTheCapturingNodeEndsTheCaptureAndItsHover)
{
    root->DispatchMouseEvent(Mouse(Type::kMove, {25, 25}));
    root->DispatchMouseEvent(Mouse(Type::kPress, {25, 25}));
    Take();

    const IntrusivePtr<RecordingNode> held = left;
    panel->RemoveChild(*left);
    EXPECT_THAT(Take(), ElementsAre("lost left", "leave left"));
    EXPECT_EQ(root->GetMouseCapture(), nullptr);

    root->DispatchMouseEvent(Mouse(Type::kRelease, {25, 25}));
    EXPECT_THAT(Take(), ElementsAre("release panel (15,15)"));
}

TEST_F(MouseRoutingTest, AWindowThatLosesTheMouseHoldsNoButtonAndNoCapture)
{
    root->DispatchMouseEvent(Mouse(Type::kPress, {25, 25}));
    Take();
    root->CancelMouse();
    EXPECT_THAT(Take(), ElementsAre("lost left"));

    // The release went elsewhere: the next press is a new one, with a capture of its own.
    root->DispatchMouseEvent(Mouse(Type::kPress, {115, 25}));
    EXPECT_EQ(root->GetMouseCapture(), right.get());
}

TEST_F(MouseRoutingTest, ADoubleClickIsOfferedBeforeItsPress)
{
    MouseEvent second = Mouse(Type::kPress, {25, 25});
    second.clickCount = 2;
    EXPECT_TRUE(second.IsLeftButtonDoubleClick());

    root->DispatchMouseEvent(second);
    EXPECT_THAT(Take(), ElementsAre("double left (5,5)", "double panel for left (15,15)", "press left (5,5)",
                                    "press panel for left (15,15)"));
    root->DispatchMouseEvent(Mouse(Type::kRelease, {25, 25}));
    Take();

    panel->handles = true;
    root->DispatchMouseEvent(second);
    EXPECT_THAT(Take(), ElementsAre("double left (5,5)", "double panel for left (15,15)"));
}

TEST_F(MouseRoutingTest, ADisabledNodeTakesNoPressNorPassesItOn)
{
    left->UI_SetDisabled(true);
    Click(*root, {25, 25});
    EXPECT_THAT(Take(), ElementsAre());
    EXPECT_EQ(root->GetMouseCapture(), nullptr);

    Click(*root, {115, 25});
    EXPECT_THAT(Take(), ElementsAre("press right (5,5)", "press panel for right (105,15)", "release right (5,5)",
                                    "release panel for right (105,15)", "enter panel", "enter right"));
}

TEST_F(MouseRoutingTest, AMouseHandlerIsOfferedTheEventBeforeItsNode)
{
    bool taken = true;
    left->UI_SetMouseHandler([&](UI_Node& target, const MouseEvent& event) {
        log.push_back("handler of " + target.GetNodeId() + " (" + std::to_string(int(event.position.x)) + ","
                      + std::to_string(int(event.position.y)) + ")");
        return taken;
    });
    root->DispatchMouseEvent(Mouse(Type::kPress, {25, 25}));
    EXPECT_THAT(Take(), ElementsAre("handler of left (5,5)")) << "the press went no further";

    // Declining passes the event on to the node and up the tree, as if there were no handler.
    taken = false;
    root->DispatchMouseEvent(Mouse(Type::kRelease, {25, 25}));
    EXPECT_THAT(Take(), ElementsAre("handler of left (5,5)", "release left (5,5)", "release panel for left (15,15)",
                                    "enter panel", "enter left"));
}

TEST_F(MouseRoutingTest, ACustomDrawingReplacesTheNodesOwnUnlessItDeclines)
{
    const auto image = scrivet::RasterImage::Create(200, 100);
    Scrivet context(*image);
    int custom = 0;
    bool replaces = true;
    left->UI_SetCustomDrawFunction(std::make_shared<UI_Node::CustomDrawFunction>([&](const UI_Node&, Scrivet&) {
        ++custom;
        return replaces;
    }));
    root->Paint(context, root->GetLocalBounds());
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(left->draws, 0);
    EXPECT_EQ(right->draws, 1);

    replaces = false;
    root->Paint(context, root->GetLocalBounds());
    EXPECT_EQ(custom, 2);
    EXPECT_EQ(left->draws, 1);
}

} // namespace
} // namespace lumoui::ui
