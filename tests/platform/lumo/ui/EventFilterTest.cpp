#include "RecordingNode.h"

#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_SubView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumoui::ui {
namespace {

using testing::ElementsAre;

/// Sees input before the nodes, as the host's event dispatcher does; stops what it is told to.
class FilterNode : public UI_SubView {
public:
    FilterNode(std::string name, std::vector<std::string>& log)
        : name_(std::move(name))
        , log_(log)
    {
    }

    bool stops = false;
    std::function<void()> onEvent;

    bool UI_DoPreMouseEvent(UI_Node& target, const MouseEvent& event) override
    {
        return Note("mouse", target, int(event.position.x));
    }
    bool UI_DoPreKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override
    {
        return Note("key", target, event.key);
    }

private:
    bool Note(const char* what, UI_Node& target, int value)
    {
        log_.push_back(name_ + " " + what + " for " + target.GetNodeId() + " " + std::to_string(value));
        if (onEvent)
            onEvent();
        return stops;
    }

    std::string name_;
    std::vector<std::string>& log_;
};

class EventFilterTest : public testing::Test {
protected:
    EventFilterTest()
    {
        root->SetBounds({0, 0, 100, 100});
        root->AddChild(button);
        button->SetFocusable(true);
        button->UI_GainKeyboardFocus(FocusReason::kProgram);
        log.clear();
    }
    ~EventFilterTest() override
    {
        for (auto* filter : {first.get(), second.get()}) {
            manager.RemoveMouseEventFilterNode(filter);
            manager.RemoveKeyboardEventFilterNode(filter, false);
        }
    }

    void Press() { root->DispatchMouseEvent(Mouse(MouseEvent::Type::kPress, {15, 15})); }

    std::vector<std::string> log;
    UI_NodeManager& manager = *UI_NodeManager::Get(true);
    IntrusivePtr<UI_RootNode> root = MakeRef<UI_RootNode>();
    IntrusivePtr<RecordingNode> button = MakeRef<RecordingNode>("button", log, RectF{10, 10, 20, 20});
    IntrusivePtr<FilterNode> first = MakeRef<FilterNode>("first", log);
    IntrusivePtr<FilterNode> second = MakeRef<FilterNode>("second", log);
};

TEST_F(EventFilterTest, TheManagerExistsOnceCreated)
{
    EXPECT_EQ(UI_NodeManager::Get(false), &manager);
}

TEST_F(EventFilterTest, FiltersSeeEventsBeforeTheNodesInWindowCoordinates)
{
    manager.AddMouseEventFilterNode(first.get());
    manager.AddKeyboardEventFilterNode(first.get(), false);

    Press();
    root->DispatchKeyboardEvent(KeyDown('K'));
    EXPECT_THAT(log, ElementsAre("first mouse for button 15", "press button (5,5)", "first key for button 75",
                                 "key button for button 75"));
}

TEST_F(EventFilterTest, AFilterThatStopsAnEventKeepsItFromTheNodes)
{
    first->stops = true;
    manager.AddMouseEventFilterNode(first.get());
    manager.AddKeyboardEventFilterNode(first.get(), false);
    manager.AddMouseEventFilterNode(second.get());

    Press();
    root->DispatchKeyboardEvent(KeyDown(keys::kTab));
    EXPECT_THAT(log, ElementsAre("first mouse for button 15", "first key for button 9"));
    EXPECT_EQ(root->GetMouseCapture(), nullptr);
}

TEST_F(EventFilterTest, AnUnregisteredFilterSeesNothingMore)
{
    manager.AddMouseEventFilterNode(first.get());
    manager.AddKeyboardEventFilterNode(first.get(), false);
    manager.RemoveMouseEventFilterNode(first.get());
    manager.RemoveKeyboardEventFilterNode(first.get(), false);

    Press();
    root->DispatchKeyboardEvent(KeyDown('K'));
    EXPECT_THAT(log, ElementsAre("press button (5,5)", "key button for button 75"));
}

TEST_F(EventFilterTest, FiltersRunInOrderOfRegistrationUnlessPutInFront)
{
    manager.AddKeyboardEventFilterNode(first.get(), false);
    manager.AddKeyboardEventFilterNode(second.get(), true);
    manager.AddKeyboardEventFilterNode(first.get(), true); // already there: stays where it is
    root->DispatchKeyboardEvent(KeyDown('K'));
    EXPECT_THAT(log, ElementsAre("second key for button 75", "first key for button 75", "key button for button 75"));
}

TEST_F(EventFilterTest, AFilterMayUnregisterAnotherOrItselfWhileBeingAsked)
{
    manager.AddMouseEventFilterNode(first.get());
    manager.AddMouseEventFilterNode(second.get());
    first->onEvent = [&] {
        manager.RemoveMouseEventFilterNode(first.get());
        manager.RemoveMouseEventFilterNode(second.get());
    };
    Press();
    Press();
    EXPECT_THAT(log, ElementsAre("first mouse for button 15", "press button (5,5)", "press button (5,5)"));
}

TEST_F(EventFilterTest, AFilterThatDiesIsForgotten)
{
    manager.AddMouseEventFilterNode(first.get());
    first = nullptr;
    Press();
    EXPECT_THAT(log, ElementsAre("press button (5,5)"));
}

} // namespace
} // namespace lumoui::ui
