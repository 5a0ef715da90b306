#include "RecordingNode.h"

#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace lumoui::ui {
namespace {

/// A window of 200 by 100 with a panel, a button on the panel, and an overlay that overlaps both.
class NodeTreeTest : public testing::Test {
protected:
    NodeTreeTest()
    {
        root->SetBounds({0, 0, 200, 100});
        root->AddChild(panel);
        panel->AddChild(button);
        root->AddChild(overlay);
    }

    std::vector<std::string> log;
    IntrusivePtr<UI_RootNode> root = MakeRef<UI_RootNode>();
    IntrusivePtr<RecordingNode> panel = MakeRef<RecordingNode>("panel", log, RectF{10, 10, 100, 80});
    IntrusivePtr<RecordingNode> button = MakeRef<RecordingNode>("button", log, RectF{20, 20, 40, 20});
    IntrusivePtr<RecordingNode> overlay = MakeRef<RecordingNode>("overlay", log, RectF{90, 0, 50, 50});
};

TEST_F(NodeTreeTest, HitTestingFindsTheDeepestFrontmostVisibleNode)
{
    struct Case {
        PointF at;
        const char* hit;
    };
    const Case cases[] = {
        {{35, 35}, "button"},   // inside the button, in window coordinates
        {{29, 29}, "panel"},    // the button's origin is at (30, 30)
        {{30, 30}, "button"},   // left and top edges belong to a node
        {{70, 50}, "panel"},    // right and bottom edges do not
        {{100, 20}, "overlay"}, // the later child is in front
        {{150, 80}, ""},        // the root itself
    };
    for (const auto& [at, hit] : cases) {
        SCOPED_TRACE(hit);
        const auto* found = root->HitTest(at);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetNodeId(), hit);
    }
    EXPECT_EQ(root->HitTest({250, 50}), nullptr);

    overlay->SetVisible(false);
    EXPECT_EQ(root->HitTest({100, 20})->GetNodeId(), "panel");
}

TEST_F(NodeTreeTest, CoordinatesConvertThroughEveryAncestor)
{
    EXPECT_EQ(button->ConvertToRoot({1, 2}), (PointF{31, 32}));
    EXPECT_EQ(button->ConvertFromRoot({31, 32}), (PointF{1, 2}));
    EXPECT_EQ(button->GetBoundsInRoot(), (RectF{30, 30, 40, 20}));
    EXPECT_EQ(button->GetRootNode(), root.get());
}

TEST_F(NodeTreeTest, AddingANodeThatHasAParentMovesIt)
{
    overlay->AddChild(button);
    EXPECT_EQ(button->GetParent(), overlay.get());
    EXPECT_TRUE(panel->GetChildren().empty());
    EXPECT_EQ(root->FindNode("button"), button.get());
}

TEST_F(NodeTreeTest, RestackingAChildMovesItToTheFrontAndKeepsItsFocus)
{
    panel->SetFocusable(true);
    ASSERT_TRUE(panel->UI_GainKeyboardFocus(FocusReason::kProgram));
    root->AddChild(panel);
    EXPECT_EQ(root->HitTest({100, 20})->GetNodeId(), "panel");
    EXPECT_EQ(root->GetChildren().size(), 2U);
    EXPECT_EQ(root->GetFocusedNode(), panel.get());

    root->InsertChild(0, panel);
    EXPECT_EQ(root->HitTest({100, 20})->GetNodeId(), "overlay");
}

TEST_F(NodeTreeTest, ARemovedChildLivesOnWhileHeldAndKnowsNoRoot)
{
    panel->RemoveChild(*button);
    EXPECT_EQ(button->GetParent(), nullptr);
    EXPECT_EQ(button->GetRootNode(), nullptr);
    EXPECT_EQ(root->FindNode("button"), nullptr);

    // A parent that dies leaves its children without one.
    IntrusivePtr<RecordingNode> orphan = MakeRef<RecordingNode>("orphan", log);
    {
        const auto parent = MakeRef<UI_Node>();
        parent->AddChild(orphan);
    }
    EXPECT_EQ(orphan->GetParent(), nullptr);
}

TEST_F(NodeTreeTest, ANodeCannotHoldItsAncestor)
{
    const ExpectedAssertions expected{"cannot hold itself"};
    button->AddChild(panel);
    EXPECT_EQ(button->GetParent(), panel.get());
    EXPECT_TRUE(button->GetChildren().empty());
}

TEST_F(NodeTreeTest, DisablingAndHidingReachEveryNodeBelow)
{
    panel->UI_SetDisabled(true);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_FALSE(button->IsEnabledInTree());
    panel->UI_SetDisabled(false);
    EXPECT_TRUE(button->IsEnabledInTree());

    panel->SetVisible(false);
    EXPECT_FALSE(button->IsVisibleInTree());
    EXPECT_EQ(root->HitTest({35, 35}), root.get());
}

} // namespace
} // namespace lumoui::ui
