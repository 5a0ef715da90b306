#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "plugin/extensions/client/ZekClientHelper.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"

#include <gtest/gtest.h>

namespace {

using Text = lumozekhost::tessary::StringReturnCallbackType;

// A program without an assistant: each of its text functions gives its answer for that, at once.
TEST(ClientFunctionsWithoutAssistant, AnswerThatTheAssistantIsNotAvailable)
{
    const ExecutionContext context;
    ASSERT_FALSE(Utils<ICreativeAssistantUtils>());
    const auto helper = FromApplication<IZekClientHelper>();
    ASSERT_TRUE(helper);
    auto& client = static_cast<ZekClientHelper&>(*helper);
    const std::pair<int, const char*> cases[] = {
        {19, R"({"status":"support","content":"Creative Assistant service is not available. Please try again.",)"
             R"("success":false,"error":"ICreativeAssistantUtils not available"})"},
        {20, R"({"status":"error","message":"Creative Assistant service is not available"})"},
        {21, R"({"status":"support","content":"Creative Assistant service is not available","success":false})"},
        {22, R"({"status":"support","content":"Creative Assistant service is not available","success":false})"},
    };
    for (const auto& [value, answer] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(client.HandleTessaryStringReturn(Text{value}, "Which plug-ins are installed?"), answer);
    }
}

} // namespace
