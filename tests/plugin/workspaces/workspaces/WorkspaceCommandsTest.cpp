/*
 * Drives the workspace commands through CmdUtils and checks what each does to the session
 * workspace and which changes it announces. The fixture first loads and arranges the start-up
 * workspace; a test then attaches a WorkspaceChanges observer, processes its commands, and
 * compares the class IDs heard, in order. Because the lists are compared whole, an extra, missing
 * or reordered announcement fails the test.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "tests/plugin/workspaces/workspaces/WorkspaceFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// Hears what the session workspace announces about workspaces.
class WorkspaceChanges final : public IObserver {
public:
    // Listening lasts as long as the object's scope. The destructor detaches with the same
    // interface ID, so the subject keeps no pointer to a local that is gone.
    WorkspaceChanges() { Subject()->AttachObserver(this, IPaletteWorkspace::kIID); }
    ~WorkspaceChanges() override { Subject()->DetachObserver(this, IPaletteWorkspace::kIID); }

    [[nodiscard]] IZqUnknown* QueryInterface(ZqIID) const override { return nullptr; }
    // Instances live on a test's stack, so counting references must never delete them.
    void AddRef() const override { }
    void Release() const override { }
    // Keeps the changes in order of arrival, duplicates included. Lazy notifications are dropped
    // below and never reach the list.
    void Update(ClassID change, ISubject*, ZqIID, void*) override { heard.push_back(std::uint32_t(change)); }
    void LazyUpdate(ISubject*, ZqIID, const LazyNotificationData*) override { }
    void AutoAttach() override { }
    void AutoDetach() override { }
    void SetEnabled(bool) override { }
    [[nodiscard]] bool IsEnabled() const override { return true; }

    std::vector<std::uint32_t> heard;

private:
    static InterfacePtr<ISubject> Subject() { return FromWorkspace<ISubject>(); }
};

class WorkspaceCommandsTest : public WorkspaceTest {
protected:
    WorkspaceCommandsTest()
    {
        // Done before a test attaches its observer, so what start-up announces stays out of
        // `heard`.
        Workspaces().LoadInitialWorkspace();
        Arrange();
    }

    // Fills in the command's data before processing it, and returns the code that ProcessCommand
    // gives.
    static ErrorCode LoadByCommand(const char* name, std::int32_t kind)
    {
        const auto command = CmdUtils::CreateCommand(kLoadUserWorkspaceCmdBoss);
        InterfacePtr<ILoadUserWorkspaceCmdData>(command.get())->Set(ZqString::Literal(name), kind, false);
        return CmdUtils::ProcessCommand(command.get());
    }
};

TEST_F(WorkspaceCommandsTest, LoadingANameWithNoFileChangesNothingAndIsStillAnnounced)
{
    const WorkspaceChanges changes;
    // A missing file is no error here: the command succeeds and announces itself, but neither a
    // name change nor a load.
    EXPECT_EQ(LoadByCommand("Nowhere", IPaletteWorkspace::kUser), kSuccess);
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Essentials"));
    EXPECT_THAT(changes.heard, ElementsAre(std::uint32_t(IPaletteWorkspace::kLoadCommandChange)));
}

TEST_F(WorkspaceCommandsTest, LoadingAWorkspaceKeepsTheOneLeftAndAnnouncesEachStep)
{
    const WorkspaceChanges changes;
    EXPECT_EQ(LoadByCommand("Typography", IPaletteWorkspace::kSupplied), kSuccess);
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Typography"));
    // Switching away writes the running state of the workspace left, under its own name.
    EXPECT_TRUE(HasFile("Essentials_CurrentWorkspace.xml"));
    // The name changes first, then the load is announced, and the command's own change closes the
    // list.
    EXPECT_THAT(changes.heard, ElementsAre(std::uint32_t(IPaletteWorkspace::kActiveNameChange),
                                           std::uint32_t(IPaletteWorkspace::kLoadedChange),
                                           std::uint32_t(IPaletteWorkspace::kLoadCommandChange)));
}

TEST_F(WorkspaceCommandsTest, SettingTheActiveNameAgainIsStillAnnounced)
{
    const WorkspaceChanges changes;
    const auto command = CmdUtils::CreateCommand(kSetActiveWorkspaceCmdBoss);
    // Essentials is already active, so this shows that an equal name is not filtered out.
    InterfacePtr<IStringValue>(command.get())->Set(ZqString::Literal("Essentials"));
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    EXPECT_THAT(changes.heard, ElementsAre(std::uint32_t(IPaletteWorkspace::kActiveNameChange)));
}

TEST_F(WorkspaceCommandsTest, TheFirstResolutionAndTheEssentialsShownAreRecordedInTheSessionWorkspace)
{
    const auto resolution = CmdUtils::CreateCommand(kSetLaunchedOnResCmdBoss);
    // Stored under the same ID that the session workspace is read with below; the flag on the
    // other command is set without naming one.
    ASSERT_TRUE(SetData<IStringValue>(resolution.get(), ZqString::Literal("HighRes"), kLaunchedOnResolutionIID));
    const auto shown = CmdUtils::CreateCommand(kSetNewEssentialsWorkspaceShownPrefCmdBoss);
    ASSERT_TRUE(SetData<IBooleanValue>(shown.get(), true));

    const WorkspaceChanges changes;
    EXPECT_EQ(CmdUtils::ProcessCommand(resolution.get()), kSuccess);
    EXPECT_EQ(CmdUtils::ProcessCommand(shown.get()), kSuccess);

    EXPECT_EQ(
        GetData<IStringValue>(FromWorkspace<IStringValue>(kLaunchedOnResolutionIID).get(), kLaunchedOnResolutionIID),
        ZqString::Literal("HighRes"));
    EXPECT_TRUE(GetData<IBooleanValue>(FromWorkspace<IBooleanValue>(kNewEssentialsWorkspaceShownIID).get(),
                                       kNewEssentialsWorkspaceShownIID));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Essentials")) << "nothing else changes";
    EXPECT_TRUE(changes.heard.empty()) << "neither is announced";
}

} // namespace
