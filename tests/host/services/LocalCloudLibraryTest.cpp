/*
 * Runs the cloud-document interfaces that the session hands out against a real store in a
 * temporary folder. Tests arrange and inspect assets through the store directly, and make the
 * calls under test through the manager, its holder, the copy utilities or the document session.
 * What these share is the single LocalCloud instance, which carries the store, the connection
 * flag, the known copies and the state of version downloads. The fixture resets that instance
 * before and after each test. Most answers arrive in callbacks during the call, while a version's
 * download needs the main loop to run.
 */
#include "host/documents/HostModule.h"
#include "host/services/LocalCloud.h"
#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/ICloudCopyUtils.h"
#include "hostlib/clouddocs/ICloudDocumentSession.h"
#include "hostlib/clouddocs/REVODivuvaz.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using lumoclouddoc::ErrorType;
using testing::ElementsAre;
using testing::Pair;

/// The cloud-document library as the session gives it, over a store in a folder of its own.
class LocalCloudLibraryTest : public MainLoopTest {
protected:
    // Members are initialised before this body runs, so the holder and the manager exist before
    // the store is chosen and have to find it when they are called.
    LocalCloudLibraryTest()
    {
        LocalCloud::Instance().Reset();
        LocalCloud::Instance().UseStore(TyFile(folder_ / "Cloud"));
    }
    // The body of a destructor runs before the members go, so LocalCloud is reset while the folder
    // still exists.
    ~LocalCloudLibraryTest() override { LocalCloud::Instance().Reset(); }

    CloudStore& Store() { return *LocalCloud::Instance().Store(); }

    // The source goes under "local/", outside the store's folder, so its path is not that of a
    // download. A failed assertion ends this helper but not the test that called it.
    void Save(const std::string& name, std::string_view bytes)
    {
        const TyFile file(folder_.Write("local/" + name, bytes));
        ASSERT_TRUE(Store().Save({.name = name, .from = file}).Succeeded());
    }

    /// Downloads as the open flow does, and answers each path and whether it came.
    std::vector<std::pair<std::string, bool>> Download(const std::vector<std::string>& references)
    {
        std::vector<std::pair<std::string, bool>> done;
        // The list is returned right after this call, so the callback, which holds a reference to
        // it, must have run for each reference by then.
        holder_->DownloadAssets(
            references, [&](const std::string& path, bool ok) { done.emplace_back(path, ok); }, 2);
        return done;
    }

    TempFolder folder_;
    ExecutionContext context_;
    // The comma expression registers the module and yields true. As a member initialiser placed
    // here, it runs before the holder below is asked of the session.
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    InterfacePtr<CloudAssetManagerHolder> holder_ = FromSession<CloudAssetManagerHolder>();
    // Without a holder this is null, and the first test reports that through its assertion on the
    // manager.
    std::shared_ptr<lumoclouddoc::REVODivuvaz> manager_ = holder_ ? holder_->GetAssetManager() : nullptr;
};

TEST_F(LocalCloudLibraryTest, DownloadsWhatThePickerNamesAndKnowsItsCopiesAgain)
{
    ASSERT_TRUE(manager_);
    Save("Flyer.tysd", "flyer");
    Store().Update("cloud:Flyer.tysd", [](auto& asset) {
        asset.mediaType = std::string(CloudStore::kLiveDocumentMediaType);
        asset.openInApplication = false;
    });

    const auto found = manager_->FindAsset("cloud:Flyer.tysd");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetMediaType(), CloudStore::kLiveDocumentMediaType);
    EXPECT_EQ(found->openInApplication, 0);
    // Looking an asset up downloads nothing, so it has no path yet.
    EXPECT_EQ(found->path, "");
    EXPECT_FALSE(manager_->FindAsset("cloud:Missing"));

    const auto done = Download({"cloud:Flyer.tysd", "cloud:Missing", "../../etc/passwd"});
    ASSERT_EQ(done.size(), 3u);
    EXPECT_TRUE(done[0].second);
    EXPECT_EQ(folder_.Read(done[0].first), "flyer");
    // Each reference gets its answer in the order asked; a failed one has an empty path and does
    // not stop the others.
    EXPECT_THAT(std::vector(done.begin() + 1, done.end()), ElementsAre(Pair("", false), Pair("", false)));

    lumoclouddoc::SharedAsset resolved;
    manager_->ResolveAssetOfPath(done[0].first, [&](lumoclouddoc::SharedAsset asset) { resolved = asset; });
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->path, done[0].first);
    EXPECT_EQ(resolved->reference, "cloud:Flyer.tysd");
    const std::string state = holder_->GetAssetIdOfPath(done[0].first, 0);
    // Compares just the start of the text, up to the first version, because what follows is not
    // fixed by this test.
    EXPECT_THAT(state,
                testing::StartsWith("{\"assetId\":\"" + resolved->id + "\",\"name\":\"Flyer.tysd\",\"versions\":[{"));
    // A path and a reference to the same asset give the same text.
    EXPECT_EQ(holder_->GetAssetIdOfPath("cloud:Flyer.tysd", 0), state);
    EXPECT_EQ(holder_->GetAssetIdOfPath("cloud:Missing", 0), "");
    bool called = false;
    // This is the file the asset was saved from, not a download. The callback must still run, with
    // a null asset, and the flag catches the case where it is not called at all.
    manager_->ResolveAssetOfPath((folder_ / "local/Flyer.tysd").string(), [&](lumoclouddoc::SharedAsset asset) {
        called = true;
        EXPECT_FALSE(asset);
    });
    EXPECT_TRUE(called);

    // Disconnected, nothing comes down.
    LocalCloud::Instance().connected = false;
    EXPECT_THAT(Download({"cloud:Flyer.tysd"}), ElementsAre(Pair("", false)));
}

TEST_F(LocalCloudLibraryTest, ResolvesAConflictOrSaysWhoIsPresent)
{
    Save("Flyer.tysd", "cloud's");
    const std::string path = Download({"cloud:Flyer.tysd"})[0].first;
    Store().Update("cloud:Flyer.tysd", [](auto& asset) {
        asset.syncState = CloudStore::kInConflict;
        asset.usersPresent = {"Ann Lee"};
    });

    lumoclouddoc::SharedAsset answered;
    ErrorType error = ErrorType::kNone;
    // The callback fills both variables during the call, so each check below reads the answer of
    // the latest save.
    const auto save = [&](const std::string& reference, std::int32_t resolution, const std::string& name = {}) {
        manager_->SaveAsset(
            reference, resolution,
            [&](lumoclouddoc::SharedAsset asset, ErrorType kind) {
                answered = asset;
                error = kind;
            },
            name, "");
    };
    // The asset is named by the path of its download here and by its reference further down; both
    // forms are accepted.
    save(path, lumoclouddoc::REVODivuvaz::kAcceptRemote);
    EXPECT_EQ(error, ErrorType::kUserPresent);
    // The refusal comes with the asset, which the next call needs in order to list who is present.
    ASSERT_TRUE(answered);
    std::vector<std::string> users;
    manager_->ListUsersPresent(*answered, [&](std::vector<std::string> names) { users = std::move(names); });
    EXPECT_THAT(users, ElementsAre("Ann Lee"));

    Store().Update("cloud:Flyer.tysd", [](auto& asset) { asset.usersPresent.clear(); });
    folder_.Write(path, "mine");
    // A name given by the caller is used as it is for the copy, in place of a generated one.
    save("cloud:Flyer.tysd", lumoclouddoc::REVODivuvaz::kSaveAsCopy, "Flyer mine.tysd");
    EXPECT_EQ(error, ErrorType::kNone);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->name, "Flyer mine.tysd");
    EXPECT_EQ(folder_.Read(answered->path), "mine");
    // The copy is a new asset without a conflict, and the original's conflict is settled by the
    // same call.
    EXPECT_EQ(answered->syncState, 0);
    EXPECT_FALSE(Store().Find("cloud:Flyer.tysd")->InConflict());

    save((folder_ / "elsewhere.tysd").string(), lumoclouddoc::REVODivuvaz::kAcceptRemote);
    EXPECT_EQ(error, ErrorType::kNotFound);
    // A failed call answers with a null asset, replacing the one left from the save before.
    EXPECT_FALSE(answered);
}

TEST_F(LocalCloudLibraryTest, KnowsTheCopiesThatSavesMadeByTheStoresNames)
{
    const Utils<ICloudCopyUtils> copies;
    ASSERT_TRUE(copies);
    Save("Flyer.tysd", "flyer");
    Save("Flyer copy.tysd", "copy");
    const std::string path = Download({"cloud:Flyer copy.tysd"})[0].first;
    // By its download here, by its reference, by the name it was saved under; once each.
    copies->TakeCloudCopy(path);
    // The asset was saved without a folder, so it is the part after ">" that finds it.
    copies->TakeCloudCopy("Team>Flyer.tysd");
    copies->TakeCloudCopy("cloud:Flyer copy.tysd");
    // Texts that name nothing the store holds are no copies.
    for (const std::string& text :
         std::vector<std::string>{"", "cloud:Missing", "Missing>", "../Flyer.tysd", (folder_ / "x.tysd").string()})
        copies->TakeCloudCopy(text);
    // Four spellings would be too many: the path and the reference of "Flyer copy.tysd" end in one
    // entry, and entries are kept as references whatever form was given.
    EXPECT_THAT(LocalCloud::Instance().copies, ElementsAre("cloud:Flyer copy.tysd", "cloud:Flyer.tysd"));
}

TEST_F(LocalCloudLibraryTest, DownloadsAVersionInTheBackgroundAndOpensItWhenRestored)
{
    Save("Card", "one");
    Save("Card", "two");
    const auto versions = manager_->ListVersions("cloud:Card");
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].number, 1);

    lumoclouddoc::VersionReference version{.urn = versions[0].urn};
    // Without a manager there is no path, even for a urn that is valid.
    EXPECT_EQ(holder_->GetVersionPath(nullptr, version), "");
    // The path is known at once, before the file exists.
    const std::string path = holder_->GetVersionPath(manager_, version);
    ASSERT_NE(path, "");
    // Asking where a version goes writes nothing there: a revert asks it of the version's open document.
    LocalCloud::Instance().WaitForVersionDownloads();
    EXPECT_FALSE(std::filesystem::exists(path));
    const InterfacePtr<ICloudDocumentSession> session = FromSession<ICloudDocumentSession>();
    // Announcing the path as one to restore is what makes the version's file appear there.
    session->TakeRestorePath(path);
    std::vector<int> reports;
    holder_->RegisterDownloadProgress([&](std::int32_t percent, const ZqString&) { reports.push_back(percent); });

    // The download finishes through the main loop, so the loop has to turn until the progress is
    // cleared.
    ASSERT_TRUE(loop_->RunUntil([] { return !LocalCloud::Instance().versionProgress; }));
    // The few bytes of this version bring a single report, the one for the end.
    EXPECT_THAT(reports, ElementsAre(100));
    EXPECT_EQ(folder_.Read(path), "one");
    // Handed to the open command, which this test has not; it waits no more.
    EXPECT_TRUE(LocalCloud::Instance().restored.empty());

    // Names of assets that hold "=" are no versions' urns, nor is a number too large for one.
    Save("Plan=A.tysd", "plan");
    Save("Plan=99999999999", "plan");
    // The first urn turns version 1 into version 10, which the asset lacks, and the last loses its
    // digit and so has no number after the equals sign.
    for (const std::string& urn :
         std::vector<std::string>{versions[0].urn + "0", "cloud:Card", "x=1", "cloud:Plan=A.tysd",
                                  "cloud:Plan=99999999999", versions[0].urn.substr(0, versions[0].urn.size() - 1)})
        EXPECT_EQ(holder_->GetVersionPath(manager_, {.urn = urn}), "") << urn;
}

} // namespace
