#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/Command.h"
#include "hostlib/dataexchange/IDragDropTarget.h"
#include "hostlib/dataexchange/IDropWidgetHandle.h"
#include "hostlib/document/IOpenDocumentCmdData.h"
#include "hostlib/document/IOpenPlacementData.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "plugin/panels/drop/TarnHostedAppFrameDDTarget.h"
#include "plugin/tools/dragdrop/WDragDropController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <unistd.h>

namespace {

std::vector<std::string> opened;
/// The result of opening a file, by its name; success for the others.
std::map<std::string, ErrorCode> failures;

class OpenData final : public CZqUnknown<IOpenDocumentCmdData> {
public:
    using CZqUnknown::CZqUnknown;
    void Set(const TyFile& file) override { file_ = file; }
    [[nodiscard]] const TyFile& GetFile() const override { return file_; }

private:
    TyFile file_;
};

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
        const std::string name = InterfacePtr<IOpenDocumentCmdData>(this)->GetFile().GetPath().filename().string();
        if (const auto failure = failures.find(name); failure != failures.end()) {
            ErrorUtils::ZqSetGlobalErrorCode(failure->second);
            return;
        }
        opened.push_back(name);
    }
};

/// The placements that the opens were given.
std::vector<std::int32_t> placements;

class Placement final : public CZqUnknown<IOpenPlacementData> {
public:
    using CZqUnknown::CZqUnknown;
    void SetPlacement(std::int32_t kind, void*, void*) override { placements.push_back(kind); }
    [[nodiscard]] std::int32_t GetKind() const override { return kNone; }
    [[nodiscard]] void* GetDocument() const override { return nullptr; }
    [[nodiscard]] void* GetGroup() const override { return nullptr; }
};

/// The groups of keyed texts that the drop logged, each as "category/subcategory/subtype" and its texts.
std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> usageGroups;

class UsageLogger final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool IsEnabled() const override { return true; }
    void LogEvent(std::string_view, std::string_view, std::string_view) override { }
    bool NewDataGroup(std::string_view category, std::string_view subcategory, std::string_view subtype,
                      std::int32_t& group, QK_GroupEvent&) override
    {
        usageGroups.push_back(
            {std::string(category) + "/" + std::string(subcategory) + "/" + std::string(subtype), {}});
        group = std::int32_t(usageGroups.size());
        return true;
    }
    bool AddToGroup(std::int32_t group, std::string_view key, std::string_view value, QK_GroupEvent&) override
    {
        usageGroups.at(std::size_t(group) - 1).second.emplace_back(key, value);
        return true;
    }
};
const AddIn kUsageOnSession{kSessionBoss, {Implementation<UsageLogger>()}};

const BossClass kOpenCmd{kOpenDocumentCmdBoss,
                         {Implementation<OpenCmd>(), Implementation<OpenData>(), Implementation<Placement>()}};

class AppFrameDropTargetTest : public testing::Test {
protected:
    AppFrameDropTargetTest()
    {
        opened.clear();
        failures.clear();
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
        auto* data = new windows::MemoryDataObject;
        data->SetFiles(std::move(files));
        int32_t done = 0;
        WDragDropController::Get()->TARNAppContainerDropGlue(target.get(), data, &done, palette, document);
        data->Release();
        return done != 0;
    }

    ExecutionContext context;
    InterfacePtr<IDragDropTarget> target = FromApplication<IDragDropTarget>();
    CAlert::DialogPresenter previous;
    std::vector<std::string> alerts;
    std::vector<CAlert::Kind> kinds;
};

TEST_F(AppFrameDropTargetTest, OpensTheDroppedDocumentsInOrderUntilOneCannotBeOpened)
{
    ASSERT_TRUE(target);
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
        // PDF files wait for an import that is not there; the first is named.
        {{"/d/r.PDF", "/d/a.tysd", "/d/s.vq"}, {}, {"a.tysd"}, {"\"r.PDF\" cannot be opened."}, false},
    };
    for (const auto& c : cases) {
        opened.clear();
        alerts.clear();
        failures = c.failures;
        EXPECT_EQ(DropFiles(c.files), c.done) << c.files.size() << " files";
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess) << "the drop leaves no error behind";
    }
    EXPECT_THAT(kinds, testing::AllOf(testing::SizeIs(3), testing::Each(CAlert::Kind::kError)))
        << "a file that cannot be opened is an error";
}

TEST_F(AppFrameDropTargetTest, ADroppedLinkOpensWhatItLeadsToAndOneLeadingNowhereStopsTheDropBeforeAnyOpens)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("drop-links-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "poster.tysd") << "x";
    std::filesystem::create_symlink(folder / "poster.tysd", folder / "link.tysd");
    std::filesystem::create_symlink(folder / "link.tysd", folder / "chain.tysd");
    std::filesystem::create_symlink(folder / "gone.tysd", folder / "dangling.tysd");

    EXPECT_TRUE(DropFiles({folder / "chain.tysd", "/d/missing.tysd"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"poster.tysd", "missing.tysd"}))
        << "a link to a link opens the file at its end; a name that is not there is left to the open";

    opened.clear();
    EXPECT_FALSE(DropFiles({folder / "poster.tysd", folder / "dangling.tysd"}));
    EXPECT_EQ(opened, std::vector<std::string>{});
    EXPECT_EQ(alerts, std::vector<std::string>{});
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), ErrorCode{269}) << "the drop leaves why it did nothing";
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    std::filesystem::remove_all(folder);
}

TEST_F(AppFrameDropTargetTest, RefusesDragsFromInsideAndDataWithoutFiles)
{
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
    item->SetPlatformDataObject(files);
    const std::vector items{item};
    CDataObjectIterator iterator(items);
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
    std::uint64_t palette = 0;
    std::uint64_t document = 0;
    const InterfacePtr<IDropPaletteHandle> paletteHandle(target.get());
    const InterfacePtr<IDropDocumentHandle> documentHandle(target.get());
    ASSERT_TRUE(paletteHandle && documentHandle);
    // Neither a drop off the library's windows nor one whose widget is no container of the library has a place.
    for (const auto given : {std::uint64_t{0}, reinterpret_cast<std::uint64_t>(&palette)}) {
        placements.clear();
        document = given ? reinterpret_cast<std::uint64_t>(&document) : 0;
        EXPECT_TRUE(DropFiles({"/d/a.tysd"}, given, document));
        EXPECT_EQ(opened, std::vector<std::string>{"a.tysd"});
        opened.clear();
        EXPECT_EQ(placements, std::vector<std::int32_t>{});
        EXPECT_EQ(*paletteHandle->Get(), nullptr);
        EXPECT_EQ(*documentHandle->Get(), nullptr);
    }
    (void)palette;
}

TEST(AppFrameDropTarget, ReportsHowManyFilesAreConvertedTogetherInBuckets)
{
    const std::pair<std::size_t, std::string_view> cases[] = {
        {1, "1"},      {2, "2-3"},    {3, "2-3"},    {4, "3-5"},     {5, "3-5"},       {6, "5-10"},
        {11, "10-20"}, {21, "20-50"}, {50, "20-50"}, {51, "50-100"}, {200, "100-200"}, {201, "200+"},
    };
    for (const auto& [count, bucket] : cases)
        EXPECT_EQ(TarnHostedAppFrameDDTarget::CountBucket(count), bucket) << count;
}

TEST_F(AppFrameDropTargetTest, ReportsTheConvertedFilesAsOneGroupAndEachFileAsItsOwn)
{
    usageGroups.clear();
    (void)DropFiles({"/d/r.PDF", "/d/a.tysd", "/d/s.vq", "/d/t.vq"});
    using Texts = std::vector<std::pair<std::string, std::string>>;
    const std::string language = LocaleIDConversionUtils::GetFullEnumString(WLocaleSetting::GetLocale());
    const auto open = [&language](const char* extension) {
        return std::pair{std::string("Creation/ConvertPDF/pdf-open"), Texts{{"event.type", "click"},
                                                                            {"event.language", language},
                                                                            {"event.value", "drag-drop"},
                                                                            {"exp.variation_id", extension}}};
    };
    EXPECT_EQ(usageGroups,
              (std::vector{std::pair{std::string("Creation/ConvertPDF/pdf-import"), Texts{{"event.type", "click"},
                                                                                          {"event.value", "drag-drop"},
                                                                                          {"event.language", language},
                                                                                          {"content.extension", "2-3"},
                                                                                          {"content.mimetype", "2"}}},
                           open("pdf"), open("vq"), open("vq")}));
    usageGroups.clear();
    (void)DropFiles({"/d/a.tysd"});
    EXPECT_EQ(usageGroups.size(), 0U) << "a drop with nothing to convert reports none";
}

} // namespace
