/*
 * Drives a file-backed store of versioned documents through its public calls and checks both its
 * answers and the files it leaves on disk. The fixture has two temporary folders: a save reads a
 * file from the one that plays this machine and adds it to the store in the other. Opening a
 * second CloudStore on the same path shows what was really written, as opposed to what the first
 * one holds in memory. Several tests depend on the layout on disk, an index named Assets.json
 * beside numbered folders such as Assets/1, and put files there by hand to cause failures. The
 * conflict tests start from an asset already in conflict whose downloaded copy was edited.
 */
#include "host/services/CloudStore.h"

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CloudStoreTest : public testing::Test {
protected:
    /// A document on this machine with those bytes.
    TyFile Document(const std::string& name, std::string_view bytes) const { return TyFile(local_.Write(name, bytes)); }

    // The source file's name differs from the asset's name on purpose, so a bad asset name still
    // has a readable source and the error can come from the name alone.
    CloudStore::Result SaveBytes(CloudStore& store, const std::string& name, std::string_view bytes)
    {
        // The count goes up before use, so the first source file is local-1, the next local-2, and
        // repeated saves of one asset do not overwrite each other's source.
        return store.Save({.name = name, .from = Document("local-" + std::to_string(++saves_), bytes)});
    }

    std::filesystem::path StorePath() const { return cloud_ / "Cloud"; }

    TempFolder cloud_;
    TempFolder local_;
    // Must stay declared after cloud_, because members are initialised in that order and this path
    // is built from it.
    CloudStore store_{TyFile(cloud_ / "Cloud")};
    int saves_ = 0;
};

TEST_F(CloudStoreTest, KeepsEverySaveAsAVersionAcrossRuns)
{
    const auto first = store_.Save({.name = "Brochure.tysd",
                                    .from = Document("a.tysd", "first"),
                                    .folder = "Clients>Acme",
                                    .project = 1,
                                    .mediaType = std::string(CloudStore::kLiveDocumentMediaType)});
    ASSERT_TRUE(first.Succeeded());
    // The same name adds a version to the existing asset. This save gives no folder, project or
    // media type, and the checks below show that the values of the first save stay.
    ASSERT_TRUE(SaveBytes(store_, "Brochure.tysd", "second").Succeeded());
    ASSERT_TRUE(SaveBytes(store_, "Card", "card").Succeeded());

    // Another run reads what this one wrote.
    CloudStore again{TyFile(StorePath())};
    EXPECT_EQ(again.Problem(), "");
    const auto assets = again.Assets();
    ASSERT_EQ(assets.size(), 2u);
    const CloudStore::Asset& brochure = assets[0];
    EXPECT_EQ(brochure.name, "Brochure.tysd");
    EXPECT_EQ(brochure.id, first.asset->id);
    EXPECT_EQ(brochure.folder, "Clients>Acme");
    EXPECT_EQ(brochure.project, 1);
    EXPECT_EQ(brochure.mediaType, CloudStore::kLiveDocumentMediaType);
    ASSERT_EQ(brochure.versions.size(), 2u);
    // Version numbers start at 1, so the entry at index 1 is version 2 and its urn is the asset's
    // id followed by ";version=2".
    EXPECT_EQ(brochure.versions[1].urn, brochure.id + ";version=2");
    EXPECT_EQ(assets[1].name, "Card");
    EXPECT_NE(assets[1].id, brochure.id);
    // Card was saved without a media type, so this is the default.
    EXPECT_EQ(assets[1].mediaType, CloudStore::kDocumentMediaType);

    // The newest version by reference or id; an older one by its urn.
    for (const std::string& reference : {brochure.Reference(), brochure.id}) {
        const auto newest = again.Download(reference);
        ASSERT_TRUE(newest.Succeeded()) << reference;
        EXPECT_EQ(cloud_.Read(newest.path.GetPath()), "second");
        EXPECT_EQ(newest.path.GetPath().filename(), "Brochure.tysd");
        EXPECT_EQ(again.FindByPath(newest.path)->id, brochure.id);
    }
    const auto older = again.Download(brochure.versions[0].urn);
    ASSERT_TRUE(older.Succeeded());
    EXPECT_EQ(cloud_.Read(older.path.GetPath()), "first");
    EXPECT_EQ(again.FindByPath(older.path)->id, brochure.id);
    // An older version is downloaded to a path of its own; sharing one would let it overwrite the
    // copy of the newest.
    EXPECT_NE(older.path.GetPath(), again.Download(brochure.id).path.GetPath());
}

TEST_F(CloudStoreTest, RefusesWhatItCannotFind)
{
    ASSERT_TRUE(SaveBytes(store_, "Card", "card").Succeeded());
    const std::string id = store_.Assets()[0].id;
    // Near misses of a real reference: a bare name without the prefix, the prefix alone, a path
    // that climbs out, version 2 of an asset that has one, a version that is no number, and an id
    // with one more digit, which a match by prefix would wrongly accept.
    for (const std::string& reference : std::vector<std::string>{"cloud:Missing", "Card", "cloud:", "cloud:../Card",
                                                                 id + ";version=2", id + ";version=x", id + "0", ""})
        EXPECT_EQ(store_.Download(reference).error, CloudStore::Error::kNotFound) << reference;
    // local-1 is the file the asset was saved from. FindByPath knows the store's downloads, not
    // the sources of saves.
    EXPECT_FALSE(store_.FindByPath(TyFile(local_ / "local-1")));
}

TEST_F(CloudStoreTest, GoesBackToAVersionByWhatTheStoreKeepsOfIt)
{
    ASSERT_TRUE(SaveBytes(store_, "Card", "one").Succeeded());
    ASSERT_TRUE(SaveBytes(store_, "Card", "two").Succeeded());
    // Held by value, so it keeps its two versions and their urns while the store goes on to a
    // third.
    const CloudStore::Asset card = store_.Assets()[0];
    const auto older = store_.Download(card.versions[0].urn);
    ASSERT_TRUE(older.Succeeded());
    // No version has the number -1, so the 1 expected below can come from the call alone.
    std::int32_t version = -1;
    EXPECT_EQ(store_.FindByPath(older.path, &version)->id, card.id);
    EXPECT_EQ(version, 1);
    // What was saved over the version's download here is not what goes back.
    local_.Write(older.path.GetPath(), "edited here");
    // Going back appends: versions 1 and 2 stay, and version 3 gets the bytes the store holds for
    // version 1, "one", not those in the edited download.
    const auto back = store_.MakeVersionNewest(card.versions[0].urn);
    ASSERT_TRUE(back.Succeeded());
    ASSERT_EQ(back.asset->versions.size(), 3u);
    EXPECT_EQ(cloud_.Read(store_.Download(card.id).path.GetPath()), "one");

    // Only a version that the store holds, named by its urn.
    for (const std::string& urn : std::vector<std::string>{card.id, card.Reference(), card.id + ";version=9",
                                                           card.id + ";version=99999999999", "cloud:Card=1", ""})
        EXPECT_EQ(store_.MakeVersionNewest(urn).error, CloudStore::Error::kNotFound) << urn;
    // Still three, so none of the refused calls added a version.
    EXPECT_EQ(store_.Assets()[0].versions.size(), 3u);
    EXPECT_EQ(CloudStore::VersionNumberOf(card.id + ";version=2"), 2);
    // An equals sign inside an asset's name does not make the text after it a version number.
    EXPECT_EQ(CloudStore::VersionNumberOf("cloud:Plan=A.tysd"), std::nullopt);
}

TEST_F(CloudStoreTest, ReportsDownloadProgressInOrderUpToTheEnd)
{
    // 300 * 1024 is 307,200 bytes, large enough for the download to report more than its start and
    // its end.
    ASSERT_TRUE(SaveBytes(store_, "Big.tysd", std::string(300 * 1024, 'x')).Succeeded());
    std::vector<int> reports;
    // The reports are read as soon as Download returns, so they must all have been made during the
    // call.
    const auto result = store_.Download("cloud:Big.tysd", [&](int percent) { reports.push_back(percent); });
    ASSERT_TRUE(result.Succeeded());
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front(), 0);
    EXPECT_EQ(reports.back(), 100);
    // Sorted allows equal neighbours: the same percentage may be reported twice, but it may not
    // fall.
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_EQ(std::filesystem::file_size(result.path.GetPath()), 300u * 1024);
}

TEST_F(CloudStoreTest, RefusesNamesThatAreNotOneFileName)
{
    for (const std::string& name :
         std::vector<std::string>{"", "a/b", "..", ".", "a\\b", "line\nbreak", std::string(256, 'n')}) {
        // The last name has 256 characters, one more than the 255 that common file systems allow
        // for a file name.
        EXPECT_EQ(SaveBytes(store_, name, "x").error, CloudStore::Error::kBadName) << name;
        // Parsing a reference follows the same rule as saving, and a name that breaks it comes
        // back as an empty string.
        EXPECT_EQ(CloudStore::NameOf("cloud:" + name), "");
    }
    EXPECT_TRUE(store_.Assets().empty());
    // The name is checked before anything is written, so the refused saves have not even created
    // the store's folder.
    EXPECT_FALSE(std::filesystem::exists(StorePath()));
    EXPECT_TRUE(SaveBytes(store_, "Name with spaces, ümlauts.tysd", "x").Succeeded());
}

TEST_F(CloudStoreTest, ADocumentThatCannotBeReadSavesNothing)
{
    // The name is valid here and the source file does not exist, which separates this error from
    // kBadName.
    EXPECT_EQ(store_.Save({.name = "Card", .from = TyFile(local_ / "gone")}).error, CloudStore::Error::kUnreadable);
    EXPECT_TRUE(store_.Assets().empty());
}

TEST_F(CloudStoreTest, AStoreThatCannotBeWrittenStaysAsItWas)
{
    ASSERT_TRUE(SaveBytes(store_, "Card", "one").Succeeded());
    // Kept byte for byte, to show at the end that neither failed save changed the index.
    const std::string index = cloud_.Read(StorePath() / "Assets.json");

    // A file where the new asset's versions would go.
    cloud_.Write("Cloud/Assets/2", "in the way");
    // Card is asset 1, so Flyer would become asset 2, and a file stands where its folder has to be
    // created.
    EXPECT_EQ(SaveBytes(store_, "Flyer", "x").error, CloudStore::Error::kUnwritable);

    // A folder where the index would be renamed to: the version written first goes again.
    std::filesystem::rename(StorePath() / "Assets.json", StorePath() / "Assets.saved");
    // The folder gets a child because renaming a file onto a folder that holds something fails.
    std::filesystem::create_directories(StorePath() / "Assets.json" / "inside");
    EXPECT_EQ(SaveBytes(store_, "Card", "two").error, CloudStore::Error::kUnwritable);
    EXPECT_FALSE(std::filesystem::exists(StorePath() / "Assets/1/2"));
    // The obstacle has to go before the real index can be renamed back and compared.
    std::filesystem::remove_all(StorePath() / "Assets.json");
    std::filesystem::rename(StorePath() / "Assets.saved", StorePath() / "Assets.json");

    EXPECT_EQ(cloud_.Read(StorePath() / "Assets.json"), index);
    // The same store object went through both failures, so its answers must have gone back to one
    // asset with one version as well.
    ASSERT_EQ(store_.Assets().size(), 1u);
    EXPECT_EQ(store_.Assets()[0].versions.size(), 1u);
    EXPECT_EQ(cloud_.Read(store_.Download("cloud:Card").path.GetPath()), "one");
}

TEST_F(CloudStoreTest, SetsADamagedIndexAsideAndStartsEmpty)
{
    cloud_.Write("Cloud/Assets.json", "{\"assets\": [tru");
    // The store was constructed before the test wrote this index, so it is read at the first
    // question and not in the constructor.
    EXPECT_THAT(store_.Problem(), HasSubstr("Assets.json.damaged"));
    EXPECT_TRUE(store_.Assets().empty());
    EXPECT_EQ(cloud_.Read(StorePath() / "Assets.json.damaged"), "{\"assets\": [tru");
    // Once the unreadable index is set aside, saving works again and writes a new one, which the
    // next line reads back through a second store.
    ASSERT_TRUE(SaveBytes(store_, "Card", "x").Succeeded());
    EXPECT_EQ(CloudStore(TyFile(StorePath())).Assets().size(), 1u);
}

TEST_F(CloudStoreTest, PassesOverIndexEntriesItCannotTrust)
{
    cloud_.Write("Cloud/Assets.json", R"({"next": "many", "assets": [
        {"id": "urn:aaid:sc:local:4", "name": "Good", "syncState": 2, "usersPresent": ["Ann", 7, ""],
         "versions": [{"number": 1}, {"number": 1}, {"number": "2"}, {"number": 3, "savedAt": 5}]},
        {"id": "urn:aaid:sc:local:5", "name": "../Escape", "versions": [{"number": 1}]},
        {"id": "elsewhere:6", "name": "Foreign", "versions": [{"number": 1}]},
        {"id": "urn:aaid:sc:local:7", "name": "Good", "versions": [{"number": 1}]},
        {"id": "urn:aaid:sc:local:8", "name": "Empty", "versions": []},
        {"id": "urn:aaid:sc:local:9", "name": "Odd", "syncState": 1e99, "project": "x", "versions": [{"number": 1}]},
        "not an asset"]})");
    // Five entries are dropped whole: the name that is a path, the foreign id, the second "Good",
    // the asset without versions and the plain string. Bad fields inside the two kept assets are
    // not counted.
    EXPECT_THAT(store_.Problem(), HasSubstr("5 damaged entries"));
    const auto assets = store_.Assets();
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].name, "Good");
    EXPECT_TRUE(assets[0].InConflict());
    // The number and the empty string are passed over, and the one usable name stays.
    EXPECT_THAT(assets[0].usersPresent, ElementsAre("Ann"));
    // Of the four versions listed, the repeated 1 and the "2" given as a string are dropped.
    // Version 3 stays although its savedAt is a number, which leaves 1 and 3.
    ASSERT_EQ(assets[0].versions.size(), 2u);
    EXPECT_EQ(assets[0].versions[1].number, 3);
    // 1e99 fits no integer and "x" is no project number. Both fields fall back to 0 and the asset
    // itself stays.
    EXPECT_EQ(assets[1].syncState, 0);
    EXPECT_EQ(assets[1].project, 0);

    // A new asset never takes the id of one that the index held.
    ASSERT_TRUE(SaveBytes(store_, "New", "x").Succeeded());
    // The index's "next" is no number, so the new id follows from the ids listed: the highest is
    // 9, which gives 10. The numbers 5, 7 and 8 of dropped entries are not used again.
    EXPECT_EQ(store_.Find("cloud:New")->id, "urn:aaid:sc:local:10");
}

// Starts each test with one asset marked as in conflict and a downloaded copy that differs from
// the store's version.
class CloudStoreConflictTest : public CloudStoreTest {
protected:
    // GoogleTest's ASSERT macros return from the function they stand in, so this work cannot move
    // to a constructor.
    void SetUp() override
    {
        ASSERT_TRUE(SaveBytes(store_, "Flyer.tysd", "cloud's").Succeeded());
        // Downloading comes before the local write, which needs this path and has to replace the
        // bytes that came down.
        downloaded_ = store_.Download("cloud:Flyer.tysd").path;
        ASSERT_EQ(store_.Update("cloud:Flyer.tysd", [](auto& asset) { asset.syncState = CloudStore::kInConflict; }),
                  CloudStore::Error::kNone);
        // This machine's copy changed too.
        local_.Write(downloaded_.GetPath(), "mine");
    }

    TyFile downloaded_;
};

TEST_F(CloudStoreConflictTest, TakingTheCloudsVersionReplacesTheCopyHere)
{
    // Resolution 0 takes the store's version and drops the changes made here.
    const auto result = store_.ResolveConflict(downloaded_, 0);
    ASSERT_TRUE(result.Succeeded());
    // The path stays the same, so whoever holds it finds the store's bytes there afterwards.
    EXPECT_EQ(result.path.GetPath(), downloaded_.GetPath());
    EXPECT_EQ(local_.Read(downloaded_.GetPath()), "cloud's");
    EXPECT_FALSE(result.asset->InConflict());
    // A second store sees the conflict gone, so the cleared state was written to the index and not
    // just kept in memory.
    EXPECT_FALSE(CloudStore(TyFile(StorePath())).Find("cloud:Flyer.tysd")->InConflict());
}

TEST_F(CloudStoreConflictTest, SavingAsACopyKeepsBothVersions)
{
    // Occupies the first name a copy would get, so resolution 2 has to go on to "Flyer copy
    // 2.tysd", with the addition placed before the extension.
    ASSERT_TRUE(SaveBytes(store_, "Flyer copy.tysd", "taken").Succeeded());
    const auto result = store_.ResolveConflict(downloaded_, 2);
    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(result.asset->name, "Flyer copy 2.tysd");
    EXPECT_EQ(local_.Read(result.path.GetPath()), "mine");
    EXPECT_EQ(store_.FindByPath(result.path)->name, "Flyer copy 2.tysd");
    // The edits moved to the copy's own file, and the original path was filled again with the
    // store's bytes.
    EXPECT_EQ(local_.Read(downloaded_.GetPath()), "cloud's");
    EXPECT_FALSE(store_.Find("cloud:Flyer.tysd")->InConflict());
}

TEST_F(CloudStoreConflictTest, ChangesNothingWhileAnotherUserIsPresent)
{
    store_.Update("cloud:Flyer.tysd", [](auto& asset) { asset.usersPresent = {"Ann"}; });
    for (const int resolution : {0, 2}) {
        const auto result = store_.ResolveConflict(downloaded_, resolution);
        EXPECT_EQ(result.error, CloudStore::Error::kUserPresent);
        // The refusal still carries the asset, so that a caller can tell who is present.
        ASSERT_TRUE(result.asset);
        EXPECT_THAT(result.asset->usersPresent, ElementsAre("Ann"));
    }
    EXPECT_EQ(local_.Read(downloaded_.GetPath()), "mine");
    EXPECT_TRUE(store_.Find("cloud:Flyer.tysd")->InConflict());
    // One asset means that the refused resolution 2 left no copy behind.
    EXPECT_EQ(store_.Assets().size(), 1u);
}

TEST_F(CloudStoreTest, UploadsInTheBackgroundAndWaitsForThem)
{
    // Sized before the uploads start: the callbacks write into its elements by index, so it must
    // not grow or go away while they run.
    std::vector<CloudStore::Result> results(4);
    for (int i = 0; i < 4; ++i)
        store_.SaveInBackground({.name = "Card", .from = Document("c" + std::to_string(i), std::to_string(i))},
                                [&results, i](CloudStore::Result result) { results[i] = std::move(result); });
    // Has to come before the results are read, since the callbacks fill them through a reference
    // to this local vector.
    store_.WaitForUploads();
    EXPECT_FALSE(store_.UploadUnderway());
    for (const auto& result : results)
        EXPECT_TRUE(result.Succeeded());
    // Four saves under one name became four versions with none lost. Which bytes got which number
    // is not checked.
    EXPECT_EQ(store_.Find("cloud:Card")->versions.size(), 4u);
}

TEST_F(CloudStoreTest, UpdatesKeepTheVersionsAndNames)
{
    ASSERT_TRUE(SaveBytes(store_, "Card", "x").Succeeded());
    // The callback may edit the asset freely, but of these three changes the store keeps the team
    // name and ignores the new name and the emptied versions.
    EXPECT_EQ(store_.Update("cloud:Card",
                            [](auto& asset) {
                                asset.teamName = "Studio";
                                asset.name = "Other";
                                asset.versions.clear();
                            }),
              CloudStore::Error::kNone);
    const auto card = CloudStore(TyFile(StorePath())).Find("cloud:Card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->teamName, "Studio");
    EXPECT_EQ(card->versions.size(), 1u);
    // The rename was ignored, so no asset answers to this name.
    EXPECT_EQ(store_.Update("cloud:Other", [](auto&) {}), CloudStore::Error::kNotFound);
}

} // namespace
