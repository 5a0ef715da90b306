#include "host/services/LocalSettingsSync.h"
#include "host/documents/HostModule.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(LocalSettingsSyncTest, KeepsEachFileOnceWithItsLastChange)
{
    ExecutionContext context;
    context.Model().RegisterModule(kHostPluginID, HostModuleRecords());
    const Utils<ISettingsFileTracker> tracker;
    ASSERT_TRUE(tracker) << "the application's utilities carry it";
    auto& sync = dynamic_cast<LocalSettingsSync&>(*tracker);
    const TyFile workspace{"Workspaces/Mine.xml"};
    const TyFile set{"Menu Sets/Mine.tyms"};
    tracker->FileWritten(set);
    tracker->FileWritten(workspace);
    tracker->FileWritten(set);
    EXPECT_THAT(sync.GetWrittenFiles(), ElementsAre(set, workspace));
    tracker->FileRemoved(set);
    EXPECT_THAT(sync.GetWrittenFiles(), ElementsAre(workspace));
    EXPECT_THAT(sync.GetRemovedFiles(), ElementsAre(set));
}

} // namespace
