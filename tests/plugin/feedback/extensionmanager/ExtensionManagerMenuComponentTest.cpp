#include "host/services/LocalExtensions.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "plugin/feedback/extensionmanager/ExtensionManagerScript.h"
#include "tests/support/ActionComponentStates.h"

#include <gtest/gtest.h>

namespace {

constexpr ActionID kManageExtensions{91391};

class ExtensionManagerMenuComponentTest : public testing::Test {
protected:
    void SetUp() override
    {
        extensions.Reset();
        before = CAlert::SetPresenter([this](const ZqString& message) {
            alerts.push_back(message.Translated().GetUTF8String());
            return 1;
        });
        ASSERT_TRUE(component);
    }
    void TearDown() override
    {
        CAlert::SetPresenter(before);
        extensions.Reset();
    }

    void Choose(ActionID action = kManageExtensions) { component->DoAction(nullptr, action, POINT{}, nullptr); }

    ExecutionContext context;
    LocalExtensions& extensions = LocalExtensions::Instance();
    InterfacePtr<IActionComponent> component =
        CreateObject<IActionComponent>(IdFromName<ClassID>("ExtensionManagerMenuComponentBoss"));
    CAlert::Presenter before;
    std::vector<std::string> alerts;
};

TEST_F(ExtensionManagerMenuComponentTest, StartsTheManagerOrBringsItToTheFront)
{
    Choose();
    ASSERT_EQ(extensions.scripts.size(), 1u);
    EXPECT_EQ(extensions.scripts[0],
              "var bt = new Parley;var script = \"\";if (!Parley.isRunning('quorin'))  {"
              "script = \"Parley.launch(Parley.appSpecifier)\";bt.target = \"quorin\";bt.body = script;bt.send(0);"
              "} else {Parley.bringToFront(\"quorin\");}");
    EXPECT_EQ(extensions.scripts[0], ExtensionManagerLaunchScript());
    EXPECT_TRUE(alerts.empty());
    // Other actions are not this component's.
    Choose(ActionID{91392});
    EXPECT_EQ(extensions.scripts.size(), 1u);
}

TEST_F(ExtensionManagerMenuComponentTest, TellsOnceOfAFailureButNotOfMessagingThatIsMerelyAway)
{
    struct Case {
        bool available;
        bool scriptFails;
        int32_t status;
        std::size_t alerts;
    };
    for (const Case& c : {Case{true, true, 0, 1}, Case{false, false, -4, 1}, Case{false, false, 7, 1},
                          Case{false, false, 1, 0}, Case{false, false, 0, 0}}) {
        SCOPED_TRACE(c.status);
        alerts.clear();
        extensions.messagingAvailable = c.available;
        extensions.scriptsFail = c.scriptFails;
        extensions.messagingStatus = c.status;
        Choose();
        EXPECT_EQ(alerts.size(), c.alerts);
        if (c.alerts == 1) {
            EXPECT_EQ(alerts[0], "The extension manager could not be started. Try again once it is installed.");
        }
        EXPECT_TRUE(extensions.scripts.empty());
    }
}

TEST_F(ExtensionManagerMenuComponentTest, EnablesItsActionAndLeavesOthersAsTheyWere)
{
    const SingleActionStates states = AskSingleActionStates(
        *component, kManageExtensions, "ExtensionManagerMenuComponent::UpdateActionStates - Unexpected ActionID");
    EXPECT_EQ(states.own, IActionStateList::kEnabled);
    EXPECT_EQ(states.other, IActionStateList::kEnabledChecked);
}

TEST_F(ExtensionManagerMenuComponentTest, TheHelpMenuItemTakesItsStateFromTheComponent)
{
    ApplicationMenus menus;
    const auto state =
        StateShownAfterStartup(menus, IdFromName<ClassID>("ExtensionManagerStartupBoss"), kManageExtensions);
    ASSERT_TRUE(state);
    EXPECT_EQ(*state, (ActionState{.enabled = true, .checked = false}));
    EXPECT_EQ(menus.actions.PerformAction(kManageExtensions), kSuccess);
    EXPECT_EQ(extensions.scripts.size(), 1u);
}

} // namespace
