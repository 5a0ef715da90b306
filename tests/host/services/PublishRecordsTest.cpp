#include "host/documents/HostModule.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IPublishData.h"
#include "hostlib/session/ISession.h"

#include <gtest/gtest.h>

TEST(PublishRecords, TheWorkspaceKeepsWherePublishingStartedAndTheCommandSetsItsCount)
{
    ExecutionContext context;
    context.Model().RegisterModule(kHostPluginID, HostModuleRecords());
    const auto data = FromWorkspace<IPublishData>();
    const auto counter = FromWorkspace<IPublishCounter>();
    ASSERT_TRUE(data && counter);
    EXPECT_EQ(data->GetPublishSource(), "");
    data->SetPublishSource("AppBarButton");
    EXPECT_EQ(data->GetPublishSource(), "AppBarButton");

    EXPECT_EQ(counter->GetPublishCount(), 0);
    for (const std::int32_t count : {1, 2}) {
        const auto command = CmdUtils::CreateCommand(kSetPublishCounterCmdBoss);
        ASSERT_TRUE(command);
        ASSERT_TRUE(SetData<IIntegerValue>(command.get(), count));
        EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
        EXPECT_EQ(counter->GetPublishCount(), count);
    }
}
