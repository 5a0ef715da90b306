/*
 * Sends the new-workspace and the conversion signal at a root object in a test database, then
 * checks which preferences changed on it and what count the host was told. The signal object is
 * created by class id and takes no arguments from the test, so the two sides meet in the global
 * gData: the info classes read the root and version from it, and the fake host interface writes
 * the count back. The fixture's MakeRoot has to come first in a test, because it builds the root
 * and clears gData; a version is set after it, and the signal is sent last.
 */
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/ISignalSender.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "plugin/workspaces/settings/api/WorkspaceSignals.h"

#include <gtest/gtest.h>

namespace {

/// What the signals of a test carry, and what the host was told.
struct SignalData {
    IConversionSignalInfo::Version version;
    UIDRef root;
    // Empty until SetRecentCount is called, which keeps "not told" apart from being told a number.
    std::optional<int32_t> recentCountTold;
};
// Shared by all tests here, so whatever one test leaves behind stays until MakeRoot resets it.
SignalData gData;

class NewWorkspaceInfo final : public CZqUnknown<INewWorkspaceSignalInfo> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] UIDRef GetWorkspace() const override { return gData.root; }
};

class ConversionInfo final : public CZqUnknown<IConversionSignalInfo> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] Version GetStoredPluginVersion(PluginID plugIn) const override
    {
        // The version is given for this one plug-in id. A query for another id gets a
        // value-initialised Version, so code that asks for the wrong plug-in fails the rows that
        // depend on a real version.
        return plugIn == PluginID{91137} ? gData.version : Version{};
    }
    [[nodiscard]] UIDRef GetRoot() const override { return gData.root; }
};

class RecentCount final : public CZqUnknown<IWorkspaceRecentCount> {
public:
    using CZqUnknown::CZqUnknown;
    void SetRecentCount(int32_t count) override { gData.recentCountTold = count; }
};

// Its presence on a root is what matters, not its answers: it makes the root a document, while the
// rest of the class matches the workspace one.
class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] ZqString GetName() const override { return ZqString::Literal("Untitled-1"); }
    void SetName(const ZqString&) override { }
    [[nodiscard]] bool IsModified() const override { return false; }
};

constexpr auto kTestSignalBoss = IdFromName<ClassID>("PrefsRespondersTestSignalBoss");
constexpr auto kConvertedWorkspaceBoss = IdFromName<ClassID>("PrefsRespondersTestWorkspaceBoss");
constexpr auto kConvertedDocumentBoss = IdFromName<ClassID>("PrefsRespondersTestDocumentBoss");

// Lists just the two info interfaces. The ISignalSender that Signal asks for has to come from the
// parent class, kSignalBoss.
const BossClass kTestSignal{
    kTestSignalBoss, kSignalBoss, {Implementation<NewWorkspaceInfo>(), Implementation<ConversionInfo>()}};
const BossClass kConvertedWorkspace{kConvertedWorkspaceBoss, kSessionWorkspaceBoss, {Implementation<RecentCount>()}};
// Shares its parent and RecentCount with kConvertedWorkspace and differs by IDocument alone, so a
// different outcome in the conversion test can be put down to that interface.
const BossClass kConvertedDocument{
    kConvertedDocumentBoss, kSessionWorkspaceBoss, {Implementation<RecentCount>(), Implementation<TestDocument>()}};

class UserInterfacePrefsResponders : public testing::Test {
protected:
    /// A root of `bossClass` whose preferences have the library switches on and Open Recent at `openRecent`.
    InterfacePtr<IUserInterfacePreferences> MakeRoot(ClassID bossClass, int32_t openRecent)
    {
        root_ = dataBase_->NewObject<IUserInterfacePreferences>(bossClass);
        root_->SetAutoAddSwatchToNBLibraries(true);
        root_->SetAutoAddCharStyleToNBLibraries(true);
        root_->SetAutoAddParaStyleToNBLibraries(true);
        root_->SetOpenRecent(openRecent);
        // Cleared after the setters, so a count the host might be told during the setup is not
        // mistaken for an effect of the signal. It also wipes the version, which is why tests set
        // that after calling MakeRoot.
        gData = {};
        gData.root = GetUIDRef(root_.get());
        return root_;
    }

    void Signal(ServiceID signal)
    {
        const auto sender = CreateObject<ISignalSender>(kTestSignalBoss);
        // A failed ASSERT returns from this helper only; the calling test goes on to its
        // expectations.
        ASSERT_TRUE(sender);
        sender->Signal(signal);
    }

    // The root goes before the database that made it. Members are destroyed in reverse order of
    // declaration, so dataBase_ follows and context_ goes last; keep that order when adding
    // members.
    ~UserInterfacePrefsResponders() override { root_.reset(); }

    ExecutionContext context_;
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TESTDB\n"});
    InterfacePtr<IUserInterfacePreferences> root_;
};

TEST_F(UserInterfacePrefsResponders, ANewWorkspaceStartsWithTheLibrarySwitchesOff)
{
    const auto preferences = MakeRoot(kConvertedWorkspaceBoss, 10);
    Signal(kNewWorkspaceSignal);
    EXPECT_FALSE(preferences->GetAutoAddSwatchToNBLibraries());
    EXPECT_FALSE(preferences->GetAutoAddCharStyleToNBLibraries());
    EXPECT_FALSE(preferences->GetAutoAddParaStyleToNBLibraries());
    // 10 is the value that conversion raises to 20, so this shows that a new workspace does not
    // get that step.
    EXPECT_EQ(preferences->GetOpenRecent(), 10);
}

TEST_F(UserInterfacePrefsResponders, AConvertedWorkspaceIsBroughtUpToDateByItsVersion)
{
    // Two limits are tested on both sides. The switches go off below 14.2: 14.1 clears them and
    // 14.2 keeps them. Open Recent goes from 10 to 20 below 14.3: 14.2 raises it and 14.3 does
    // not. A value other than 10 is kept, as 15 is at 13.9, and the host is told only when the
    // number changes. A stored version of 0.0 counts as old, and the document root is left alone
    // even at 14.1.
    const struct {
        IConversionSignalInfo::Version version;
        ClassID root;
        int32_t openRecent;
        bool switchesEndOn;
        int32_t openRecentEnds;
        std::optional<int32_t> told;
    } cases[] = {
        {{14, 1}, kConvertedWorkspaceBoss, 10, false, 20, 20},
        {{0, 0}, kConvertedWorkspaceBoss, 10, false, 20, 20},
        {{14, 2}, kConvertedWorkspaceBoss, 10, true, 20, 20},
        {{13, 9}, kConvertedWorkspaceBoss, 15, false, 15, std::nullopt},
        {{14, 3}, kConvertedWorkspaceBoss, 10, true, 10, std::nullopt},
        {{15, 0}, kConvertedWorkspaceBoss, 10, true, 10, std::nullopt},
        {{14, 1}, kConvertedDocumentBoss, 10, true, 10, std::nullopt},
    };
    for (const auto& each : cases) {
        const auto preferences = MakeRoot(each.root, each.openRecent);
        gData.version = each.version;
        Signal(kConversionPhase2Signal);

        const auto where = testing::Message() << each.version.major << "." << each.version.minor;
        EXPECT_EQ(preferences->GetAutoAddSwatchToNBLibraries(), each.switchesEndOn) << where;
        EXPECT_EQ(preferences->GetAutoAddCharStyleToNBLibraries(), each.switchesEndOn) << where;
        EXPECT_EQ(preferences->GetAutoAddParaStyleToNBLibraries(), each.switchesEndOn) << where;
        EXPECT_EQ(preferences->GetOpenRecent(), each.openRecentEnds) << where;
        EXPECT_EQ(gData.recentCountTold, each.told) << where;
    }
}

} // namespace
