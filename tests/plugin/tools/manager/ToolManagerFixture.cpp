/*
 * Registers four tool classes that log their activations into one shared list, and builds each
 * test a session in a temporary folder with the application's tool manager at hand. Construction
 * empties the log and goes through Restart, which tests also call to save and reopen the same
 * file. The remaining helpers make tools in that session's database and read the manager's lists
 * back as class IDs.
 */
#include "tests/plugin/tools/manager/ToolManagerFixture.h"

#include "hostlib/commands/ErrorUtils.h"
#include "plugin/tools/manager/SpringLoadedToolKeyWatcher.h"

namespace tool_tests {

std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

namespace {

/// A tool that tells `Calls` what it is told; it is of the other type only when its class says so.
class TestTool final : public CZqUnknown<ITool> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool HasFlag(uint32_t) const override { return false; }
    void Activate() override { Calls().push_back("+" + std::to_string(ToNumber(GetClass(this)))); }
    void Deactivate() override { Calls().push_back("-" + std::to_string(ToNumber(GetClass(this)))); }
    [[nodiscard]] ClassID GetToolType() const override { return GetClass(this) == kOther ? kOtherType : kLayoutType; }
};

const BossClass kSelectClass{kSelect, {Implementation<TestTool>()}};
const BossClass kFrameClass{kFrame, {Implementation<TestTool>()}};
const BossClass kHandClass{kHand, {Implementation<TestTool>()}};
const BossClass kOtherClass{kOther, {Implementation<TestTool>()}};

} // namespace

ToolManagerTest::ToolManagerTest()
{
    Calls().clear();
    Restart();
}

ToolManagerTest::~ToolManagerTest()
{
    // As the session's end does: a watcher that is still registered holds the application.
    if (const auto watcher = FromApplication<SpringLoadedToolKeyWatcher>(IEventWatcher::kIID))
        watcher->StopWatching();
    // This reference goes before the context releases its objects; the session itself is destroyed
    // only after this body, with the members.
    tools_.reset();
    context_.ReleaseObjects();
    // The error code is global, so a test that sets kFailure would otherwise pass it on to the
    // next test.
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
}

void ToolManagerTest::Restart()
{
    tools_.reset();
    // The constructor's call finds no session yet, so there is nothing to save.
    if (session_) {
        EXPECT_EQ(session_->Save(), kSuccess);
        context_.ReleaseObjects();
    }
    // The new session is constructed before the assignment destroys the old one, which is why the
    // save has to come first.
    session_ = std::make_unique<SessionDataBase>(TyFile(folder_ / "Session.tydb"));
    // The lambda captures the fixture rather than a session, so each lookup goes to whichever
    // session is current.
    context_.SetSingletonSource([this](ClassID bossClass) { return session_->QuerySingleton(bossClass); });
    tools_ = FromApplication<IToolManager>();
    ASSERT_TRUE(tools_);
}

InterfacePtr<ITool> ToolManagerTest::NewTool(ClassID toolClass)
{
    return session_->GetDataBase().NewObject<ITool>(toolClass);
}

InterfacePtr<ITool> ToolManagerTest::Add(ClassID toolClass, std::int32_t number, ClassID parent, std::int32_t group)
{
    auto tool = NewTool(toolClass);
    tools_->AddTool(tool, number, group, parent, 0, 0, {});
    return tool;
}

ClassID ToolManagerTest::Active(ClassID type)
{
    const auto tool = tools_->QueryActiveTool(type);
    return GetClass(tool);
}

std::vector<ClassID> ToolManagerTest::TopLevel()
{
    std::vector<ClassID> classes;
    for (std::int32_t i = 0; i < tools_->GetNumTools(); ++i)
        classes.push_back(tools_->GetNthToolRecord(i).GetToolClass());
    return classes;
}

std::vector<ClassID> ToolManagerTest::SubTools()
{
    std::vector<ClassID> classes;
    for (std::int32_t i = 0; i < tools_->GetNumSubTools(); ++i)
        classes.push_back(tools_->GetNthSubToolRecord(i).GetToolClass());
    return classes;
}

} // namespace tool_tests
