#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/SessionDataBase.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/plug_ins/IMissingPlugInList.h"
#include "hostlib/streams/MemoryStreams.h"
#include "plugin/utilities/alerts/api/ISetShowAlertRegistryCmdData.h"
#include "plugin/utilities/alerts/api/IShowAlertRegistry.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The workspace's missing plug-ins, as the host keeps them.
class MissingPlugIns final : public CZqUnknown<IMissingPlugInList> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] int32_t GetCount() const override { return static_cast<int32_t>(plugIns_.size()); }
    void Clear() override { plugIns_.clear(); }
    [[nodiscard]] const std::vector<PluginID>& GetPlugIns() const override { return plugIns_; }
    void AddPlugIn(PluginID plugIn) override { plugIns_.push_back(plugIn); }
    [[nodiscard]] bool Contains(PluginID plugIn) const override { return std::ranges::count(plugIns_, plugIn) != 0; }
    std::vector<PluginID> plugIns_{PluginID{7}, PluginID{8}, PluginID{9}};
};

const AddIn kWorkspaceMissingPlugIns{kSessionWorkspaceBoss, {Implementation<MissingPlugIns>()}};

std::string Words(std::initializer_list<int32_t> words)
{
    std::string bytes;
    for (int32_t word : words)
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    return bytes;
}

/// A session whose workspace lives in the profile's session file, as in the host.
class ShowAlertRegistryTest : public testing::Test {
protected:
    ShowAlertRegistryTest() { Start(); }
    ~ShowAlertRegistryTest() override { Stop(); }

    void Start() { session_.Open(folder_ / "Session.tydb"); }
    void Stop() { session_.Close(); }

    static ErrorCode Set(uint32_t alertId, uint32_t show)
    {
        const auto command = CmdUtils::CreateCommand(kSetShowAlertRegistryCmdBoss);
        const InterfacePtr<ISetShowAlertRegistryCmdData> data(command);
        EXPECT_TRUE(data);
        if (!data)
            return kFailure;
        data->SetAlertId(alertId);
        data->SetShowAlert(show);
        return CmdUtils::ProcessCommand(command);
    }

    static std::vector<uint32_t> Hidden() { return FromWorkspace<IShowAlertRegistry>()->GetHiddenAlerts(); }

    TempFolder folder_;
    SessionOnFile session_;
};

TEST_F(ShowAlertRegistryTest, HidesEachAlertOnceAndShowsAgainKeepingTheOrder)
{
    for (uint32_t id : {5u, 7u, 9u, 7u})
        EXPECT_EQ(Set(id, 0), kSuccess);
    EXPECT_THAT(Hidden(), ElementsAre(5, 7, 9));

    EXPECT_EQ(Set(7, 1), kSuccess);
    EXPECT_THAT(Hidden(), ElementsAre(5, 9));
    const auto registry = FromWorkspace<IShowAlertRegistry>();
    EXPECT_FALSE(registry->GetShowAlert(5));
    EXPECT_TRUE(registry->GetShowAlert(7));

    MemoryWriteStream written;
    EXPECT_TRUE(InterfacePtr<IControllingUnknown>(registry)->ReadWrite(IShowAlertRegistry::kIID, written));
    EXPECT_EQ(written.GetBytes(), Words({0, 2, 5, 9}));
}

TEST_F(ShowAlertRegistryTest, ShowingAnAlertThatIsNotHiddenLeavesTheWorkspaceClean)
{
    EXPECT_EQ(Set(5, 0), kSuccess);
    session_.DataBase().GetDataBase().SetModified(false);

    EXPECT_EQ(Set(6, 1), kSuccess);
    EXPECT_EQ(Set(5, 0), kSuccess);
    EXPECT_THAT(Hidden(), ElementsAre(5));
    EXPECT_FALSE(session_.DataBase().GetDataBase().IsModified());

    EXPECT_EQ(Set(5, 1), kSuccess);
    EXPECT_TRUE(session_.DataBase().GetDataBase().IsModified());
}

TEST_F(ShowAlertRegistryTest, AHiddenAlertStaysHiddenAfterARestartUntilAllAreReset)
{
    EXPECT_EQ(Set(12, 0), kSuccess);
    EXPECT_EQ(Set(40, 0), kSuccess);
    Stop();
    Start();
    EXPECT_THAT(Hidden(), ElementsAre(12, 40));
    EXPECT_FALSE(FromWorkspace<IShowAlertRegistry>()->GetShowAlert(12));

    EXPECT_EQ(Set(kAllAlerts, 1), kSuccess);
    Stop();
    Start();
    EXPECT_THAT(Hidden(), IsEmpty());
}

TEST_F(ShowAlertRegistryTest, ResettingAllAlertsAlsoForgetsTheMissingPlugInsNotToWarnAbout)
{
    EXPECT_EQ(Set(3, 0), kSuccess);
    const auto missing = FromWorkspace<IMissingPlugInList>();
    ASSERT_TRUE(missing);
    ASSERT_EQ(missing->GetCount(), 3);

    EXPECT_EQ(Set(kAllAlerts, 1), kSuccess);
    EXPECT_THAT(Hidden(), IsEmpty());
    EXPECT_EQ(missing->GetCount(), 0);
    const auto registry = FromWorkspace<IShowAlertRegistry>();
    for (uint32_t id : {0u, 3u, 0x7FFFFFFFu, kAllAlerts})
        EXPECT_TRUE(registry->GetShowAlert(id)) << id;
}

TEST_F(ShowAlertRegistryTest, TheReservedIdIsNeverStored)
{
    EXPECT_EQ(Set(kAllAlerts, 0), kSuccess);
    EXPECT_THAT(Hidden(), IsEmpty());
}

TEST_F(ShowAlertRegistryTest, ReadsSavedListsWhateverTheirReservedWordOrCount)
{
    const struct {
        std::string bytes;
        std::vector<uint32_t> hidden;
    } cases[] = {
        {Words({0, 0}), {}},
        {Words({0, -1, 5}), {}},
        {Words({77, 2, 5, 9}), {5, 9}},
        // A count beyond what the stream holds is not believed.
        {Words({0, 1000, 5}), {}},
    };
    const auto registry = FromWorkspace<IShowAlertRegistry>();
    const InterfacePtr<IControllingUnknown> boss(registry);
    for (const auto& [bytes, hidden] : cases) {
        EXPECT_EQ(Set(1, 0), kSuccess);
        MemoryReadStream stream(bytes);
        boss->ReadWrite(IShowAlertRegistry::kIID, stream);
        EXPECT_EQ(registry->GetHiddenAlerts(), hidden) << testing::PrintToString(bytes);
    }
}

} // namespace
