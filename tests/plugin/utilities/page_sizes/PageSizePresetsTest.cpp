/*
 * Checks how page-size presets are stored as XML, edited by a dialog and merged with built-in
 * providers into one list. Three table providers, registered as bosses of the page-size service,
 * stand beside the custom presets read from the preset file. Each PageSizePresetsTest gets a
 * temporary profile folder and a bound XML client in SetUp, writes a preset file, then reads it
 * back through the presets utility or fills a list from it. Further tests cover the custom row of
 * a drop-down, the comparison of presets and the resource that names the providers' order.
 */
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"
#include "platform/bus/Bus.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "plugin/interface_bus/api/WOQClient.h"
#include "plugin/utilities/page_sizes/api/CustomPageSizes.h"
#include "plugin/utilities/page_sizes/api/IPrivatePageSizePresetUtils.h"
#include "plugin/utilities/page_sizes/api/PageSizeProviderOrder.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t kAll = IPageSizeProviderList::kAllIntents;
// Intents are single bits that combine into a mask: print and web together are 3.
constexpr uint32_t kPrint = 1;
constexpr uint32_t kWeb = 2;
constexpr uint32_t kMobile = 4;

// One row of a provider's table; the intent is a mask of the bits above or kAll.
struct Item {
    const char* name;
    ZqPageSize size;
    uint32_t intent;
};

// Global because the tests do not hold the providers, which are made from their classes; SetUp
// sets both back to zero.
int gIntentQueries = 0;
int gCountQueries = 0;

/// A built-in provider, with the items of its table.
template <const std::vector<Item>& kItems>
class TableProvider final : public CZqUnknown<IPageSizeProviderList> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] int32_t GetNumItems() const override
    {
        // Counted so that a test can prove a list asks for the number of items just once per
        // provider.
        ++gCountQueries;
        return static_cast<int32_t>(kItems.size());
    }
    [[nodiscard]] ZqString GetNthItemName(int32_t i) const override { return ZqString::Literal(At(i).name); }
    [[nodiscard]] ZqPageSize GetNthItemSize(int32_t i) const override { return At(i).size; }
    [[nodiscard]] uint32_t GetNthItemIntent(int32_t i) const override
    {
        ++gIntentQueries;
        return At(i).intent;
    }

private:
    // at() throws for an index past the end, and a negative one becomes a huge size_t and throws
    // as well, so a wrong index fails loudly.
    static const Item& At(int32_t i) { return kItems.at(static_cast<size_t>(i)); }
};

// Between them the tables hold items for one intent, for two and for all, so the print, web and
// mobile masks give different lists.
const std::vector<Item> kLetterItems{
    {"Letter", {612, 792}, kPrint}, {"Tabloid", {792, 1224}, kAll}, {"Phone", {360, 640}, kMobile}};
const std::vector<Item> kMetricItems{{"A4", {595.28, 841.89}, kAll}, {"A5", {419.53, 595.28}, kPrint | kWeb}};
const std::vector<Item> kNoItems{};

constexpr auto kLetterBoss = IdFromName<ClassID>("LetterSizesBoss");
constexpr auto kMetricBoss = IdFromName<ClassID>("MetricSizesBoss");
constexpr auto kEmptyBoss = IdFromName<ClassID>("NoSizesBoss");
// Declared as letter, metric, empty, while kOrder says metric, empty, letter, so a result in
// kOrder's sequence cannot stem from the order of declaration.
const BossClass kLetter{kLetterBoss, {Provides<kPageSizeService>(), Implementation<TableProvider<kLetterItems>>()}};
const BossClass kMetric{kMetricBoss, {Provides<kPageSizeService>(), Implementation<TableProvider<kMetricItems>>()}};
const BossClass kEmpty{kEmptyBoss, {Provides<kPageSizeService>(), Implementation<TableProvider<kNoItems>>()}};

/// The built-in providers and their order, as the plug-in's order names them.
const std::vector<ClassID> kOrder{kMetricBoss, kEmptyBoss, kLetterBoss};

std::vector<std::string> Texts(const std::vector<ZqString>& strings)
{
    std::vector<std::string> texts;
    for (const auto& text : strings)
        texts.push_back(text.Translated().GetUTF8String());
    return texts;
}

/// A profile of its own, the plug-in's XML client bound to the interface bus, and the presets utility.
class PageSizePresetsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The preset file's path is taken from the profile folder, so this keeps the tests away
        // from a real profile and from one another.
        FileUtils::SetProfileFolder(TyFile(folder_.Path()));
        // Presets are read and written through this XML client, so it is bound before the first
        // test step.
        ASSERT_TRUE(BindWOQClient(bus::ResolveProcAddress));
        ASSERT_TRUE(utils_);
        gIntentQueries = 0;
        gCountQueries = 0;
    }

    void TearDown() override
    {
        // The utility goes first, then the context's objects, and the XML client last, when what
        // may use it has been released.
        utils_.reset();
        context_.ReleaseObjects();
        UnbindWOQClient();
    }

    [[nodiscard]] TyFile PresetFile() const { return utils_->GetPresetFile(); }

    void SavePresets(const PageSizePresets& presets)
    {
        // A new profile has no presets folder yet, and the file cannot be written without one. A
        // failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(FileUtils::CreateFolderIfNeeded(FileUtils::GetParentDirectory(PresetFile())));
        ASSERT_EQ(utils_->WritePageSizePresetFile(PresetFile(), presets.names, presets.sizes), kSuccess);
    }

    /// The rows of a list, and the sizes of the entries beside them.
    std::pair<std::vector<std::string>, std::vector<PageSizeListEntry>> Fill(uint32_t mask)
    {
        // The vectors start with leftovers of different lengths, 1 and 3. Equal lengths and exact
        // rows afterwards show that the filling replaces what was there.
        std::vector<ZqString> rows{ZqString::Literal("stale")};
        std::vector<PageSizeListEntry> entries(3);
        utils_->FillPageSizeList(rows, mask, entries, kOrder);
        // A chosen row's number is the index of its entry, so the two vectors must stay equally
        // long.
        EXPECT_EQ(rows.size(), entries.size());
        return {Texts(rows), entries};
    }

    // Members are destroyed in reverse order, so the folder outlives the context and the utility.
    TempFolder folder_;
    ExecutionContext context_;
    Utils<IPrivatePageSizePresetUtils> utils_;
};

TEST_F(PageSizePresetsTest, APresetFileReadsBackAsTheSameNamesAndSizes)
{
    // The names hold characters that XML must escape and others beyond ASCII; the sizes run from
    // 1e-3 to 1920 to catch lost digits.
    const PageSizePresets written{
        {ZqString::Literal("Tom & <Jerry> \"1\""), ZqString::Literal("Écran ✓"), ZqString::Literal("Tiny")},
        {{595.2756, 841.8898, {300, 300}}, {1920, 1080}, {0.5, 1e-3}}};
    SavePresets(written);

    std::vector<ZqString> names;
    // One entry is there before the read and is expected first afterwards: reading a preset file
    // appends, unlike FillPageSizeList.
    std::vector<PageSizeListEntry> entries{{kZqPageSizeDefine, {}}};
    utils_->ReadOnePageSizePresetFile(PresetFile(), names, entries);

    EXPECT_THAT(Texts(names), ElementsAre("Tom & <Jerry> \"1\"", "Écran ✓", "Tiny"));
    // The name is the user's own text, so it must not be looked up as a string key.
    EXPECT_FALSE(names[0].IsTranslatable());
    // Entries read from a file carry the class of the utility itself, in place of a provider's.
    const ClassID utilsClass = GetClass(utils_.get());
    EXPECT_THAT(entries,
                ElementsAre(PageSizeListEntry{kZqPageSizeDefine, {}}, PageSizeListEntry{written.sizes[0], utilsClass},
                            PageSizeListEntry{written.sizes[1], utilsClass},
                            PageSizeListEntry{written.sizes[2], utilsClass}));
}

TEST_F(PageSizePresetsTest, TheFileSaysEveryPresetIsForAllIntentsInNumbersOfNoLocale)
{
    SavePresets({{ZqString::Literal("A"), ZqString::Literal("B")}, {{595.5, 842}, {100.25, 200, {150, 150}}}});
    std::string text;
    ASSERT_EQ(StreamUtil::ReadFile(PresetFile(), text), kSuccess);
    EXPECT_THAT(text, HasSubstr("<?xml version=\"1.0\""));
    EXPECT_THAT(text, HasSubstr("<PageSizes>"));
    EXPECT_THAT(text, HasSubstr("<Name>A</Name>"));
    // The decimal separator is a point and whole numbers have no decimals, whatever the user's
    // locale, so the file can be read under another one.
    EXPECT_THAT(text, HasSubstr("<Width>595.5</Width>"));
    EXPECT_THAT(text, HasSubstr("<Height>842</Height>"));
    EXPECT_THAT(text, HasSubstr("<Ppi>150</Ppi>"));
    size_t intents = 0;
    for (size_t at = text.find("<Intent>kAll</Intent>"); at != std::string::npos; at = text.find("<Intent>", at + 1))
        ++intents;
    EXPECT_EQ(intents, 2u);
}

TEST_F(PageSizePresetsTest, ANameWithoutASizeIsNotWritten)
{
    // Two names but one size: "B" has no size at its index and is dropped, while "A" keeps 10 by
    // 20.
    SavePresets({{ZqString::Literal("A"), ZqString::Literal("B")}, {{10, 20}}});
    std::vector<ZqString> names;
    std::vector<PageSizeListEntry> entries;
    utils_->ReadOnePageSizePresetFile(PresetFile(), names, entries);
    EXPECT_THAT(Texts(names), ElementsAre("A"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].size, (ZqPageSize{10, 20}));
}

TEST_F(PageSizePresetsTest, APresetWithoutANameIsSkippedAndAMissingOrDamagedFileGivesNone)
{
    // The first preset has a size but an empty name; the second has one Ppi of 96, which is
    // expected for both directions.
    const auto file =
        folder_.Write("presets.xml", "<PageSizes>"
                                     "<PageSize><Name></Name><Width>1</Width><Height>2</Height></PageSize>"
                                     "<PageSize><Name>B</Name><Width>3</Width><Height>4</Height>"
                                     "<Ppi>96</Ppi><Intent>kAll</Intent></PageSize></PageSizes>");
    std::vector<ZqString> names;
    std::vector<PageSizeListEntry> entries;
    utils_->ReadOnePageSizePresetFile(TyFile(file), names, entries);
    EXPECT_THAT(Texts(names), ElementsAre("B"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].size, (ZqPageSize{3, 4, {96, 96}}));

    // One file breaks off before its closing tags and the other is no XML. From the first not even
    // the complete-looking name "A" may be taken.
    for (const char* damaged :
         {"<PageSizes><PageSize><Name>A</Name><Width>1</Width><Height>2</Height>", "not xml at all"}) {
        // Cleared by hand because a read appends to both vectors.
        names.clear();
        entries.clear();
        utils_->ReadOnePageSizePresetFile(TyFile(folder_.Write("damaged.xml", damaged)), names, entries);
        EXPECT_THAT(names, IsEmpty()) << damaged;
        EXPECT_THAT(entries, IsEmpty()) << damaged;
        // A damaged file must not leave the global error code set, or a later command could fail
        // because of it.
        EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
    }
    utils_->ReadOnePageSizePresetFile(TyFile(folder_ / "missing.xml"), names, entries);
    EXPECT_THAT(names, IsEmpty());
}

TEST_F(PageSizePresetsTest, APresetWhoseSizeCannotBeReadIsLeftOutAndTheFileKeptBesideWhenSaved)
{
    ASSERT_TRUE(FileUtils::CreateFolderIfNeeded(FileUtils::GetParentDirectory(PresetFile())));
    // This file is well-formed, but "wide" is no number, so one preset is damaged and not the
    // whole file.
    const std::string damaged = "<PageSizes>"
                                "<PageSize><Name>Bad</Name><Width>wide</Width><Height>4</Height></PageSize>"
                                "<PageSize><Name>Good</Name><Width>3</Width><Height>4</Height></PageSize>"
                                "</PageSizes>";
    ASSERT_EQ(StreamUtil::WriteFile(PresetFile(), damaged), kSuccess);
    const auto presets = utils_->CollectDialogPresets(kAll, kOrder);
    EXPECT_THAT(Texts(presets.custom.names), ElementsAre("Good"));

    ZqPageSize chosen;
    // Saving what was read would lose "Bad" for good, as it is not among the presets collected.
    // That is why the original is kept under the added ending ".damaged".
    utils_->StoreEditedPresets(presets.custom, 3, 4, false, chosen);
    EXPECT_EQ(folder_.Read(PresetFile().GetPath().string() + ".damaged"), damaged);
}

TEST_F(PageSizePresetsTest, SavingOverADamagedPresetFileKeepsItBeside)
{
    ASSERT_TRUE(FileUtils::CreateFolderIfNeeded(FileUtils::GetParentDirectory(PresetFile())));
    // Breaks off inside a preset, so nothing can be read from it, yet the user's data is still in
    // the bytes.
    const std::string damaged = "<PageSizes><PageSize><Name>Mine</Name><Width>10</Width>";
    ASSERT_EQ(StreamUtil::WriteFile(PresetFile(), damaged), kSuccess);

    ZqPageSize chosen;
    utils_->StoreEditedPresets({{ZqString::Literal("New")}, {{20, 30}}}, 20, 30, true, chosen);

    std::string kept;
    EXPECT_EQ(StreamUtil::ReadFile(TyFile(PresetFile().GetPath().string() + ".damaged"), kept), kSuccess);
    // The copy has to match byte for byte, not merely hold the same presets.
    EXPECT_EQ(kept, damaged);
    std::vector<ZqString> names;
    std::vector<PageSizeListEntry> entries;
    utils_->ReadOnePageSizePresetFile(PresetFile(), names, entries);
    // The preset file itself now holds the new preset alone; nothing of the damaged one is merged
    // in.
    EXPECT_THAT(Texts(names), ElementsAre("New"));
}

TEST_F(PageSizePresetsTest, ConfirmedPresetsAreSavedAndTheSizeTypedInIsChosen)
{
    SavePresets({{ZqString::Literal("Old"), ZqString::Literal("Gone")}, {{1, 2, {300, 300}}, {3, 4}}});
    // Starts with values that differ from the expected ones, so the check below proves that both
    // the size and the resolution are overwritten.
    ZqPageSize chosen{5, 5, {150, 150}};

    // The dialog deleted "Gone" and kept "Old" as it was.
    EXPECT_EQ(utils_->StoreEditedPresets({{ZqString::Literal("Old")}, {{1, 2, {300, 300}}}}, 100, 200, false, chosen),
              1);
    // The size typed in gets 72 pixels per inch, neither the 150 from before nor the 300 of the
    // stored preset.
    EXPECT_EQ(chosen, (ZqPageSize{100, 200, {72, 72}}));
    std::vector<ZqString> names;
    std::vector<PageSizeListEntry> entries;
    utils_->ReadOnePageSizePresetFile(PresetFile(), names, entries);
    EXPECT_THAT(Texts(names), ElementsAre("Old"));
    // The stored preset keeps its own resolution of 300; the 72 applies to the chosen size alone.
    EXPECT_EQ(entries.at(0).size.WidthPPI(), 300);

    // With the flag true the result is 2, against 1 for the call above with false.
    EXPECT_EQ(utils_->StoreEditedPresets({{ZqString::Literal("Old"), ZqString::Literal("Added")}, {{1, 2}, {7, 8}}}, 7,
                                         8, true, chosen),
              2);
}

TEST_F(PageSizePresetsTest, PresetsThatCannotBeSavedAreReportedAndTheChoiceStands)
{
    // A file in the way of the presets folder.
    folder_.Write(FileUtils::GetParentDirectory(PresetFile()).GetPath().filename(), "in the way");
    std::vector<std::string> told;
    // Takes the messages in place of a real alert. The previous presenter is kept and put back
    // below, because this one refers to a local vector.
    const auto before = CAlert::SetPresenter([&told](const ZqString& message) {
        told.push_back(message.Translated().GetUTF8String());
        return 1;
    });

    ZqPageSize chosen;
    // The result is the same 2 as after a successful save, so a caller learns of the failure
    // through the alert and not from the returned value.
    EXPECT_EQ(utils_->StoreEditedPresets({{ZqString::Literal("New")}, {{20, 30}}}, 20, 30, true, chosen), 2);
    CAlert::SetPresenter(before);

    EXPECT_EQ(chosen, (ZqPageSize{20, 30, {72, 72}}));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0], HasSubstr("could not be saved"));
    // What is in the way must be left as it was, not replaced by a folder.
    EXPECT_EQ(folder_.Read(FileUtils::GetParentDirectory(PresetFile()).GetPath().filename()), "in the way");
}

TEST_F(PageSizePresetsTest, ProvidersComeInTheirOrderAndTheOthersBefore)
{
    IPrivatePageSizePresetUtils::Providers ordered;
    IPrivatePageSizePresetUtils::Providers others;
    // Providers named in the order go to the first vector in that sequence, and those it does not
    // name go to the second.
    utils_->GetPageSizeProviders(ordered, others, kOrder);
    std::vector<ClassID> orderedClasses;
    for (const auto& provider : ordered)
        orderedClasses.push_back(GetClass(provider.get()));
    EXPECT_THAT(orderedClasses, ElementsAreArray(kOrder));
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(GetClass(others[0].get()), kCustomPageSizeProviderBoss);

    ordered.clear();
    others.clear();
    utils_->GetPageSizeProviders(ordered, others, {});
    EXPECT_THAT(ordered, IsEmpty());
    // Without an order all four are others: the three tables and the custom presets' provider.
    EXPECT_EQ(others.size(), 4u);
}

TEST_F(PageSizePresetsTest, TheListGroupsEachProviderBehindTheCustomPresets)
{
    SavePresets({{ZqString::Literal("Mine")}, {{10, 20}}});

    const auto [rows, entries] = Fill(kAll);
    // Custom presets lead, then the groups follow kOrder. The empty provider stands between the
    // metric and letter groups but adds no second separator.
    EXPECT_THAT(rows,
                ElementsAre("Mine", "-", "A4", "A5", "-", "Letter", "Tabloid", "Phone", "-", "Define…", "Custom"));
    // With kAll every item suits, so no item has to be asked for its intent.
    EXPECT_EQ(gIntentQueries, 0);
    // Each provider is asked for its count once: the custom presets' count reads their file.
    EXPECT_EQ(gCountQueries, 3);
    EXPECT_EQ(entries[0], (PageSizeListEntry{{10, 20}, kCustomPageSizeProviderBoss}));
    // Index 2, because "Mine" is 0 and its separator is 1.
    EXPECT_EQ(entries[2], (PageSizeListEntry{{595.28, 841.89}, kMetricBoss}));
    // Separators have an entry too, with an empty size and no class, which keeps rows and entries
    // in step.
    EXPECT_EQ(entries[4], (PageSizeListEntry{kZqPageSizeEmpty, {}}));
    // The last two rows are commands, not sizes, so their entries hold marker sizes and no
    // provider's class.
    EXPECT_EQ(entries[9], (PageSizeListEntry{kZqPageSizeDefine, {}}));
    EXPECT_EQ(entries[10], (PageSizeListEntry{kZqPageSizeCustom, {}}));
}

TEST_F(PageSizePresetsTest, TheMobileIntentPutsTheSizesForEveryIntentBehindEachBatchOfGroups)
{
    SavePresets({{ZqString::Literal("Mine")}, {{10, 20}}});
    // For mobile, "Phone" comes first by itself, and "A4" and "Tabloid", which suit all intents,
    // are gathered from two providers into one group behind it. Print and web keep the groups by
    // provider and drop what does not suit: web loses "Letter" and "Phone".
    const struct {
        uint32_t mask;
        std::vector<std::string> rows;
    } cases[] = {
        {kMobile, {"Mine", "-", "Phone", "-", "A4", "Tabloid", "-", "Define…", "Custom"}},
        {kPrint, {"Mine", "-", "A4", "A5", "-", "Letter", "Tabloid", "-", "Define…", "Custom"}},
        {kWeb, {"Mine", "-", "A4", "A5", "-", "Tabloid", "-", "Define…", "Custom"}},
    };
    for (const auto& [mask, expected] : cases)
        EXPECT_THAT(Fill(mask).first, ElementsAreArray(expected)) << mask;
}

// Bit 20 is none of print, web and mobile, so "A4" and "Tabloid" remain. The custom provider
// without presets and the empty table add neither rows nor separators.
TEST_F(PageSizePresetsTest, AProviderWithoutRowsAddsNoSeparator)
{
    // No presets file, an empty provider, and an intent that only the sizes for every intent suit.
    EXPECT_THAT(Fill(1u << 20).first, ElementsAre("A4", "-", "Tabloid", "-", "Define…", "Custom"));
}

/// A page-size drop-down of a document-setup dialog, with its default rows: 1 for most products, 2 for the others.
constexpr auto kPageSizeDropDownBoss = IdFromName<ClassID>("PageSizesTestDropDownBoss");
// Extends the ordinary drop-down boss with two integers. They share one implementation and are
// told apart by their interface IDs.
const BossClass kPageSizeDropDown{
    kPageSizeDropDownBoss,
    kDropDownWidgetBoss,
    {kIntegerValueImpl.As(kDefaultRowIndexIID), kIntegerValueImpl.As(kAlternateDefaultRowIndexIID)}};

InterfacePtr<IControlView> MakePageSizeDropDown(const std::vector<std::string>& rows, int32_t chosen)
{
    auto dropDown =
        WidgetFactory::MakeWidget(lumoui::MakeRef<lumoui::controls::DropDown>(), WidgetID{4711}, kPageSizeDropDownBoss);
    const InterfacePtr<IDropDownStrings> strings(dropDown.get());
    for (const auto& row : rows)
        strings->AddString(ZqString(row.c_str()));
    // The two default rows differ, so the selection shows which of them was used.
    InterfacePtr<IIntegerValue>(dropDown.get(), kDefaultRowIndexIID)->Set(1);
    InterfacePtr<IIntegerValue>(dropDown.get(), kAlternateDefaultRowIndexIID)->Set(2);
    // Selected last, when the rows are there; -1 stands for no choice.
    InterfacePtr<IDropDownSelection>(dropDown.get())->Select(chosen, false, false);
    return dropDown;
}

std::vector<std::string> Rows(IZqUnknown* dropDown)
{
    const InterfacePtr<IDropDownStrings> strings(dropDown);
    std::vector<std::string> texts;
    for (int32_t row = 0; row < strings->Length(); ++row)
        texts.push_back(strings->GetString(row).GetUTF8String());
    return texts;
}

TEST_F(PageSizePresetsTest, TheCustomRowIsMadeLastOnlyWhenItIsNotAndTheDefaultRowIsChosenWhenNoneIs)
{
    // The locale is global and each case changes it, so it is put back after the loop.
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    // In the first case "Custom" becomes row 0 and the default row 1 does not exist, so nothing is
    // chosen. In the third the custom row is already last, under its key, and is not added again.
    // The last case has a choice, row 0, which stays although a default row exists.
    const struct {
        std::vector<std::string> rows;
        int32_t chosen;
        ProductFeatureSet product;
        std::vector<std::string> expected;
        int32_t nowChosen;
    } cases[] = {
        {{}, -1, ProductFeatureSet::kTessary, {"Custom"}, -1},
        {{"A4", "Letter"}, -1, ProductFeatureSet::kTessary, {"A4", "Letter", "Custom"}, 1},
        {{"A4", "Letter", "New_Document_Custom"}, -1, ProductFeatureSet::kQuirel, {"A4", "Letter", "Custom"}, 2},
        {{"A4", "Letter", "Tabloid"}, -1, ProductFeatureSet::kAllProducts, {"A4", "Letter", "Tabloid", "Custom"}, 2},
        {{"A4", "Letter", "Tabloid"}, -1, ProductFeatureSet::kTessaryServer, {"A4", "Letter", "Tabloid", "Custom"}, 1},
        {{"A4", "Letter"}, 0, ProductFeatureSet::kQuirel, {"A4", "Letter", "Custom"}, 0},
    };
    for (const auto& [rows, chosen, product, expected, nowChosen] : cases) {
        // The product is read from the locale, so this has to be set before EnsureCustomEntry
        // picks between default rows 1 and 2.
        WLocaleSetting::SetLocale(ZqLocaleId::Of(product, UILanguage::kEnglishUS));
        const auto dropDown = MakePageSizeDropDown(rows, chosen);
        utils_->EnsureCustomEntry(dropDown.get());
        EXPECT_THAT(Rows(dropDown.get()), ElementsAreArray(expected)) << rows.size();
        EXPECT_EQ(InterfacePtr<IDropDownSelection>(dropDown.get())->GetSelected(), nowChosen)
            << rows.size() << " " << chosen;
    }
    WLocaleSetting::SetLocale(locale);
    // A missing drop-down is accepted; returning at all is what is checked here.
    utils_->EnsureCustomEntry(nullptr);
}

TEST_F(PageSizePresetsTest, TheDialogEditsTheCustomPresetsForTheIntentAndKnowsEveryBuiltInName)
{
    SavePresets({{ZqString::Literal("Mine")}, {{10, 20, {300, 300}}}});
    // Web is asked for, and "Mine" belongs to it because custom presets suit all intents.
    const auto presets = utils_->CollectDialogPresets(kWeb, kOrder);
    EXPECT_THAT(Texts(presets.custom.names), ElementsAre("Mine"));
    EXPECT_THAT(presets.custom.sizes, ElementsAre(ZqPageSize{10, 20, {300, 300}}));
    // The built-in names are not filtered by intent: "Letter" is for print and "Phone" for mobile,
    // yet both are listed, in kOrder's sequence.
    EXPECT_THAT(Texts(presets.builtInNames), ElementsAre("A4", "A5", "Letter", "Tabloid", "Phone"));
}

TEST(IsUnchangedPreset, OnlyTheNameAndTheSizeCount)
{
    const ZqString name = ZqString::Literal("Mine");
    // The resolution of 300 has no counterpart among the compared values, so it cannot make a
    // preset count as changed.
    const ZqPageSize size{10, 20, {300, 300}};
    EXPECT_TRUE(IsUnchangedPreset(name, size, ZqString::Literal("Mine"), 10, 20));
    // Names compare by case, so a change of one capital letter is an edit.
    EXPECT_FALSE(IsUnchangedPreset(name, size, ZqString::Literal("mine"), 10, 20));
    EXPECT_FALSE(IsUnchangedPreset(name, size, name, 10.5, 20));
    EXPECT_FALSE(IsUnchangedPreset(name, size, name, 10, 21));
}

TEST(IsUnchangedPreset, WhatTheFieldsRoundAwayIsNoChangeButTheirLastDecimalIs)
{
    const ZqString name = ZqString::Literal("A4");
    // To six decimals this is 595.275591 by 841.889764, which is what the fields give back when
    // nothing was typed.
    const ZqPageSize size{595.2755905511811, 841.8897637795276};
    EXPECT_TRUE(IsUnchangedPreset(name, size, name, 595.275591, 841.889764));
    // One step in the sixth decimal, 595.275592 against 595.275591, is already an edit.
    EXPECT_FALSE(IsUnchangedPreset(name, size, name, 595.275592, 841.889764));
    EXPECT_FALSE(IsUnchangedPreset(name, {10, 20}, name, 10, 20.000001));
}

} // namespace

namespace {

std::string Words(std::initializer_list<int32_t> words)
{
    std::string bytes;
    for (int32_t word : words)
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    return bytes;
}

TEST(PageSizeProviderOrder, NamesTheClassesOfAWholeResourceOnly)
{
    // The first word is the number of classes that follow: 2, 91, 17 names classes 91 and 17. A
    // negative count gives none, and a count of 3 with two classes behind it gives none either,
    // not the two that are there.
    const struct {
        std::string bytes;
        std::vector<ClassID> order;
    } cases[] = {
        {Words({2, 91, 17}), {ClassID{91}, ClassID{17}}},
        {Words({0}), {}},
        {Words({-3, 91}), {}},
        {Words({3, 91, 17}), {}},
        {"", {}},
    };
    for (const auto& [bytes, order] : cases) {
        MemoryReadStream resource(bytes);
        EXPECT_EQ(ReadPageSizeProviderOrder(&resource), order) << testing::PrintToString(bytes);
    }
    // A resource that was not found arrives as a null stream and counts as an empty order.
    EXPECT_TRUE(ReadPageSizeProviderOrder(nullptr).empty());
}

} // namespace
