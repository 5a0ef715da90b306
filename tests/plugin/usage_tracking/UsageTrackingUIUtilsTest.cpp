/*
 * Checks what the tracking utilities report about the screen, the interface brightness, the
 * interface scaling and the document in front. The tests set up an offscreen display or the
 * workspace preferences, call the utilities, and compare the groups or events in the shared usage
 * record. Display properties leave as one data group; brightness and scaling leave as single
 * events in a fixed order. The front document is supplied by a class added to the utilities boss,
 * through a static pointer that a test sets.
 */
#include "plugin/usage_tracking/UsageTrackingUIUtils.h"
#include "tests/plugin/usage_tracking/TestUsageLog.h"

#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/scaling/IUIScalingPrefs.h"
#include "platform/display/OffscreenDisplay.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Event = UsageLog::Event;

/// The document in front is the one that the test puts there.
class TestFrontDocumentUtils final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;

    const IZqUnknown* GetFrontView() const override { return front; }
    const IZqUnknown* GetFrontDocument() const override { return front; }

    // One pointer serves both as front view and as front document. It is static because the
    // framework makes the object and a test has no pointer to it.
    static inline IZqUnknown* front = nullptr;
};

class TrackedDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetName() const override { return ZqString::Literal("Tracked"); }
    void SetName(const ZqString&) override { }
    bool IsModified() const override { return false; }
};

constexpr auto kTrackedDocumentBoss = IdFromName<ClassID>("TestTrackedDocumentBoss");
const BossClass kTrackedDocument{kTrackedDocumentBoss, {Implementation<TrackedDocument>()}};
const AddIn kFrontOnUtils{kUtilsBoss, {Implementation<TestFrontDocumentUtils>()}};

class UsageTrackingUIUtilsTest : public testing::Test {
protected:
    UsageTrackingUIUtilsTest() { Usage() = {}; }
    ~UsageTrackingUIUtilsTest() override
    {
        // The pointer does not keep the document alive, so it must not outlast the test that put
        // it there; clearing it here also covers a test that stops early.
        TestFrontDocumentUtils::front = nullptr;
        context_.ReleaseObjects();
        Usage() = {};
    }

    /// The display-properties group, logged on the current display.
    TelemetryRecord LoggedDisplayProperties()
    {
        // Reset each time, so that the one group expected is the one from this call, also when a
        // test calls this in a loop. The reset turns the log on again as well.
        Usage() = {};
        utils_->LogDisplayProperties(usage_.get());
        EXPECT_EQ(Usage().groups.size(), 1u);
        // The expectation above does not stop the test, so an empty list still has to be handled;
        // the empty record then fails the caller's comparisons.
        return Usage().groups.empty() ? TelemetryRecord{} : Usage().groups.front();
    }

    static std::string ValueOf(const TelemetryRecord& sent, std::string_view key)
    {
        const std::string* value = sent.Find(key);
        // A missing key gives a text that no expected value uses, so it shows up as a mismatch and
        // not as a null pointer.
        return value ? *value : "(none)";
    }

    ExecutionContext context_;
    Utils<IUsageTrackingUIUtils> utils_;
    InterfacePtr<IUsageEventLogger> usage_ = FromSession<IUsageEventLogger>();
};

TEST_F(UsageTrackingUIUtilsTest, TheDisplayGroupTellsTheScaleTheDensitiesAndTheScreen)
{
    struct Case {
        double scale;
        std::vector<std::pair<std::string, std::string>> data;
    };
    // The offscreen screen is 406 by 254 millimetres: 100 pixels to the inch at scale 1.
    const Case cases[] = {
        {1.0,
         {{"UIScaleFactor", "1x"},
          {"UserPPI_X", "96"},
          {"UserPPI_Y", "96"},
          {"MaxScaleFactorPossibleOnDevice", "1.250000"},
          {"Screen_Width_Pixel", "1600"},
          {"Screen_Height_Pixel", "1000"},
          {"ScreenPPI_X", "100"},
          {"ScreenPPI_Y", "100"}}},
        {1.5,
         {{"UIScaleFactor", "1.5x"},
          {"UserPPI_X", "144"},
          {"UserPPI_Y", "144"},
          {"MaxScaleFactorPossibleOnDevice", "1.750000"},
          {"Screen_Width_Pixel", "2400"},
          {"Screen_Height_Pixel", "1500"},
          {"ScreenPPI_X", "150"},
          {"ScreenPPI_Y", "150"}}},
        {2.0,
         {{"UIScaleFactor", "2x"},
          {"UserPPI_X", "192"},
          {"UserPPI_Y", "192"},
          {"MaxScaleFactorPossibleOnDevice", "2.000000"},
          {"Screen_Width_Pixel", "3200"},
          {"Screen_Height_Pixel", "2000"},
          {"ScreenPPI_X", "200"},
          {"ScreenPPI_Y", "200"}}},
        // No other factor has a name: the rest is still sent.
        {1.25,
         {{"UserPPI_X", "120"},
          {"UserPPI_Y", "120"},
          {"MaxScaleFactorPossibleOnDevice", "1.500000"},
          {"Screen_Width_Pixel", "2000"},
          {"Screen_Height_Pixel", "1250"},
          {"ScreenPPI_X", "125"},
          {"ScreenPPI_Y", "125"}}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.scale);
        // The display is made anew for each scale and has to be there before the call, which reads
        // the current display. At 1.5 the user density is 96 * 1.5 = 144; the screen is 2400
        // pixels over 406 millimetres, or 15.98 inches, which gives 150 pixels to the inch.
        display::OffscreenDisplay display(one.scale);
        const TelemetryRecord sent = LoggedDisplayProperties();
        EXPECT_EQ(sent.category, "WindowsHiDPIDisplay");
        EXPECT_EQ(sent.subcategory, "WindowsHiDPIDisplayData");
        EXPECT_EQ(sent.subtype, "WinDisplayProperties");
        EXPECT_EQ(sent.data, one.data);
    }
}

TEST_F(UsageTrackingUIUtilsTest, AScreenThatDoesNotTellItsSizeHasNoPhysicalDensity)
{
    display::OffscreenDisplay display;
    // A full-HD monitor first, with a second beside it that is not the main one.
    display.SetMonitors(
        {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, {{1920, 0, 1024, 768}, {1920, 0, 1024, 768}, 300, 200}});
    // The first monitor states no physical size, so its density is 0 rather than the result of a
    // division by zero, while the pixel size is still its own 1920 by 1080. The 300 by 200 of the
    // second monitor are not used in its place.
    const TelemetryRecord sent = LoggedDisplayProperties();
    EXPECT_EQ(ValueOf(sent, "Screen_Width_Pixel"), "1920");
    EXPECT_EQ(ValueOf(sent, "Screen_Height_Pixel"), "1080");
    EXPECT_EQ(ValueOf(sent, "ScreenPPI_X"), "0");
    EXPECT_EQ(ValueOf(sent, "ScreenPPI_Y"), "0");
    EXPECT_EQ(ValueOf(sent, "MaxScaleFactorPossibleOnDevice"), "1.250000");
}

TEST_F(UsageTrackingUIUtilsTest, WithoutALogNothingIsReported)
{
    display::OffscreenDisplay display;
    utils_->LogDisplayProperties(nullptr);
    utils_->LogUIBrightnessPreferences(nullptr);
    EXPECT_THAT(Usage().groups, IsEmpty());
    EXPECT_THAT(Usage().events, IsEmpty());
}

TEST_F(UsageTrackingUIUtilsTest, TheBrightnessIsNamedByItsLevelAndThePasteboardByItsColour)
{
    struct Case {
        double brightness;
        int32_t pasteboard;
        const char* brightnessName;
        const char* pasteboardName;
    };
    // A level is matched with a small tolerance: 0.51 + 5e-9 still has the name of 0.51, but 0.52
    // is custom. The tolerance has to stay under 0.01, or 0.5 and 0.51 could no longer be told
    // apart.
    const Case cases[] = {
        {1.0, 0, "kBrightUI", "kPasteboardWhiteColored"},
        {0.51, 1, "kMediumBrightUI", "kPasteboardThemeColored"},
        {0.5, 0, "kMediumDarkUI", "kPasteboardWhiteColored"},
        {0.0, 1, "kDarkUI", "kPasteboardThemeColored"},
        {0.52, 0, "kCustomUI", "kPasteboardWhiteColored"},
        {0.51 + 5e-9, 0, "kMediumBrightUI", "kPasteboardWhiteColored"},
    };
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    ASSERT_TRUE(preferences);
    for (const Case& one : cases) {
        SCOPED_TRACE(one.brightness);
        Usage() = {};
        preferences->SetUIBrightness(one.brightness);
        preferences->SetPasteboardColor(one.pasteboard);
        utils_->LogUIBrightnessPreferences(usage_.get());
        EXPECT_THAT(Usage().events,
                    ElementsAre(Event{"FrontisPrefs", "UIBrightnessPreference", one.brightnessName},
                                Event{"FrontisPrefs", "PasteboardColorPreference", one.pasteboardName}));
    }
}

TEST_F(UsageTrackingUIUtilsTest, TheScalingEventsTellTheRunningAndThePreferredScale)
{
    display::OffscreenDisplay display(1.5);
    const auto preferences = FromWorkspace<IUIScalingPrefs>();
    ASSERT_TRUE(preferences);
    preferences->SetScaleSlider(2.0); // 1.5
    // The first event is the running scale, from the display, and the second the chosen one, from
    // the slider; at launch both are 1.5.
    utils_->LogUIScalingLaunchInfo();
    // The user chooses 2 for the next start.
    preferences->SetScaleSlider(4.0);
    // Choosing 2 does not change the running display, so the exit events tell 1.5 beside 2, and a
    // pending restart.
    preferences->SetRestartPending(true);
    utils_->LogUIScalingExitInfo();
    EXPECT_THAT(Usage().events, ElementsAre(Event{"UIScaling", "LaunchScaleFactor", "1.500000"},
                                            Event{"UIScaling", "LaunchPreferredScaleFactor", "1.500000"},
                                            Event{"UIScaling", "ExitScaleFactor", "1.500000"},
                                            Event{"UIScaling", "ExitPreferredScaleFactor", "2.000000"},
                                            Event{"UIScaling", "ExitRestartPending", "true"}));

    Usage() = {};
    // The two scaling calls take no logger argument, so they have to find the session's log and
    // ask whether it is on.
    Usage().on = false;
    utils_->LogUIScalingLaunchInfo();
    utils_->LogUIScalingExitInfo();
    EXPECT_THAT(Usage().events, IsEmpty());
}

TEST_F(UsageTrackingUIUtilsTest, TheDocumentForTrackingIsTheOneInFront)
{
    EXPECT_EQ(utils_->GetDocumentForTracking(), nullptr);

    const auto database = DBUtils::CreateDataBase({"TEST"});
    database->SetRootUID(database->NewUID(kTrackedDocumentBoss));
    const InterfacePtr<IDocument> document(UIDRef(database.get(), database->GetRootUID()));
    TestFrontDocumentUtils::front = document.get();
    EXPECT_EQ(utils_->GetDocumentForTracking(), document.get());
    TestFrontDocumentUtils::front = nullptr;
}

} // namespace
