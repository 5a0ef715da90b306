/*
 * Checks what the frame's drop target does with dropped files: which it opens and in what order,
 * which it gathers for one conversion, where it stops, and which alerts, usage events and error
 * code it leaves. Test versions of the session flags, the usage recorder, the file check and the
 * open and import commands write what happens to lists. DropFiles sends a drop through the
 * drag-and-drop controller to the target, and a test then compares the lists. Opens run during the
 * drop, while the conversion is scheduled and waits until scheduled commands are processed. The
 * lists outlive a test, so they must be cleared before use.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/dataexchange/IDragDropTarget.h"
#include "hostlib/dataexchange/IDropWidgetHandle.h"
#include "hostlib/dataexchange/IDroppedFileCheck.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/document/IOpenDocumentFlags.h"
#include "hostlib/document/IOpenPlacementData.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISecondaryUsageRecorder.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "plugin/panels/drop/TarnHostedAppFrameDDTarget.h"
#include "plugin/tools/dragdrop/WDragDropController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include <unistd.h>

namespace {

// Bare file names in the order of the opens that succeeded; a file listed in failures is not
// added.
std::vector<std::string> opened;
/// The result of opening a file, by its name; success for the others.
std::map<std::string, ErrorCode> failures;

/// The session's flags around each dropped file, as the host keeps them.
template <class Flag>
class TestFlag final : public CZqUnknown<Flag> {
public:
    using CZqUnknown<Flag>::CZqUnknown;
    void Set(bool on) override { value = on; }
    [[nodiscard]] bool Get() const override { return value; }
    // Static, so the open command and the tests reach it without the session. Each Flag type has a
    // value of its own, so raising the silence flag leaves the drop flag as it is. The fixture
    // does not reset it: the drop itself has to lower it.
    static inline bool value = false;
};
using DropOpenFlag = TestFlag<IFileDropOpenFlag>;
using SilenceFlag = TestFlag<IOpenErrorSilenceFlag>;
const AddIn kFlagsOnSession{kSessionBoss, {Implementation<DropOpenFlag>(), Implementation<SilenceFlag>()}};

/// Whether the dropped-file flag was up while each file opened, by its name.
std::vector<std::string> openedWhileDropping;
/// The files whose open tells the user itself why it failed, and so silences the drop's alert.
std::set<std::string> explainedByTheOpen;

/// What the second usage recorder was told, as "FEATURE/NAME/VALUE" and "FEATURE/NAME closed".
std::vector<std::string> recorded;

// Both calls write to one list, so a test sees their order too: logging F, N and V and then
// closing F and N gives "F/N/V" followed by "F/N closed".
class TestRecorder final : public CZqUnknown<ISecondaryUsageRecorder> {
public:
    using CZqUnknown::CZqUnknown;
    void LogEvent(std::string_view feature, std::string_view name, std::string_view value) override
    {
        recorded.push_back(std::string(feature) + "/" + std::string(name) + "/" + std::string(value));
    }
    void CloseAction(std::string_view feature, std::string_view name) override
    {
        recorded.push_back(std::string(feature) + "/" + std::string(name) + " closed");
    }
};
const AddIn kRecorderOnSession{kSessionBoss, {Implementation<TestRecorder>()}};

/// The host's check of dropped files: it refuses the files of one name.
std::string refusedName;
std::vector<std::string> checked;

// SetFile has to come before IsRefused. The name is noted when the answer is asked for and not
// when the file is set, so the list holds the files that were really checked.
class TestFileCheck final : public CZqUnknown<IDroppedFileCheck> {
public:
    using CZqUnknown::CZqUnknown;
    void SetFile(const TyFile& file) override { name_ = file.GetPath().filename().string(); }
    [[nodiscard]] bool IsRefused() const override
    {
        checked.push_back(name_);
        return name_ == refusedName;
    }

private:
    std::string name_;
};
// Has a boss of its own, so the code that checks files creates this test version under the host's
// usual class.
const BossClass kFileCheck{kDroppedFileCheckBoss, {Implementation<TestFileCheck>()}};

class OpenData final : public CZqUnknown<IOpenDocumentCmdData> {
public:
    using CZqUnknown::CZqUnknown;
    void Set(const TyFile& file) override { file_ = file; }
    [[nodiscard]] const TyFile& GetFile() const override { return file_; }

private:
    TyFile file_;
};

// Takes the place of the host's open command. It opens nothing: it reads the file's name and then
// either sets the error that the test chose for that name or records the file as opened.
class OpenCmd final : public Command {
public:
    explicit OpenCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

protected:
    void SetUpTarget() override { SetTarget(kApplicationTarget); }
    void Do() override
    {
        // The file comes from the command's own boss, where kOpenCmd puts the command data beside
        // the command, so the data must be set before the command is processed.
        const std::string name = InterfacePtr<IOpenDocumentCmdData>(this)->GetFile().GetPath().filename().string();
        // The two flag steps come before the failure check, so a file that fails is still noted as
        // opened under the flag and can still silence the drop's alert.
        if (DropOpenFlag::value)
            openedWhileDropping.push_back(name);
        if (explainedByTheOpen.contains(name))
            SilenceFlag::value = true;
        if (const auto failure = failures.find(name); failure != failures.end()) {
            // Do has no result to return, so the failure travels by the global error code, and the
            // name stays out of the opened list.
            ErrorUtils::ZqSetGlobalErrorCode(failure->second);
            return;
        }
        opened.push_back(name);
    }
};

/// The placements that the opens were given.
std::vector<std::int32_t> placements;

// Notes a placement when one is set, so an empty list means that the open was given none. The
// getters answer fixed values and do not give back what was set.
class Placement final : public CZqUnknown<IOpenPlacementData> {
public:
    using CZqUnknown::CZqUnknown;
    void SetPlacement(std::int32_t kind, void*, void*) override { placements.push_back(kind); }
    [[nodiscard]] std::int32_t GetKind() const override { return kNone; }
    [[nodiscard]] void* GetDocument() const override { return nullptr; }
    [[nodiscard]] void* GetGroup() const override { return nullptr; }
};

const BossClass kOpenCmd{kOpenDocumentCmdBoss,
                         {Implementation<OpenCmd>(), Implementation<OpenData>(), Implementation<Placement>()}};

/// The files that each conversion took, by name, once it ran.
std::vector<std::vector<std::string>> imported;

class ImportList final : public CZqUnknown<IPDFImportFileList> {
public:
    using CZqUnknown::CZqUnknown;
    void SetFiles(std::vector<TyFile> files) override { files_ = std::move(files); }
    [[nodiscard]] const std::vector<TyFile>& GetFiles() const override { return files_; }

private:
    std::vector<TyFile> files_;
};

// Adds one inner list for each run, so files converted together differ from files converted one by
// one: {{"r.pdf", "s.vq"}} is one conversion of two files, not two conversions.
class ImportCmd final : public Command {
public:
    explicit ImportCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

protected:
    void SetUpTarget() override { SetTarget(kApplicationTarget); }
    void Do() override
    {
        std::vector<std::string> names;
        for (const TyFile& file : InterfacePtr<IPDFImportFileList>(this)->GetFiles())
            names.push_back(file.GetPath().filename().string());
        imported.push_back(std::move(names));
    }
};

const BossClass kImportCmd{kPDFImportCmdBoss, {Implementation<ImportCmd>(), Implementation<ImportList>()}};

class AppFrameDropTargetTest : public testing::Test {
protected:
    AppFrameDropTargetTest()
    {
        opened.clear();
        failures.clear();
        imported.clear();
        openedWhileDropping.clear();
        explainedByTheOpen.clear();
        recorded.clear();
        refusedName.clear();
        checked.clear();
        // The usage log belongs to a single shared manager, so events from an earlier test would
        // otherwise appear in this one.
        SDMUsageLoggingManager::GetInstance().Clear();
        // Answers button 1 at once, so an alert does not hold up the drop, and keeps its text and
        // kind. The lambda holds this fixture's address, so the destructor must put the old
        // presenter back before the fixture is gone.
        previous = CAlert::SetDialogPresenter([this](const CAlert::Request& request) {
            alerts.push_back(request.message.GetUTF8String());
            kinds.push_back(CAlert::KindOf(request));
            return CAlert::Answer{.button = 1};
        });
    }
    ~AppFrameDropTargetTest() override { CAlert::SetDialogPresenter(previous); }

    /// Drops the files on the frame as the desktop would; answers whether the drop was done.
    bool DropFiles(std::vector<std::filesystem::path> files, std::uint64_t palette = 0, std::uint64_t document = 0)
    {
        // Starts with one reference, which this function gives up after the glue has returned; the
        // files are needed until then.
        auto* data = new windows::MemoryDataObject;
        data->SetFiles(std::move(files));
        int32_t done = 0;
        // The palette and the document travel as addresses in integers, with 0 for none. The
        // outcome comes back through done, where any value but 0 means that the drop was done.
        WDragDropController::Get()->TARNAppContainerDropGlue(target.get(), data, &done, palette, document);
        data->Release();
        return done != 0;
    }

    ExecutionContext context;
    // Declared after the context, so it is asked of the application while the context exists and
    // is released before it.
    InterfacePtr<IDragDropTarget> target = FromApplication<IDragDropTarget>();
    CAlert::DialogPresenter previous;
    std::vector<std::string> alerts;
    std::vector<CAlert::Kind> kinds;
};

TEST_F(AppFrameDropTargetTest, OpensTheDroppedDocumentsInOrderUntilOneCannotBeOpened)
{
    ASSERT_TRUE(target);
    // The error code decides how the drop goes on. A missing filter gives an alert with a reason,
    // 720 gives the general alert, and both end the drop. 29449 gives no alert and lets the next
    // file open. The last row shows that the extension is matched without regard to case, since
    // r.PDF is not sent to the open command.
    const struct {
        std::vector<std::filesystem::path> files;
        std::map<std::string, ErrorCode> failures;
        std::vector<std::string> opened;
        std::vector<std::string> alerts;
        bool done;
    } cases[] = {
        {{"/d/a.tysd", "/d/b.tysd"}, {}, {"a.tysd", "b.tysd"}, {}, true},
        // A file of a kind that nothing opens ends the drop after one alert, and the drop is not done.
        {{"/d/a.tysd", "/d/x.csv", "/d/c.tysd"},
         {{"x.csv", kNoOpenFilterError}},
         {"a.tysd"},
         {"\"x.csv\" cannot be opened: Tessary has no filter for files of this kind."},
         false},
        {{"/d/bad.tysd", "/d/c.tysd"}, {{"bad.tysd", ErrorCode{720}}}, {}, {"\"bad.tysd\" cannot be opened."}, false},
        // Quiet refusals go on with the next file.
        {{"/d/q.tysd", "/d/c.tysd"}, {{"q.tysd", ErrorCode{29449}}}, {"c.tysd"}, {}, true},
        // PDF files are converted together once the others have opened.
        {{"/d/r.PDF", "/d/a.tysd", "/d/s.vq"}, {}, {"a.tysd"}, {}, true},
    };
    for (const auto& c : cases) {
        opened.clear();
        alerts.clear();
        // Replaced as a whole for each row, so a failure set for one row does not reach the next.
        failures = c.failures;
        // The last row counts as done, although the conversion that it leaves behind has not run
        // yet.
        EXPECT_EQ(DropFiles(c.files), c.done) << c.files.size() << " files";
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess) << "the drop leaves no error behind";
    }
    // Unlike alerts, kinds is not cleared between the rows, so it adds up over the loop: one alert
    // for x.csv and one for bad.tysd make 2.
    EXPECT_THAT(kinds, testing::AllOf(testing::SizeIs(2), testing::Each(CAlert::Kind::kError)))
        << "a file that cannot be opened is an error";
}

TEST_F(AppFrameDropTargetTest, ADroppedLinkOpensWhatItLeadsToAndOneLeadingNowhereStopsTheDropBeforeAnyOpens)
{
    // The process id in the name keeps two runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("drop-links-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "poster.tysd") << "x";
    // The links form a chain of two steps, chain.tysd to link.tysd to poster.tysd, while
    // dangling.tysd points to gone.tysd, which is not created.
    std::filesystem::create_symlink(folder / "poster.tysd", folder / "link.tysd");
    std::filesystem::create_symlink(folder / "link.tysd", folder / "chain.tysd");
    std::filesystem::create_symlink(folder / "gone.tysd", folder / "dangling.tysd");

    // The open is recorded under the name poster.tysd, which shows that links are followed before
    // the open command gets its file.
    EXPECT_TRUE(DropFiles({folder / "chain.tysd", "/d/missing.tysd"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"poster.tysd", "missing.tysd"}))
        << "a link to a link opens the file at its end; a name that is not there is left to the open";

    opened.clear();
    // The good file stands first and still does not open, so links are followed for the whole drop
    // before the first open.
    EXPECT_FALSE(DropFiles({folder / "poster.tysd", folder / "dangling.tysd"}));
    EXPECT_EQ(opened, std::vector<std::string>{});
    EXPECT_EQ(alerts, std::vector<std::string>{});
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), ErrorCode{269}) << "the drop leaves why it did nothing";
    // The stopped drop leaves its error set, so the test clears it before it ends.
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    std::filesystem::remove_all(folder);
}

TEST_F(AppFrameDropTargetTest, RefusesDragsFromInsideAndDataWithoutFiles)
{
    // Neither of the two answers, so the first check proves that the glue wrote one.
    int32_t accept = -1;
    auto* files = new windows::MemoryDataObject;
    files->SetFiles({"/d/a.tysd"});
    WDragDropController::Get()->TARNAppContainerWouldAcceptGlue(target.get(), files, &accept);
    EXPECT_EQ(accept, 1);

    auto* text = new windows::MemoryDataObject;
    text->SetBytes(CF_UNICODETEXT, "a");
    WDragDropController::Get()->TARNAppContainerWouldAcceptGlue(target.get(), text, &accept);
    EXPECT_EQ(accept, 0);
    EXPECT_FALSE(DropFiles({}));
    EXPECT_EQ(opened, std::vector<std::string>{});

    // Whatever the data, a drag that starts in the application is for its views.
    const auto item = CreateObject<IZqDataObject>(kDataObjectBoss);
    // The same files that were accepted above, so what differs here is that the drag has a source.
    item->SetPlatformDataObject(files);
    const std::vector items{item};
    CDataObjectIterator iterator(items);
    // A source that is not null marks the drag as one from inside. The address is the target's
    // own, and it must be refused with no drop action at all.
    const auto* anySource = reinterpret_cast<IDragDropSource*>(target.get());
    EXPECT_EQ(
        target->HandleCouldAcceptTypes(iterator, const_cast<IDragDropSource*>(anySource), WDragDropController::Get())
            .dropActions,
        0u);
    files->Release();
    text->Release();
}

TEST_F(AppFrameDropTargetTest, PlacesNothingWithoutAPaletteUnderTheDropAndForgetsWhatTheDropHandedIt)
{
    // The addresses of these two variables serve as handles that do not belong to a container of
    // the library.
    std::uint64_t palette = 0;
    std::uint64_t document = 0;
    const InterfacePtr<IDropPaletteHandle> paletteHandle(target.get());
    const InterfacePtr<IDropDocumentHandle> documentHandle(target.get());
    ASSERT_TRUE(paletteHandle && documentHandle);
    // Neither a drop off the library's windows nor one whose widget is no container of the library has a place.
    for (const auto given : {std::uint64_t{0}, reinterpret_cast<std::uint64_t>(&palette)}) {
        // The fixture does not clear this list, so each pass does it.
        placements.clear();
        // Keeps the handles in step: the first pass gives 0 for both and the second gives an
        // address for both.
        document = given ? reinterpret_cast<std::uint64_t>(&document) : 0;
        EXPECT_TRUE(DropFiles({"/d/a.tysd"}, given, document));
        EXPECT_EQ(opened, std::vector<std::string>{"a.tysd"});
        opened.clear();
        EXPECT_EQ(placements, std::vector<std::int32_t>{});
        // Get answers the address of the slot that holds the handle for the time of the drop. On
        // the second pass the slot was given an address, so null here means that it was emptied
        // afterwards.
        EXPECT_EQ(*paletteHandle->Get(), nullptr);
        EXPECT_EQ(*documentHandle->Get(), nullptr);
    }
    (void)palette;
}

// Needs no fixture, as CountBucket is called on the class without a target or a context.
TEST(AppFrameDropTarget, ReportsHowManyFilesAreConvertedTogetherInBuckets)
{
    // Neighbouring labels share an end, and a count at that end belongs to the lower bucket: 3
    // gives "2-3" and 4 is the first in "3-5", just as 50 gives "20-50" and 51 gives "50-100".
    // Above 200 there is one open bucket.
    const std::pair<std::size_t, std::string_view> cases[] = {
        {1, "1"},      {2, "2-3"},    {3, "2-3"},    {4, "3-5"},     {5, "3-5"},       {6, "5-10"},
        {11, "10-20"}, {21, "20-50"}, {50, "20-50"}, {51, "50-100"}, {200, "100-200"}, {201, "200+"},
    };
    for (const auto& [count, bucket] : cases)
        EXPECT_EQ(TarnHostedAppFrameDDTarget::CountBucket(count), bucket) << count;
}

TEST_F(AppFrameDropTargetTest, PDFFilesGatheredBeforeAFileThatCannotBeOpenedAreStillConvertedAndTheDropIsDone)
{
    failures = {{"bad.tysd", ErrorCode{720}}};
    // The files are taken in order: r.pdf and s.vq are gathered, bad.tysd fails with 720 and ends
    // the loop, and t.pdf is left out. With nothing gathered, the same failure would make the drop
    // not done.
    EXPECT_TRUE(DropFiles({"/d/r.pdf", "/d/s.vq", "/d/bad.tysd", "/d/t.pdf"})) << "the conversion was scheduled";
    EXPECT_EQ(alerts, std::vector<std::string>{"\"bad.tysd\" cannot be opened."});
    EXPECT_EQ(imported, std::vector<std::vector<std::string>>{}) << "the conversion waits for its turn";
    (void)CmdUtils::ProcessScheduledCommands();
    // Both names stand in one inner list, so a single command converted the two files.
    EXPECT_EQ(imported, (std::vector<std::vector<std::string>>{{"r.pdf", "s.vq"}}))
        << "the file after the one that failed is not reached";
    // Checked after the conversion has run, so neither the failed open nor the import leaves an
    // error behind.
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
}

TEST_F(AppFrameDropTargetTest, ReportsTheConvertedFilesAsOneEventAndEachFileAsItsOwn)
{
    (void)DropFiles({"/d/r.PDF", "/d/a.tysd", "/d/s.vq", "/d/t.vq"});
    // Taken from the current locale, so the expected events hold in whatever language the test
    // runs.
    const std::string language = LocaleIDConversionUtils::GetFullEnumString(WLocaleSetting::GetLocale());
    // Builds the event expected for one converted file. The variation is its extension in lower
    // case, so r.PDF is reported as pdf.
    const auto open = [&language](const char* extension) {
        TySDMEvent event("Creation", "ConvertPDF", "click", "pdf-open");
        event.AddSDMData("event.language", language);
        event.AddSDMData("event.value", "drag-drop");
        event.AddSDMData("exp.variation_id", extension);
        return event;
    };
    // Stands for the whole conversion. Three files are gathered, r.PDF, s.vq and t.vq, and a count
    // of 3 falls in the bucket "2-3"; a.tysd is opened and not counted.
    TySDMEvent import("Creation", "ConvertPDF", "click", "pdf-import");
    import.AddSDMData("event.value", "drag-drop");
    import.AddSDMData("event.language", language);
    import.AddSDMData("content.extension", "2-3");
    import.AddSDMData("content.mimetype", 2);
    // The event for the conversion comes first, then those for the files in the order of the drop,
    // with no event for a.tysd.
    EXPECT_EQ(SDMUsageLoggingManager::GetInstance().Events(),
              (std::vector{import, open("pdf"), open("vq"), open("vq")}));
    SDMUsageLoggingManager::GetInstance().Clear();
    (void)DropFiles({"/d/a.tysd"});
    EXPECT_EQ(SDMUsageLoggingManager::GetInstance().Events().size(), 0U)
        << "a drop with nothing to convert reports none";
}

/// Data that says it carries files and then gives none, as a program whose drag has gone may.
class FilesGone final : public IDataObject {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = this;
        // A pointer handed out through COM carries a reference of its own, which the receiver
        // releases.
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override
    {
        // Returns 0 directly, because the counter is part of the object and must not be read once
        // the object is deleted.
        if (--references_ == 0) {
            delete this;
            return 0;
        }
        return references_;
    }
    HRESULT GetData(const FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
    // Says yes to the file format alone, so the data looks like a drop of files until GetData
    // refuses it.
    HRESULT QueryGetData(const FORMATETC* format) override
    {
        return format && format->cfFormat == CF_HDROP ? S_OK : DV_E_FORMATETC;
    }

private:
    // Private, so the object ends through Release and cannot be deleted from outside or put on the
    // stack. The count starts at 1 for the code that creates it.
    ~FilesGone() = default;
    ULONG references_ = 1;
};

TEST_F(AppFrameDropTargetTest, ADropWhoseFilesCannotBeTakenInIsNotDoneAndSaysNothing)
{
    auto* data = new FilesGone;
    int32_t done = -1;
    // Called directly, since DropFiles makes data that really has files.
    WDragDropController::Get()->TARNAppContainerDropGlue(target.get(), data, &done, 0, 0);
    data->Release();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(opened, std::vector<std::string>{});
    EXPECT_EQ(alerts, std::vector<std::string>{});
    EXPECT_EQ(recorded, std::vector<std::string>{}) << "no usage action is opened";
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
}

TEST_F(AppFrameDropTargetTest, EachDroppedFileOpensUnderTheDropFlagAndAnOpenThatExplainedItselfIsNotAlertedAgain)
{
    // This file both fails and raises the silence flag. The same 720 that gives an alert and ends
    // the drop for bad.tysd gives no alert here, and b.tysd still opens.
    explainedByTheOpen = {"told.tysd"};
    failures = {{"told.tysd", ErrorCode{720}}};
    EXPECT_TRUE(DropFiles({"/d/a.tysd", "/d/told.tysd", "/d/b.tysd"})) << "the last file opened";
    EXPECT_EQ(openedWhileDropping, (std::vector<std::string>{"a.tysd", "told.tysd", "b.tysd"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"a.tysd", "b.tysd"})) << "the files after it still open";
    EXPECT_EQ(alerts, std::vector<std::string>{});
    EXPECT_FALSE(DropOpenFlag::value);
    EXPECT_FALSE(SilenceFlag::value) << "cleared after each file";
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
}

TEST_F(AppFrameDropTargetTest, TheDropIsOneUsageActionClosedAlsoWhenTheOpeningEndsEarly)
{
    failures = {{"x.csv", kNoOpenFilterError}};
    // The failure ends the opening before a.tysd, and the closing entry must be there all the
    // same; otherwise the action would stay open after a failed drop.
    EXPECT_FALSE(DropFiles({"/d/x.csv", "/d/a.tysd"}));
    EXPECT_EQ(recorded, (std::vector<std::string>{"BasicActions/Open/DragToTessary", "BasicActions/Open closed"}));
    // Lets the second drop be compared alone, which shows that each drop opens and closes an
    // action of its own.
    recorded.clear();
    EXPECT_TRUE(DropFiles({"/d/a.tysd"}));
    EXPECT_EQ(recorded, (std::vector<std::string>{"BasicActions/Open/DragToTessary", "BasicActions/Open closed"}));
}

TEST_F(AppFrameDropTargetTest, AFileThatTheHostRefusesStopsTheDropBeforeAnythingOpens)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("drop-check-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Both files have to exist, because a file that is not there is not checked, as missing.tysd
    // shows.
    std::ofstream(folder / "a.tysd") << "x";
    std::ofstream(folder / "locked.tysd") << "x";
    // The refused file comes second, so a.tysd, which passes the check, proves that the checking
    // is over before the first open.
    refusedName = "locked.tysd";

    EXPECT_FALSE(DropFiles({folder / "a.tysd", folder / "locked.tysd", "/d/missing.tysd"}));
    EXPECT_EQ(checked, (std::vector<std::string>{"a.tysd", "locked.tysd"})) << "only files that are there are checked";
    EXPECT_EQ(opened, std::vector<std::string>{});
    EXPECT_EQ(alerts, std::vector<std::string>{});
    EXPECT_EQ(recorded, std::vector<std::string>{}) << "a drop stopped before it opens anything opens no usage action";
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kDroppedFileRefusedError) << "the drop leaves why it did nothing";
    // As with the dangling link, the stopped drop leaves its error set, and the test takes it
    // away.
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    std::filesystem::remove_all(folder);
}

} // namespace
