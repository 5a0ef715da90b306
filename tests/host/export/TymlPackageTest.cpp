/*
 * Checks the Tyml package from its bytes up to a document's export, and the background work
 * manager beside it. The first tests need no session: they write entries to an archive in memory,
 * read them back and try damaged archives and bad names. The others share a fixture that sets up a
 * session, a main loop and a document list. There a document becomes a snapshot, the exporter
 * turns that into a package file, and the package is unpacked into a folder to be inspected. The
 * work packet test relies on the fixture's loop to deliver completions on the main thread.
 */
#include "host/export/TymlPackage.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/export/TymlExport.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/DocumentSnapshot.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentExporter.h"
#include "hostlib/document/IDocumentSupportUtils.h"
#include "hostlib/document/ITymlPackageUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/tasks/IBackgroundWorkManager.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using TymlPackage::Entry;

// Reads in binary so that the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The stream is a temporary, so it is flushed and closed before the function returns. An existing
// file is replaced, which lets a loop reuse one path.
void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The order matters: the package cases below pick entries by index, with the mimetype at 0, the
// layout index at 1 and a story at 2. The last entry, with its trailing slash and no bytes, stands
// for a folder.
const std::vector<Entry> kEntries = {
    {"mimetype", TymlPackage::kMimeType},
    {"layoutindex.xml", "<Document/>"},
    {"Stories/Story_u1.xml", "<Story>text</Story>"},
    {"Resources/", ""},
};

} // namespace

TEST(TymlPackageTest, AnArchiveReadsBackAsWrittenAndOnlyWhole)
{
    const std::string archive = TymlPackage::Write(kEntries);
    const auto read = TymlPackage::Read(archive);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), kEntries.size());
    for (size_t i = 0; i < kEntries.size(); ++i) {
        EXPECT_EQ((*read)[i].name, kEntries[i].name);
        EXPECT_EQ((*read)[i].bytes, kEntries[i].bytes);
    }

    // Every cut, and a flipped byte in a file's text, is refused rather than read in part.
    for (size_t length = 0; length < archive.size(); length += 7)
        EXPECT_FALSE(TymlPackage::Read(std::string_view(archive).substr(0, length))) << length;
    // One byte changes and no length or offset does, so the archive's structure still holds and
    // only the checksum can give the damage away.
    std::string damaged = archive;
    damaged[damaged.find("text")] = 'T';
    EXPECT_FALSE(TymlPackage::Read(damaged)) << "the checksum tells";
    std::string lying = archive;
    // The directory's offset of the second entry, made to point past the end.
    const size_t central = lying.rfind("layoutindex.xml") - 4;
    lying[central] = char(0xFF);
    lying[central + 1] = char(0xFF);
    EXPECT_FALSE(TymlPackage::Read(lying));
}

TEST(TymlPackageTest, OnlyNamesThatStayInTheFolderAreSafe)
{
    // A name is judged by its parts: "..", "." and empty parts are refused wherever they stand, as
    // are a leading slash, a backslash and a drive letter. The one empty part allowed is the one
    // after a trailing slash, which marks a folder.
    const std::pair<const char*, bool> kNames[] = {
        {"layoutindex.xml", true},
        {"Spreads/Spread_u1.xml", true},
        {"Resources/", true},
        {"../escape.xml", false},
        {"Spreads/../../x", false},
        {"/etc/passwd", false},
        {"a\\..\\b", false},
        {"a//b", false},
        {"./a", false},
        {"", false},
        {"C:x", false},
    };
    for (const auto& [name, safe] : kNames)
        EXPECT_EQ(TymlPackage::IsSafeEntryName(name), safe) << name;
}

// Member order is part of the setup: the context must exist before the module is registered with
// it, and the list is fetched after that. The constructor's body runs last, once all of these are
// in place.
class DocumentExportTest : public testing::Test {
protected:
    DocumentExportTest() { lumocore::threads::RegisterMainThread(loop_); }
    ~DocumentExportTest() override
    {
        // Documents are closed while the main thread is still registered, and before the members,
        // the context among them, are destroyed.
        list_->CloseAll();
        lumocore::threads::RegisterMainThread(nullptr);
    }

    UIDRef Layer(IDocument* document) { return DocumentModel::TargetLayer(*DocumentList::DataBaseOf(*document)); }
    UIDRef Root(IDocument* document) { return GetUIDRef(document); }

    std::shared_ptr<MainLoop> loop_ = std::make_shared<MainLoop>();
    ExecutionContext context_;
    // The comma expression runs the registration between the setup of context_ and list_. The
    // value itself is always true.
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    TempFolder folder_;
};

TEST_F(DocumentExportTest, ASnapshotIsExportedToAPackageThatUnpacksIntoItsFolders)
{
    IDocument* document = list_->New();
    FrameCommands::CreateFrame(Layer(document), {20, 100, 300, 200}, IFrameContent::Kind::kText,
                               ZqString::Literal("Dear <reader> & friends"));
    FrameCommands::CreateFrame(Layer(document), {320, 100, 500, 300}, IFrameContent::Kind::kPicture,
                               ZqString::Literal("sea.png"));

    const Utils<IDocumentSupportUtils> snapshots;
    ASSERT_TRUE(snapshots);
    std::shared_ptr<const DocumentSnapshot> snapshot;
    // A refused call leaves the pointer empty, so a caller cannot mistake it for a snapshot.
    EXPECT_EQ(snapshots->CreateSnapshot(Layer(document), snapshot), kNotADocumentError) << "a layer is no document";
    EXPECT_FALSE(snapshot);
    ASSERT_EQ(snapshots->CreateSnapshot(Root(document), snapshot), kSuccess);
    ASSERT_TRUE(snapshot);

    // The snapshot keeps what the document held when it was taken.
    FrameCommands::CreateFrame(Layer(document), {0, 0, 10, 10}, IFrameContent::Kind::kText,
                               ZqString::Literal("Added later"));

    const auto registry = FromSession<IServiceRegistry>();
    const InterfacePtr<IDocumentExporter> exporter(
        registry->QueryProviderByClass(kDocumentExportService, kTymlExportProviderBoss));
    ASSERT_TRUE(exporter);
    const TyFile package(folder_ / "document.tyml");
    // An unknown format is refused before the target is touched, so no empty package appears.
    EXPECT_EQ(exporter->ExportSnapshot(package, *snapshot, ZqString::Literal("PDF"), 0), kUnknownExportFormatError);
    EXPECT_FALSE(package.Exists());
    ASSERT_EQ(exporter->ExportSnapshot(package, *snapshot, ZqString::Literal(kTessaryMarkupFormat), 0), kSuccess);
    // Releasing also clears the caller's pointer, so the snapshot cannot be used through it
    // afterwards.
    EXPECT_EQ(snapshots->ReleaseSnapshot(snapshot), kSuccess);
    EXPECT_FALSE(snapshot);

    const Utils<ITymlPackageUtils> packages;
    ASSERT_TRUE(packages->IsValidPackage(package));
    const TyFile extracted(folder_ / "extracted");
    fs::create_directory(extracted.GetPath());
    ASSERT_EQ(packages->UnpackPackage(package, extracted), kSuccess);

    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(extracted.GetPath())) {
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), extracted.GetPath()).generic_string());
    }
    // A directory walk has no fixed order. Sorting by bytes puts capitals before small letters, so
    // the folders come first and layoutindex.xml and mimetype last; the indices below count on
    // that.
    std::ranges::sort(files);
    const auto spread = "Spreads/Spread_" + std::string(files[2].substr(15));
    ASSERT_EQ(files.size(), 8u);
    EXPECT_EQ(files[0], "Resources/Fonts.xml");
    EXPECT_EQ(files[1], "Resources/Preferences.xml");
    EXPECT_TRUE(files[3].starts_with("Spreads/Spread_u")) << files[3];
    // Only the text frame gets a story file. The picture frame shows up in the spread alone, by
    // its file name.
    EXPECT_TRUE(files[4].starts_with("Stories/Story_u")) << files[4];
    EXPECT_EQ(files[5], "TemplateSpreads/TemplateSpread_A.xml");
    EXPECT_EQ(files[6], "layoutindex.xml");
    EXPECT_EQ(files[7], "mimetype");

    const std::string story = ReadFile(extracted.GetPath() / files[4]);
    EXPECT_NE(story.find("<Content>Dear &lt;reader&gt; &amp; friends</Content>"), std::string::npos) << story;
    const std::string spreadXml = ReadFile(extracted.GetPath() / files[3]);
    EXPECT_NE(spreadXml.find("Bounds=\"0 0 792 612\""), std::string::npos) << spreadXml;
    EXPECT_NE(spreadXml.find("Picture=\"sea.png\""), std::string::npos) << spreadXml;
    const std::string index = ReadFile(extracted.GetPath() / "layoutindex.xml");
    // The index must name the story by its path within the package, since that is how a reader
    // finds it.
    EXPECT_NE(index.find(files[4]), std::string::npos) << index;
    for (const auto& file : files)
        EXPECT_EQ(ReadFile(extracted.GetPath() / file).find("Added later"), std::string::npos) << file;
}

TEST_F(DocumentExportTest, APackageThatWouldWriteOutsideItsFolderIsNotUnpacked)
{
    const Utils<ITymlPackageUtils> packages;
    const TyFile extracted(folder_ / "extracted");
    fs::create_directory(extracted.GetPath());
    // The two results are separate: valid is about the package's layout, unpacked about whether
    // its entries can be written out. A package without an index is not valid and still unpacks,
    // while one with an escaping name is valid and does not.
    struct Case {
        const char* what;
        std::string bytes;
        bool valid;
        ErrorCode unpacked;
    };
    std::vector<Entry> escaping = kEntries;
    // The bad name comes last, after four good ones. If names were checked only as each entry is
    // written, those four would already be in the folder.
    escaping.push_back({"../escaped.xml", "<x/>"});
    std::vector<Entry> noIndex = {kEntries[0], kEntries[2]};
    std::vector<Entry> notFirst = {kEntries[1], kEntries[0]};
    const Case kCases[] = {
        {"an entry outside", TymlPackage::Write(escaping), true, kBadPackageError},
        {"no index", TymlPackage::Write(noIndex), false, kSuccess},
        {"mimetype not first", TymlPackage::Write(notFirst), false, kSuccess},
        {"not an archive", "<Document/>", false, kBadPackageError},
    };
    for (const Case& test : kCases) {
        const TyFile package(folder_ / "package.tyml");
        WriteFile(package.GetPath(), test.bytes);
        EXPECT_EQ(packages->IsValidPackage(package), test.valid) << test.what;
        EXPECT_EQ(packages->UnpackPackage(package, extracted), test.unpacked) << test.what;
        if (test.unpacked == kSuccess)
            continue;
        EXPECT_FALSE(fs::exists(folder_ / "escaped.xml")) << test.what;
        // The folder is shared by all cases, so it can be empty only in the first. The two after
        // it unpack their entries there, which is why the last case, also refused, skips this
        // check.
        if (test.valid) {
            EXPECT_TRUE(fs::is_empty(extracted.GetPath())) << "nothing is written once one name is refused";
        }
    }
}

TEST_F(DocumentExportTest, AWorkPacketCompletesOnTheMainThreadOnceAndAWaitCompletesItFirst)
{
    const auto manager = FromSession<IBackgroundWorkManager>();
    ASSERT_TRUE(manager);
    const std::thread::id main = std::this_thread::get_id();

    // Holds the job in its loop until the pending check is done, so the packet cannot finish too
    // early. The lambdas refer to this test's locals, so the packet has to be complete before the
    // test returns.
    std::atomic<bool> release = false;
    std::thread::id ranOn;
    int completions = 0;
    const int64_t first = manager->EnqueueWorkPacket(
        [&] {
            ranOn = std::this_thread::get_id();
            while (!release)
                std::this_thread::yield();
        },
        {.name = ZqString::Literal("Work")}, 1, 2,
        [&] {
            EXPECT_TRUE(std::this_thread::get_id() == main);
            ++completions;
        });
    EXPECT_TRUE(manager->IsPacketPending(first));
    release = true;
    manager->WaitForPacket(first, true);
    // ranOn is a plain variable written by the worker. It is read only after the wait has
    // returned, when the job is over.
    EXPECT_TRUE(ranOn != main) << "the job ran on a worker";
    EXPECT_EQ(completions, 1) << "the wait ran the completion before it returned";
    EXPECT_FALSE(manager->IsPacketPending(first));
    // The completion that the job posted finds it done.
    EXPECT_TRUE(loop_->RunUntil([] { return false; }, std::chrono::milliseconds(200)) == false);
    // The condition above is never true, so the loop ran for its full 200 ms and had time to
    // handle the posted completion. The count is still 1.
    EXPECT_EQ(completions, 1);

    // Without a wait, the posted completion runs it.
    int later = 0;
    const int64_t second = manager->EnqueueWorkPacket([] {}, {}, 1, 2, [&] { ++later; });
    EXPECT_NE(second, first);
    ASSERT_TRUE(loop_->RunUntil([&] { return later == 1; }));
    EXPECT_FALSE(manager->IsPacketPending(second));
    // Waiting for a packet that is already complete returns without running its completion again.
    manager->WaitForPacket(second, true);
    EXPECT_EQ(later, 1);
    manager->WaitForPacket(12345, true); // unknown: returns at once
}
