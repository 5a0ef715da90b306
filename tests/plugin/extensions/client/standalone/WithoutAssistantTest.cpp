#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "plugin/extensions/client/ZekClientHelper.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"
#include "tests/platform/zek/ScriptFixture.h"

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

/// The client's host functions reached from a panel script, with neither an assistant nor a generative service.
class WithoutAssistantScriptTest : public ScriptFixture {
protected:
    WithoutAssistantScriptTest()
    {
        helper_ = FromApplication<IZekClientHelper>();
        if (helper_)
            helper_->Init();
    }
    ~WithoutAssistantScriptTest() override { helper_.reset(); }

    ExecutionContext context_;
    InterfacePtr<IZekClientHelper> helper_;
};

// The document export and the tool call settle as they say when there is no assistant, and a generative command is
// turned down when there is no service to run it.
TEST_F(WithoutAssistantScriptTest, PromisesSettleWithTheirFallbacks)
{
    ASSERT_TRUE(helper_);
    ASSERT_FALSE(Utils<ICreativeAssistantUtils>());
    struct Case {
        const char* call;
        const char* outcome;
    };
    const Case cases[] = {
        {"host.promise(17)", "resolved Error: ICreativeAssistantUtils not available."},
        {R"(host.promise(4, '{"tool_name":"script","script":"1"}'))",
         R"(rejected {"success":false,"result":"","error":"ICreativeAssistantUtils not available","execution_time_ms":0})"},
        {R"(host.promise(1, '{"command":"refresh"}'))", "rejected "},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.call);
        Run(std::string("globalThis.outcome = undefined; ") + item.call
            + ".then(v => outcome = 'resolved ' + v, e => outcome = 'rejected ' + e)");
        ASSERT_TRUE(loop_->RunUntil([this] { return Run("String(outcome)") != "undefined"; }));
        EXPECT_EQ(Run("outcome"), item.outcome);
    }
}

} // namespace
