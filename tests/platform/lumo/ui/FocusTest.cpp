#include "RecordingNode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumoui::ui {
namespace {

using testing::ElementsAre;

/// A dialog: a field, a group holding two check boxes, and a button; a label between them takes no focus.
class FocusTest : public testing::Test {
protected:
    FocusTest()
    {
        root->SetBounds({0, 0, 200, 200});
        for (auto* node : {field.get(), first.get(), second.get(), button.get()})
            node->SetFocusable(true);
        root->AddChild(field);
        root->AddChild(label);
        root->AddChild(group);
        group->AddChild(first);
        group->AddChild(second);
        root->AddChild(button);
    }

    std::string Focused() const
    {
        const auto* node = root->GetFocusedNode();
        return node ? node->GetNodeId() : "none";
    }

    std::vector<std::string> Tabs(int count, unsigned modifiers = kNoModifier)
    {
        std::vector<std::string> visited;
        for (int i = 0; i < count; ++i) {
            root->DispatchKeyboardEvent(KeyDown(keys::kTab, modifiers));
            visited.push_back(Focused());
        }
        return visited;
    }

    std::vector<std::string> log;
    IntrusivePtr<UI_RootNode> root = MakeRef<UI_RootNode>();
    IntrusivePtr<RecordingNode> field = MakeRef<RecordingNode>("field", log, RectF{0, 0, 100, 20});
    IntrusivePtr<RecordingNode> label = MakeRef<RecordingNode>("label", log, RectF{0, 30, 100, 20});
    IntrusivePtr<RecordingNode> group = MakeRef<RecordingNode>("group", log, RectF{0, 60, 200, 60});
    IntrusivePtr<RecordingNode> first = MakeRef<RecordingNode>("first", log, RectF{0, 0, 100, 20});
    IntrusivePtr<RecordingNode> second = MakeRef<RecordingNode>("second", log, RectF{0, 30, 100, 20});
    IntrusivePtr<RecordingNode> button = MakeRef<RecordingNode>("button", log, RectF{0, 150, 100, 20});
};

TEST_F(FocusTest, TabAndShiftTabWalkTheFocusableNodesInTreeOrderAndWrap)
{
    EXPECT_THAT(Tabs(5), ElementsAre("field", "first", "second", "button", "field"));
    EXPECT_THAT(Tabs(3, kShift), ElementsAre("button", "second", "first"));

    root->SetFocusedNode(nullptr, FocusReason::kProgram);
    EXPECT_THAT(Tabs(1, kShift), ElementsAre("button"));
}

TEST_F(FocusTest, TraversalSkipsHiddenAndDisabledNodes)
{
    group->SetVisible(false);
    EXPECT_THAT(Tabs(3), ElementsAre("field", "button", "field"));
    group->SetVisible(true);
    first->UI_SetDisabled(true);
    EXPECT_THAT(Tabs(2), ElementsAre("second", "button"));
}

TEST_F(FocusTest, KeysGoToTheFocusedNodeAndUpItsAncestors)
{
    ASSERT_TRUE(second->UI_GainKeyboardFocus(FocusReason::kProgram));
    log.clear();
    EXPECT_FALSE(root->DispatchKeyboardEvent(KeyDown('A')));
    EXPECT_THAT(log, ElementsAre("key second for second 65", "key group for second 65"));
    group->handles = true;
    EXPECT_TRUE(root->DispatchKeyboardEvent(KeyDown('A')));
    group->handles = false;
    log.clear();
    root->DispatchKeyboardEvent({.type = KeyboardEvent::Type::kText, .text = u"é"});
    EXPECT_THAT(log, ElementsAre("text second for second 233", "text group for second 233"));

    // A node that takes Tab itself keeps the focus where it is.
    log.clear();
    second->handles = true;
    root->DispatchKeyboardEvent(KeyDown(keys::kTab));
    EXPECT_EQ(Focused(), "second");
}

TEST_F(FocusTest, OnlyAFocusableVisibleEnabledNodeInTheTreeTakesTheFocus)
{
    EXPECT_FALSE(label->UI_GainKeyboardFocus(FocusReason::kProgram));
    first->UI_SetDisabled(true);
    EXPECT_FALSE(first->UI_GainKeyboardFocus(FocusReason::kProgram));
    const auto outside = MakeRef<RecordingNode>("outside", log);
    outside->SetFocusable(true);
    EXPECT_FALSE(outside->UI_GainKeyboardFocus(FocusReason::kProgram));
    EXPECT_EQ(Focused(), "none");
}

TEST_F(FocusTest, TheFocusLeavesANodeThatIsHiddenDisabledOrRemoved)
{
    for (const auto& lose : std::vector<std::function<void()>>{
             [&] { group->SetVisible(false); },
             [&] { group->UI_SetDisabled(true); },
             [&] { root->RemoveChild(*group); },
         }) {
        root->AddChild(group);
        group->SetVisible(true);
        group->UI_SetDisabled(false);
        ASSERT_TRUE(first->UI_GainKeyboardFocus(FocusReason::kProgram));
        log.clear();
        lose();
        EXPECT_EQ(Focused(), "none");
        EXPECT_THAT(log, ElementsAre("blur first"));
    }
}

TEST_F(FocusTest, APressFocusesTheNearestFocusableNodeAndHidesTheRing)
{
    Tabs(1);
    EXPECT_TRUE(root->IsFocusRingVisible());

    Click(*root, {10, 65});
    EXPECT_EQ(Focused(), "first");
    EXPECT_FALSE(root->IsFocusRingVisible());

    // A press on what takes no focus leaves it where it was.
    Click(*root, {10, 35});
    EXPECT_EQ(Focused(), "first");

    Tabs(1);
    EXPECT_TRUE(root->IsFocusRingVisible());
    EXPECT_THAT(log, testing::Contains("blur first"));
}

} // namespace
} // namespace lumoui::ui
