/*
 * Runs the tool manager through a spring-loaded switch, in which the frame tool is saved as the
 * one to return to and the hand tool is active, and checks which tool is left and whether the
 * switch still runs. Events go in through the application's dispatcher, and time comes from a
 * variable that the tests advance. Saving the tool must come before activating the temporary one,
 * because the save reads whichever tool is active.
 */
#include "hostlib/events/CEventDispatcher.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/application/IHostApplication.h"
#include "platform/windows/input/Input.h"
#include "plugin/tools/manager/ToolManager.h"
#include "tests/plugin/tools/manager/ToolManagerFixture.h"

#include <gmock/gmock.h>

namespace tool_tests {
namespace {

// The application's dispatcher, which shows the watchers the events that the tests dispatch.
const AddIn kDispatcher{kApplicationBoss, {Implementation<CEventDispatcher>()}};

// The clock in milliseconds. The tick source lambda captures nothing, so what it reads has to live
// at namespace scope.
std::uint32_t gNow = 0;

/// The frame tool is active and a key has switched to the hand tool for the moment.
class SpringLoadedToolTest : public ToolManagerTest {
protected:
    SpringLoadedToolTest()
    {
        gNow = 5000;
        // Installed before the switch begins, so that its start is measured on the test clock.
        ToolManager::SetTickSource([] { return gNow; });
        Add(kSelect, 10);
        Add(kFrame, 20);
        Add(kHand, 30);
        tools_->Setup();
        Switch(kFrame);
        tools_->SetSpringLoadedTool(tools_->QueryActiveTool(kLayoutType));
        Switch(kHand);
    }
    ~SpringLoadedToolTest() override
    {
        // Both hooks are static and would outlast this fixture.
        ToolManager::SetTickSource(nullptr);
        ToolManager::SetDragTest(nullptr);
    }

    void Switch(ClassID toolClass)
    {
        toolBox_->SetActiveToolAndNotify(toolBox_->QueryToolByClass(toolClass), kLayoutType);
    }

    /// As the user's hands give it.
    void Dispatch(EventType type, std::int32_t key = 'H')
    {
        TestEvent event(type, key);
        dispatcher_->DispatchEvent(&event);
    }

    Utils<IToolBoxUtils> toolBox_;
    InterfacePtr<IEventDispatcher> dispatcher_ = FromApplication<IEventDispatcher>();
};

TEST_F(SpringLoadedToolTest, AKeyHeldForMoreThanASecondBringsTheToolBackAndAQuickOneKeepsTheNew)
{
    struct Case {
        const char* what;
        std::uint32_t heldFor; // milliseconds
        ClassID after;
    };
    // A tick is a sixtieth of a second. 1001 ms makes 60.06 ticks, cut to 60, which is not over
    // the limit; 1017 ms makes 61.02 and is the first whole millisecond count to reach 61.
    const Case cases[] = {
        {"a quick tap", 100, kHand},
        {"exactly 60 ticks", 1001, kHand},
        {"61 ticks", 1017, kFrame},
    };
    for (const Case& held : cases) {
        // Ends the switch begun by the constructor or left by the last case, since a begin during
        // a running switch keeps the earlier tool.
        tools_->SetSpringLoadedTool(nullptr);
        Switch(kFrame);
        gNow = 0;
        tools_->SetSpringLoadedTool(tools_->QueryActiveTool(kLayoutType));
        Switch(kHand);
        gNow = held.heldFor;
        Dispatch(EventType::kKeyUp);
        EXPECT_EQ(Active(), held.after) << held.what;
        EXPECT_FALSE(tools_->IsSpringLoaded()) << held.what << " ends the switch";
    }
}

TEST_F(SpringLoadedToolTest, ModifierKeysAndArrowsLeaveTheSwitchRunning)
{
    for (const int key :
         {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LWIN, VK_CAPITAL, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_SPACE}) {
        // Two seconds is past the limit, so a key that counted would end the switch here.
        gNow += 2000;
        Dispatch(EventType::kKeyUp, key);
        EXPECT_TRUE(tools_->IsSpringLoaded()) << key;
    }
    EXPECT_EQ(Active(), kHand);
}

TEST_F(SpringLoadedToolTest, AClickWithTheTemporaryToolBringsTheToolBackEvenAfterAQuickRelease)
{
    Dispatch(EventType::kLButtonDn);
    Dispatch(EventType::kLButtonUp);
    EXPECT_TRUE(tools_->IsSpringLoaded()) << "the mouse alone decides nothing";
    // Without the click, 100 ms would count as a quick tap and keep the hand tool.
    gNow += 100;
    Dispatch(EventType::kKeyUp);
    EXPECT_EQ(Active(), kFrame);
}

TEST_F(SpringLoadedToolTest, AMouseReleaseWithoutAPressEndsTheSwitchAndKeepsTheNewTool)
{
    Dispatch(EventType::kLButtonUp);
    EXPECT_FALSE(tools_->IsSpringLoaded());
    // Long enough to bring the frame tool back if the switch were still running.
    gNow += 2000;
    Dispatch(EventType::kKeyUp);
    EXPECT_EQ(Active(), kHand);
}

TEST_F(SpringLoadedToolTest, AKeyReleasedWhileDraggingEndsTheSwitchWithoutSwitchingBack)
{
    ToolManager::SetDragTest([] { return true; });
    gNow += 2000;
    Dispatch(EventType::kKeyUp);
    EXPECT_FALSE(tools_->IsSpringLoaded());
    EXPECT_EQ(Active(), kHand);
}

TEST_F(SpringLoadedToolTest, AKeyReleasedWhileAViewTracksTheMouseKeepsTheNewTool)
{
    // As a view does from the press that starts its tracker to the release.
    const auto idle = FromSession<IIdleTaskManager>();
    ASSERT_TRUE(idle);
    Dispatch(EventType::kLButtonDn);
    // The press and the long hold would each bring the frame tool back; tracking outweighs both.
    idle->SetFlag(IIdleTaskManager::kMouseTracking, true);
    gNow += 2000;
    Dispatch(EventType::kKeyUp);
    idle->SetFlag(IIdleTaskManager::kMouseTracking, false);
    EXPECT_FALSE(tools_->IsSpringLoaded());
    EXPECT_EQ(Active(), kHand);
}

TEST_F(SpringLoadedToolTest, EscapeSwitchesBackAndASecondBeginKeepsTheFirstToolToReturnTo)
{
    // The hand tool is active now, so this offers it as the tool to return to while the frame tool
    // is already saved.
    tools_->SetSpringLoadedTool(tools_->QueryActiveTool(kLayoutType));
    Dispatch(EventType::kKeyDown, 'A');
    EXPECT_TRUE(tools_->IsSpringLoaded()) << "only Escape ends it from a key press";
    Dispatch(EventType::kKeyDown, VK_ESCAPE);
    EXPECT_EQ(Active(), kFrame) << "not the hand tool, saved by the second begin";
    EXPECT_FALSE(tools_->IsSpringLoaded());

    // The watcher has let go: a later key release changes nothing.
    Switch(kSelect);
    // The select tool is neither the saved nor the temporary one, so a late switch back would
    // show.
    gNow += 2000;
    Dispatch(EventType::kKeyUp);
    EXPECT_EQ(Active(), kSelect);
}

} // namespace
} // namespace tool_tests
