#include "hostlib/document/IDocumentSignalInfo.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/services/ISignalSender.h"
#include "tests/plugin/touch/workspace/TouchWorkspaceFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchWSDocEventsTest : public TouchWorkspaceTest {
protected:
    /// What the touch workspace logs of each signal and announcement, in the current mode.
    static std::vector<std::string> Heard()
    {
        NotedUsage::events.clear();
        for (const ServiceID signal : {kAfterSaveDocSignal, kAfterSaveAsDocSignal, kAfterCloseDocSignal,
                                       kAfterExportSignal, kExportFailedSignal})
            CreateObject<ISignalSender>(kSignalBoss)->Signal(signal);
        if (const auto application = FromApplication<IZqUnknown>(IZqUnknown::kIID))
            BroadcastChange(application.get(), IOpenDocumentList::kOpenDocumentMessage, IOpenDocumentList::kIID);
        return NotedUsage::events;
    }
};

TEST_F(TouchWSDocEventsTest, DocumentsThatAreSavedClosedAndOpenedAreLoggedOnlyInTouchMode)
{
    EXPECT_THAT(Heard(), IsEmpty()) << "the touch workspace was never built";
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    EXPECT_THAT(Heard(), ElementsAre("TWS/TWSCommand/DocSave", "TWS/TWSCommand/DocSave", "TWS/TWSCommand/DocClose",
                                     "TWS/TWSOpenDoc/TWSOpenDoc"));
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeClassic));
    EXPECT_THAT(Heard(), IsEmpty()) << "built, but not shown";
}

} // namespace
