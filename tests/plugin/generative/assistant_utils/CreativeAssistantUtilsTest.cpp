#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;

std::vector<TySDMEvent>& Logged()
{
    static std::vector<TySDMEvent> events;
    return events;
}

class TestUsageLog final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] uint32_t GetTextToCopyState() const override { return 0; }
    void LogAnalyticsEvent(TySDMEvent event) override { Logged().push_back(std::move(event)); }
};

const AddIn kLog{kUtilsBoss, {Implementation<TestUsageLog>()}};

TEST(CreativeAssistantUtilsTest, EachEntryPointIsReportedAsALaunchFromWhereTheUserStarted)
{
    const ExecutionContext context;
    const Utils<ICreativeAssistantUtils> assistant;
    ASSERT_TRUE(assistant);
    const struct {
        ActionID action;
        const char* viewType;
    } cases[] = {{ActionID{149104}, "File Menu"},
                 {ActionID{149105}, "Help Menu"},
                 {ActionID{149106}, "Quick Actions"},
                 {ActionID{149107}, "Quick Actions"},
                 {ActionID{148997}, "Window Menu"}};
    for (const auto& [action, viewType] : cases) {
        SCOPED_TRACE(viewType);
        Logged().clear();
        assistant->LogAssistantEntryPoint(action);
        ASSERT_EQ(Logged().size(), 1u);
        const TySDMEvent& event = Logged().front();
        EXPECT_EQ(event.GetCategory(), "Agentic");
        EXPECT_EQ(event.GetSubcategory(), "Chat");
        EXPECT_EQ(event.GetType(), "render");
        EXPECT_EQ(event.GetWorkflow(), "chat-panel");
        // No document is open, so the event concerns none.
        EXPECT_THAT(event.GetData(), ElementsAre(Pair("event.category", "DESKTOP"), Pair("ui.view_type", viewType),
                                                 Pair("event.context_guid", "")));
    }
    Logged().clear();
    assistant->LogAssistantLaunch("Context Bar Selected");
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_THAT(Logged().front().GetData(),
                ElementsAre(Pair("event.category", "DESKTOP"), Pair("ui.view_type", "Context Bar Selected"),
                            Pair("event.context_guid", "")));
}

} // namespace
