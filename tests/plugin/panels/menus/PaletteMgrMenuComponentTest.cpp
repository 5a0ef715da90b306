#include "plugin/panels/menus/PaletteMgrMenuComponent.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"

#include <gtest/gtest.h>

namespace {

/// The session's usage log, on or off as the test sets it.
class UsageLog final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        events.push_back(std::string(category) + "/" + std::string(name) + "/" + std::string(value));
    }

    static inline bool enabled = true;
    static inline std::vector<std::string> events;
};

const AddIn kUsageLogOnSession{kSessionBoss, {Implementation<UsageLog>()}};

class PaletteMgrMenuComponentTest : public testing::Test {
protected:
    PaletteMgrMenuComponentTest()
    {
        context_.SetSingletonSource(
            [this](ClassID bossClass) { return dataBase_->Instantiate(dataBase_->NewUID(bossClass)); });
        UsageLog::events.clear();
        UsageLog::enabled = true;
    }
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
    Choose(ActionID{7001});
    // Nothing in the session says where it was opened from.
    EXPECT_EQ(UsageLog::events, std::vector<std::string>{"ObjectStyle/panelOpened/Other"});
}

TEST_F(PaletteMgrMenuComponentTest, NothingIsLoggedWhileTheLogIsOff)
{
    UsageLog::enabled = false;
    Choose(PaletteMgrMenuComponent::kObjectStylesPanelAction);
    EXPECT_TRUE(UsageLog::events.empty());
}

} // namespace
