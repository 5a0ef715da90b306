/*
 * Checks the workspace's user interface preferences at their lowest level: the exact bytes of
 * their record, how records are read at start-up or when damaged, and what each setter stores,
 * announces and passes on. Bytes and Record build the expected stream, and Written and Read move a
 * record out of and into a live object through the same ReadWrite call, so a test can compare a
 * whole state at once. Reading and setting follow different rules for the same value, for instance
 * a brightness outside the range, which is why they are tested apart. Restart, or Stop and Start,
 * gives a new session on the same stored data.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/session/services/RunningServices.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/tips/IToolTipService.h"
#include "platform/tarn/api/TarnTheme.h"
#include "plugin/workspaces/preferences/PreferenceIDs.h"
#include "tests/plugin/workspaces/preferences/PreferencesFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <boost/crc.hpp>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <variant>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Prefs = IUserInterfacePreferences;

/// The stream form of a record: int32, bool16 and real values in a row.
using Value = std::variant<int32_t, bool, double>;

// Appends the values in the machine's own byte order without padding. The type of each value fixes
// its width: 4 bytes for an int32_t, 2 for a bool and 8 for a double.
std::string Bytes(std::initializer_list<Value> values)
{
    std::string bytes;
    for (const Value& value : values)
        std::visit(
            [&bytes](auto number) {
                // A bool has to be widened here, as its own size would shift the fields behind it.
                if constexpr (std::is_same_v<decltype(number), bool>) {
                    const int16_t word = number ? 1 : 0;
                    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
                } else {
                    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
                }
            },
            value);
    return bytes;
}

/// A new profile's record, with the app-bar field (10) and the brightness (28) as given.
std::string Record(bool showAppBar, double brightness)
{
    // The form of each literal matters: 20 is written as an int32 and 96.0 as a real, so writing
    // 96 would shorten the record by 4 bytes. With 4 int32, 31 bool16 and 2 real values it comes
    // to 94 bytes.
    return Bytes({3,     1,          true, true,  20,    true,  true,  true,  true,  showAppBar, true,  true,  true,
                  false, true,       true, false, true,  true,  false, false, false, true,       false, false, false,
                  96.0,  brightness, 1,    true,  false, false, false, true,  true,  true,       false});
}

std::string Written(IZqUnknown* preferences)
{
    MemoryWriteStream stream;
    EXPECT_TRUE(InterfacePtr<IControllingUnknown>(preferences)->ReadWrite(Prefs::kIID, stream));
    return stream.GetBytes();
}

// The result of ReadWrite is not checked, because the callers also pass damaged records and judge
// by the state that is left.
void Read(IZqUnknown* preferences, std::string bytes)
{
    MemoryReadStream stream(std::move(bytes));
    InterfacePtr<IControllingUnknown>(preferences)->ReadWrite(Prefs::kIID, stream);
}

// Fixes order, widths and defaults together. Moving a field or changing a default breaks this
// test, and a moved field would also make stored workspaces read wrongly.
TEST_F(PreferencesTest, ANewRecordHoldsTheDefaultsInItsStreamOrder)
{
    EXPECT_EQ(Written(Workspace()), Record(true, 0.5));
}

TEST_F(PreferencesTest, EveryPreferenceIsAsItWasLeftAfterARestart)
{
    {
        const auto facade = TheFacade();
        ASSERT_TRUE(facade);
        EXPECT_EQ(facade->SetTips(0), kSuccess);
        EXPECT_EQ(facade->SetToolbox(2), kSuccess);
        EXPECT_EQ(facade->SetOpenRecent(7), kSuccess);
        EXPECT_EQ(facade->SetShowMasterPageOverlay(true), kSuccess);
        EXPECT_EQ(facade->SetCustomMonitorResolution(144.0), kSuccess);
        EXPECT_EQ(facade->SetUIBrightness(1.0), kSuccess);
        EXPECT_EQ(facade->SetPasteboardColor(0), kSuccess);
        EXPECT_EQ(facade->SetLegacyNewDocDlg(true), kSuccess);
    }
    // The whole record is kept for comparison, which covers the settings that have no check of
    // their own below.
    const std::string before = Written(Workspace());

    Restart();
    // The dark theme of a fresh start gives way to the stored brightness as soon as the preferences are read.
    ASSERT_EQ(Theme(), lumoui::theme::ThemeKind::kDark);
    const auto preferences = Workspace();
    EXPECT_EQ(Written(preferences), before);
    EXPECT_EQ(preferences->GetTips(), 0);
    EXPECT_EQ(preferences->GetToolbox(), 2);
    EXPECT_EQ(preferences->GetOpenRecent(), 7);
    EXPECT_TRUE(preferences->GetShowMasterPageOverlay());
    EXPECT_DOUBLE_EQ(preferences->GetCustomMonitorResolution(), 144.0);
    EXPECT_DOUBLE_EQ(preferences->GetUIBrightness(), 1.0);
    EXPECT_EQ(preferences->GetPasteboardColor(), 0);
    EXPECT_EQ(Theme(), lumoui::theme::ThemeKind::kLight);
}

// 0.51 is the lowest level with a light theme. Nothing here touches the workspace after the
// restart, so it is the start-up services that must read the preferences and apply the theme.
TEST_F(PreferencesTest, TheStoredBrightnessChoosesTheThemeAtStartUp)
{
    EXPECT_EQ(TheFacade()->SetUIBrightness(0.51), kSuccess);
    Restart();
    ASSERT_EQ(Theme(), lumoui::theme::ThemeKind::kDark);
    const RunningServices started(kStartupShutdownService);
    EXPECT_EQ(Theme(), lumoui::theme::ThemeKind::kLight);
    // Restoring is not something the user did, so there is nothing to undo.
    EXPECT_FALSE(FromSession<IUndoHistory>()->CanUndo(WorkspaceRef()));
}

// The stored mode reaches the tool tip service only when the start-up services run, so the switch
// is on before them and off after. It is turned back on at the end.
TEST_F(PreferencesTest, ToolTipsLeftOffStayOffAfterARestart)
{
    Workspace()->SetTips(0);
    Restart();
    const auto service = FromSession<IToolTipService>();
    ASSERT_TRUE(service);
    EXPECT_TRUE(service->AreToolTipsEnabled()) << "a new session starts with tool tips on";
    {
        const RunningServices started(kStartupShutdownService);
        EXPECT_FALSE(service->AreToolTipsEnabled());
    }
    service->EnableToolTips();
}

// A read must take in the complete record before it applies a value. The live count is 5 and the
// record holds 20 in bytes 12 to 15, so a read that stored fields as they came would already show
// 20 when cut at 30 bytes.
TEST_F(PreferencesTest, ADamagedRecordChangesNothingAndAppliesNothing)
{
    const auto preferences = Workspace();
    preferences->SetOpenRecent(5);
    const std::string before = Written(preferences);
    Listen();
    // Cut short in several places, among them just after the brightness, which must not reach the theme.
    const std::string light = Record(true, 1.0);
    for (const size_t length : {size_t{0}, size_t{1}, size_t{30}, light.size() - 30, light.size() - 1}) {
        Read(preferences, light.substr(0, length));
        EXPECT_EQ(Written(preferences), before) << length;
    }
    EXPECT_EQ(Theme(), lumoui::theme::ThemeKind::kDark);
    EXPECT_THAT(changes_.heard, IsEmpty());
}

// Unlike a bad read into a live object, which keeps its current values, a bad record at start-up
// leaves nothing to keep, so the defaults apply. The file is edited after Stop, when the session
// no longer has it in use.
TEST_F(PreferencesTest, ASessionFileWhoseRecordIsCutShortStartsWithTheDefaults)
{
    Workspace()->SetOpenRecent(7);
    const std::string record = Written(Workspace());
    Stop();

    // Shorten the stored record and its length together, so that the rest of the session file still reads.
    const auto path = folder_ / "Session.tydb";
    std::string file;
    {
        std::ifstream in(path, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The record is found by its exact bytes, and the length stands directly before it. Both are
    // asserted first, so that a changed file layout stops the test instead of damaging some other
    // part of the file.
    const size_t at = file.find(record);
    ASSERT_NE(at, std::string::npos);
    ASSERT_GE(at, sizeof(uint32_t));
    uint32_t length = 0;
    std::memcpy(&length, file.data() + at - sizeof length, sizeof length);
    ASSERT_EQ(length, record.size());
    // Twenty bytes hold the first seven fields, among them the complete recent count of 7 in bytes
    // 12 to 15. Reading the default 20 later therefore shows that the part before the cut was not
    // used.
    const uint32_t shorter = 20;
    std::memcpy(file.data() + at - sizeof shorter, &shorter, sizeof shorter);
    // The tail goes after the length has been overwritten, and both must agree, or the reader
    // would look for the next item in the wrong place.
    file.erase(at + shorter, record.size() - shorter);
    // The file ends with a checksum of all before it, which must still hold.
    file.resize(file.size() - sizeof(uint32_t));
    boost::crc_32_type crc;
    crc.process_bytes(file.data(), file.size());
    const uint32_t checksum = crc.checksum();
    file.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Start opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << file;

    Start();
    {
        // The damage is reported when the preferences are first asked for, so that call has to be
        // inside this scope.
        const ExpectedAssertions expected{"unreadable"};
        EXPECT_EQ(Workspace()->GetOpenRecent(), 20);
    }
    EXPECT_EQ(Written(Workspace()), Record(true, 0.5));
}

// The same record with a hidden bar is read under each product, and one of the three keeps it
// hidden. The facade's rule is a different one: for kAllProducts it reports the stored value,
// while reading forces that value to true. The locale is global and is restored at the end.
TEST_F(PreferencesTest, ReadingFixesTheAppBarForTheProductsThatAlwaysShowIt)
{
    const ZqLocaleId saved = WLocaleSetting::GetLocale();
    const struct {
        ProductFeatureSet product;
        bool shown;
    } cases[] = {
        {ProductFeatureSet::kTessary, true},
        {ProductFeatureSet::kAllProducts, true},
        {ProductFeatureSet::kQuirel, false},
    };
    for (const auto& [product, shown] : cases) {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(product, UILanguage::kEnglishUS));
        Read(Workspace(), Record(false, 0.5));
        EXPECT_EQ(Workspace()->GetShowAppBar(), shown) << static_cast<int>(product);
    }
    WLocaleSetting::SetLocale(saved);
}

TEST_F(PreferencesTest, AStoredBrightnessIsSnappedToALevelAndTheThemeFollows)
{
    const struct {
        double stored;
        double level;
    } cases[] = {{0.75, 0.51}, {0.8, 1.0}, {0.5, 0.5}, {0.3, 0.5}, {0.25, 0.0}, {1.2, 1.0}, {-0.2, 0.0}, {0.755, 0.51}};
    for (const auto& [stored, level] : cases) {
        Read(Workspace(), Record(true, stored));
        EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), level) << stored;
        EXPECT_EQ(Theme(), level > 0.5 ? lumoui::theme::ThemeKind::kLight : lumoui::theme::ThemeKind::kDark) << stored;
    }
    // Snapping what was stored is no step of the user's.
    EXPECT_FALSE(FromSession<IUndoHistory>()->CanUndo(WorkspaceRef()));
}

// The range is 0 to 30 with both ends included: 31 becomes 30 and -5 becomes 0, each with one
// report. Setting 30 exactly comes after the scope because no report is expected for it.
TEST_F(PreferencesTest, OpenRecentCountsOutsideTheRangeAreReportedAndClamped)
{
    const auto preferences = Workspace();
    {
        const ExpectedAssertions expected{"numOfOpenRecentFilesToDisplay", "numOfOpenRecentFilesToDisplay"};
        preferences->SetOpenRecent(31);
        EXPECT_EQ(preferences->GetOpenRecent(), 30);
        preferences->SetOpenRecent(-5);
        EXPECT_EQ(preferences->GetOpenRecent(), 0);
    }
    preferences->SetOpenRecent(30);
    EXPECT_EQ(preferences->GetOpenRecent(), 30);
}

// The first call is announced although 0.5 is already the level, so that observers hear of it
// once; after that an equal value, or one off by 1e-9, is silent. NaN compares false with
// everything, so a check written as "below 0 or above 1" would let it through.
TEST_F(PreferencesTest, BrightnessIsAnnouncedOnceAfterStartUpAndThenOnlyWhenItChanges)
{
    Listen();
    const auto preferences = Workspace();
    void* self = static_cast<Prefs*>(preferences.get());
    preferences->SetUIBrightness(0.5);
    preferences->SetUIBrightness(0.5);
    preferences->SetUIBrightness(0.5 + 1e-9);
    EXPECT_THAT(changes_.heard, ElementsAre(PreferenceChanges::Heard{Prefs::kAppearanceChange, self}));

    preferences->SetUIBrightness(1.0);
    EXPECT_EQ(changes_.heard.size(), 2u);
    // Out of range, and not a number at all: the level stays and nothing is said.
    for (double wrong : {1.5, -0.1, std::nan("")})
        preferences->SetUIBrightness(wrong);
    EXPECT_DOUBLE_EQ(preferences->GetUIBrightness(), 1.0);
    EXPECT_EQ(changes_.heard.size(), 2u);
}

// A value other than 0 or 1 is dropped without a report or an announcement. The valid calls 1, 1
// and 0 give three announcements although the colour changes once, unlike brightness and panel
// tabs, which stay silent on a repeat.
TEST_F(PreferencesTest, PasteboardColourTakesOnlyItsTwoValuesAndAnnouncesEvenWhenUnchanged)
{
    Listen();
    const auto preferences = Workspace();
    preferences->SetPasteboardColor(2);
    EXPECT_THAT(changes_.heard, IsEmpty());
    EXPECT_EQ(preferences->GetPasteboardColor(), 1);

    preferences->SetPasteboardColor(1);
    preferences->SetPasteboardColor(1);
    preferences->SetPasteboardColor(0);
    EXPECT_THAT(changes_.Changes(),
                ElementsAre(Prefs::kAppearanceChange, Prefs::kAppearanceChange, Prefs::kAppearanceChange));
    EXPECT_EQ(preferences->GetPasteboardColor(), 0);
}

// The setters for the frame and the app bar leave the stored true as it is. The modified flag is
// cleared after them, so the second half judges the later setters alone; 96.0 + 1e-9 counts as the
// stored resolution and does not set it.
TEST_F(PreferencesTest, FrameAndAppBarKeepTheirStoredValueAndOnlyRealChangesDirtyTheWorkspace)
{
    const auto preferences = Workspace();
    preferences->SetUseApplicationFrame(false);
    preferences->SetShowAppBar(false);
    EXPECT_TRUE(preferences->GetUseApplicationFrame());
    EXPECT_TRUE(preferences->GetShowAppBar());

    session_.DataBase().GetDataBase().SetModified(false);
    preferences->SetThumbnails(true);
    preferences->SetCustomMonitorResolution(96.0 + 1e-9);
    EXPECT_FALSE(session_.DataBase().GetDataBase().IsModified());
    preferences->SetThumbnails(false);
    EXPECT_TRUE(session_.DataBase().GetDataBase().IsModified());
}

// Setting the default true again is silent, and the change to false is announced once.
TEST_F(PreferencesTest, APanelTabHeightChangeIsAnnouncedByTheInstancesOwnBoss)
{
    Listen();
    const auto preferences = Workspace();
    preferences->SetPanelTabHeight(true);
    EXPECT_THAT(changes_.heard, IsEmpty());
    preferences->SetPanelTabHeight(false);
    EXPECT_THAT(changes_.Changes(), ElementsAre(Prefs::kPanelTabHeightChange));
}

// The service is switched when the mode moves to or from 0. From 3, the step to 1 leaves tips on,
// 0 turns them off, a second 0 changes nothing and 3 turns them on again.
TEST_F(PreferencesTest, TheTipsModeSwitchesTheSessionsToolTipsOffAndOn)
{
    const auto preferences = Workspace();
    const auto service = FromSession<IToolTipService>();
    ASSERT_TRUE(service);
    struct Step {
        int32_t mode;
        bool enabled;
    };
    // From the default mode 3; between two modes other than none nothing is switched.
    for (const Step step : {Step{1, true}, Step{0, false}, Step{0, false}, Step{3, true}, Step{0, false}}) {
        preferences->SetTips(step.mode);
        EXPECT_EQ(preferences->GetTips(), step.mode);
        EXPECT_EQ(service->AreToolTipsEnabled(), step.enabled) << "mode " << step.mode;
    }

    // Switched off by another means, a change between two modes with tips leaves them as they are.
    preferences->SetTips(1);
    service->DisableToolTips();
    preferences->SetTips(3);
    EXPECT_FALSE(service->AreToolTipsEnabled());
    service->EnableToolTips();
}

// Both setters write to the theme when called on the workspace, but not when called on a command's
// data. Otherwise filling a command would change the palettes before it is processed, and an undo
// would not take that back.
TEST_F(PreferencesTest, TheUsersDrawerAndAutoShowChoicesReachThePaletteLibrarysTheme)
{
    struct Switch {
        const char* key;
        void (Prefs::*set)(bool);
    };
    for (const Switch& one : {Switch{"bool:use.persistent.drawer", &Prefs::SetDrawers},
                              Switch{"bool:use:autoshow.revealstrip", &Prefs::SetAutoShow}}) {
        // Starts as the opposite of what is expected, so a read that leaves it untouched fails.
        bool themed = true;
        (Workspace().get()->*one.set)(false);
        ASSERT_EQ(TarnThemeGetBoolean(one.key, &themed), kTarnNoError) << one.key;
        EXPECT_FALSE(themed) << one.key;

        // A command's data is a plain value holder.
        const auto command = CmdUtils::CreateCommand(PrefsCmd::kDrawers);
        const InterfacePtr<Prefs> data(command);
        ASSERT_TRUE(data);
        // Sets the theme switch opposite to what the data is about to be given, so that a write
        // from the data would show.
        TarnThemeChangeBoolean(one.key, true);
        (data.get()->*one.set)(false);
        EXPECT_EQ(TarnThemeGetBoolean(one.key, &themed), kTarnNoError);
        EXPECT_TRUE(themed) << one.key << " was changed by a command's data";

        (Workspace().get()->*one.set)(true);
        EXPECT_EQ(TarnThemeGetBoolean(one.key, &themed), kTarnNoError);
        EXPECT_TRUE(themed) << one.key;
    }
}

// This switch differs from the drawers and auto-show: the setter reaches the theme from a
// command's data as well as from the workspace. It also needs the switch to exist in the theme
// already, since the setter does not create it.
TEST_F(PreferencesTest, FloatingDocumentGroupingReachesTheThemeFromAnyInstanceWhereTheThemeHasIt)
{
    constexpr char kKey[] = "bool:documents.floating.group-default";
    const auto command = CmdUtils::CreateCommand(PrefsCmd::kDrawers);
    const InterfacePtr<Prefs> data(command);
    ASSERT_TRUE(data);
    if (!TarnThemeHasBoolean(kKey)) {
        data->SetEnableFloatingPresentationDocking(false);
        EXPECT_FALSE(TarnThemeHasBoolean(kKey)) << "a switch the theme lacks is not added";
        // Back to true, so that the false set further down is again a change for this data object.
        data->SetEnableFloatingPresentationDocking(true);
    }
    // Makes sure the theme has the switch, and with the value opposite to the one set next.
    TarnThemeChangeBoolean(kKey, true);
    data->SetEnableFloatingPresentationDocking(false);
    bool grouped = true;
    EXPECT_EQ(TarnThemeGetBoolean(kKey, &grouped), kTarnNoError);
    EXPECT_FALSE(grouped);
    // The workspace holds true by default, so it goes to false first to make the following true a
    // real change.
    Workspace()->SetEnableFloatingPresentationDocking(false);
    Workspace()->SetEnableFloatingPresentationDocking(true);
    EXPECT_EQ(TarnThemeGetBoolean(kKey, &grouped), kTarnNoError);
    EXPECT_TRUE(grouped);
}

} // namespace
