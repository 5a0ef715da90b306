/*
 * Checks that choosing the object styles panel in the menu writes one usage event, and none while
 * logging is off. A recording logger is added to the session class, the fixture creates the
 * session's objects from a small database on demand, and the tests send actions to the menu
 * component and read the recorded events.
 */
#include "plugin/panels/menus/PaletteMgrMenuComponent.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "tests/support/NotedUsage.h"

#include <gtest/gtest.h>

namespace {

const AddIn kUsageLogOnSession{kSessionBoss, {Implementation<NotedUsage>()}};

class PaletteMgrMenuComponentTest : public testing::Test {
protected:
    PaletteMgrMenuComponentTest()
    {
        // Singletons are created in the test's database when first needed. The function captures
        // this, so it may only be called while dataBase_ is alive.
        context_.SetSingletonSource(
            [this](ClassID bossClass) { return dataBase_->Instantiate(dataBase_->NewUID(bossClass)); });
        // The events and the switch are static and shared by the tests, so each one starts from an
        // empty list with logging on.
        NotedUsage::events.clear();
        NotedUsage::enabled = true;
    }
    // dataBase_ is declared after context_ and destroyed before it, so the objects made from the
    // database have to be released here, while it still exists.
    ~PaletteMgrMenuComponentTest() override { context_.ReleaseObjects(); }

    void Choose(ActionID action) { component_->DoAction(nullptr, action, POINT{}, nullptr); }

    ExecutionContext context_;
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TESTMENU"});
    InterfacePtr<IActionComponent> component_ = CreateObject<IActionComponent>(kPaletteMgrMenuComponentBoss);
};

TEST_F(PaletteMgrMenuComponentTest, OpeningTheObjectStylesPanelIsLoggedWithWhereItWasOpenedFrom)
{
    ASSERT_TRUE(component_);
    Choose(PaletteMgrMenuComponent::kObjectStylesPanelAction);
    // An unrelated action must add nothing, which the comparison with a single event confirms.
    Choose(ActionID{7001});
    // Nothing in the session says where it was opened from.
    EXPECT_EQ(NotedUsage::events, std::vector<std::string>{"ObjectStyle/panelOpened/Other"});
}

TEST_F(PaletteMgrMenuComponentTest, NothingIsLoggedWhileTheLogIsOff)
{
    // Needs no resetting afterwards, because the fixture's constructor turns logging on again for
    // the next test.
    NotedUsage::enabled = false;
    Choose(PaletteMgrMenuComponent::kObjectStylesPanelAction);
    EXPECT_TRUE(NotedUsage::events.empty());
}

} // namespace
