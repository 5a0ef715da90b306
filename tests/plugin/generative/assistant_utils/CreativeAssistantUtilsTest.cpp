/*
 * Puts a recorder in the place where usage events are logged and checks what each call on the
 * assistant utilities reports. The recorder is added to the utilities boss and appends to one list
 * shared by the whole program. Each case empties that list, makes one call and expects exactly one
 * event, whose names and data pairs it compares in order. No document is open in these tests, so
 * the context identifier at the end of the data stays empty.
 */
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace {

using testing::ElementsAre;
using testing::Pair;

// Built at first use and kept until the program ends, so events of one test are still there in the
// next. Each case therefore clears the list before its call.
std::vector<TySDMEvent>& Logged()
{
    static std::vector<TySDMEvent> events;
    return events;
}

// Stands in for the asset utilities: only the logged events matter here, so the other query gives
// a fixed 0.
class TestUsageLog final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] uint32_t GetTextToCopyState() const override { return 0; }
    void LogAnalyticsEvent(TySDMEvent event) override { Logged().push_back(std::move(event)); }
};

// At namespace scope, so the recorder is registered before a test body creates its
// ExecutionContext.
const AddIn kLog{kUtilsBoss, {Implementation<TestUsageLog>()}};

TEST(CreativeAssistantUtilsTest, EachEntryPointIsReportedAsALaunchFromWhereTheUserStarted)
{
    const ExecutionContext context;
    const Utils<ICreativeAssistantUtils> assistant;
    ASSERT_TRUE(assistant);
    // Two actions, 149106 and 149107, share one view type, so their events are the same.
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
        // An assertion that ends the test, because front() on an empty list would be undefined.
        ASSERT_EQ(Logged().size(), 1u);
        // Refers into the list, so it is valid only until the next case clears it.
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
    // Here the caller gives the view type itself; the data has the same three pairs as for an
    // entry point.
    assistant->LogAssistantLaunch("Context Bar Selected");
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_THAT(Logged().front().GetData(),
                ElementsAre(Pair("event.category", "DESKTOP"), Pair("ui.view_type", "Context Bar Selected"),
                            Pair("event.context_guid", "")));
}

TEST(CreativeAssistantUtilsTest, ThePanelsEventsNameWhatTheUserDid)
{
    const ExecutionContext context;
    const Utils<ICreativeAssistantUtils> assistant;
    ASSERT_TRUE(assistant);
    using Data = std::vector<std::pair<std::string, std::string>>;
    const struct {
        // Captures the local assistant by reference, which holds because the calls are made inside
        // this test.
        std::function<void()> call;
        // The third entry is compared with the event's workflow.
        std::array<const char*, 3> kind; // subcategory, type, subtype
        Data data;                       // between "event.category" and "event.context_guid"
    } cases[] = {
        {[&] { assistant->LogChatPanelClosed(); }, {"Chat", "close", "chat-panel"}, {}},
        {[&] { assistant->LogApprovalRendered("Run it?"); },
         {"Chat", "render", "needs-approval"},
         {{"custom.params", "Run it?"}}},
        {[&] { assistant->LogApprovalClicked("approve", "m"); },
         {"Chat", "click", "needs-approval"},
         {{"event.value", "approve"}, {"custom.params", "m"}}},
        {[&] { assistant->LogApprovalClicked("Approve", "m"); },
         {"Chat", "click", "needs-approval"},
         {{"event.value", "reject"}, {"custom.params", "m"}}},
        {[&] { assistant->LogOnboardingClosed("intro"); }, {"Onboarding", "close", "intro"}, {}},
        {[&] { assistant->LogOnboardingRendered("intro", "Chat Panel"); },
         {"Onboarding", "render", "intro"},
         {{"ui.view_type", "Chat Panel"}}},
        {[&] { assistant->LogChatPanelClick("New Chat"); },
         {"Chat", "click", "chat-panel"},
         {{"event.value", "New Chat"}}},
        {[&] { assistant->LogChatPanelClick("Stop "); }, {"Chat", "click", "chat-panel"}, {}},
        {[&] { assistant->LogAIAssistantFeedbackDialogRenderedAnalytics("dislike"); },
         {"Feedback", "render", "thankyou"},
         {{"ui.view_type", "Thumbs Down"}}},
        {[&] { assistant->LogAIAssistantFeedbackDialogRenderedAnalytics("like"); },
         {"Feedback", "render", "thankyou"},
         {{"ui.view_type", "Thumbs Up"}}},
        {[&] { assistant->LogPromptLimitReached("p", "4001"); },
         {"Chat", "prompt_limit_reached", "prompt_limit_reached"},
         {{"content.name", "p"}, {"content.size", "4001"}}},
        {[&] { assistant->LogPromptInitiated("how do I make this   frame\tbigger now", "user"); },
         {"Chat", "initiate", "user"},
         {{"content.extension", "user"}, {"content.name", "Text"}, {"content.size", "8"}, {"content.category", "How"}}},
        {[&] {
             // The extensions come from the path or, without one, from the name; they are put in
             // lower case and joined, so List.CSV and n.txt give "csv,txt". The size 2 counts the
             // words of "Merge these", not the files. "suggestion" is kept as the source, while
             // the unknown "elsewhere" in the next case turns into "user".
             assistant->LogPromptInitiated(
                 R"({"text": "Merge these", "attachments": [{"actualFilePath": "/d/List.CSV"}, {"name": "n.txt"}]})",
                 "suggestion");
         },
         {"Chat", "initiate", "user"},
         {{"content.extension", "suggestion"},
          {"content.name", "Upload"},
          {"content.type", "csv,txt"},
          {"content.size", "2"},
          {"content.category", "Other"}}},
        // A plain prompt forgets the files of the one before.
        {[&] { assistant->LogPromptInitiated("where", "elsewhere"); },
         {"Chat", "initiate", "user"},
         {{"content.extension", "user"},
          {"content.name", "Text"},
          {"content.size", "1"},
          {"content.category", "Where"}}},
    };
    // The order matters: all cases use the same assistant, and the last one checks that the files
    // attached in the case before it are gone.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        Logged().clear();
        cases[i].call();
        ASSERT_EQ(Logged().size(), 1u);
        const TySDMEvent& event = Logged().front();
        EXPECT_EQ(event.GetCategory(), "Agentic");
        EXPECT_EQ(event.GetSubcategory(), cases[i].kind[0]);
        EXPECT_EQ(event.GetType(), cases[i].kind[1]);
        EXPECT_EQ(event.GetWorkflow(), cases[i].kind[2]);
        // Builds the full list around the pairs of the case. For the closing of the panel, which
        // has none, just the category and the empty identifier remain.
        Data expected{{"event.category", "DESKTOP"}};
        expected.insert(expected.end(), cases[i].data.begin(), cases[i].data.end());
        expected.emplace_back("event.context_guid", "");
        // Copied into the same vector type so that the two compare directly; a pair out of place
        // fails as well as a wrong value.
        EXPECT_EQ(Data(event.GetData().begin(), event.GetData().end()), expected);
    }
}

} // namespace
