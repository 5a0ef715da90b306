/*
 * Checks IPrivateTarnUtils against two things it drives: the Tarn workspace and a recording
 * application bar. The fixture builds a dock, pane, tab group and one document, and keeps the
 * document in the static TestPresentation::document, which the test presentation, the test window
 * and Mode() read. Screen mode tests ask the utility for a change and then read the mode back from
 * the library. Bar tests clear TestAppBar::calls, act, and compare the recorded strings, order
 * included. These statics outlive a single test, so a test that compares calls has to clear them
 * first.
 */
#include "hostlib/widgets/panels/IPrivateTarnUtils.h"

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "plugin/app_bar/api/IAppBarUtils.h"
#include "plugin/panels/api/IPalettePresentation.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubDocumentPresentation.h"

#include <string>
#include <vector>

namespace {

/// Stands for a document window: it answers with the library's document that it shows.
class TestPresentation final : public CZqUnknown<IPalettePresentation> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] IControlView* GetPalettePanel() const override { return nullptr; }
    [[nodiscard]] PaletteRef GetPaletteRef() const override
    {
        // Just the control member is set; the rest of the reference keeps what its default
        // construction gives.
        PaletteRef window;
        window.control = document;
        return window;
    }
    void BringToFront() override { }
    [[nodiscard]] bool IsFloating() const override { return false; }

    // Static because the object model creates the presentation from its class ID, which leaves the
    // fixture no constructor call to pass the document through. The fixture's constructor
    // overwrites it for each test.
    static inline TarnLeafControlRef document = nullptr;
};

// Defined at namespace scope, so the boss class is set up during static initialisation, before a
// fixture asks the database for a UID of it.
const auto kTestPresentationBoss = IdFromName<ClassID>("TestPresentationBoss");
const BossClass kTestPresentation{kTestPresentationBoss, {Implementation<TestPresentation>()}};

/// A document window as the host has it: it names its library document through its presentation.
class TestDocumentWindow final : public StubDocumentPresentation {
public:
    using StubDocumentPresentation::StubDocumentPresentation;
    // Gives out the same document as TestPresentation does, so a change made through this window
    // is visible to Mode() and to the other window as well.
    [[nodiscard]] void* GetPaletteDocument() const override { return TestPresentation::document; }
};

const auto kTestDocumentWindowBoss = IdFromName<ClassID>("TestDocumentWindowBoss");
const BossClass kTestDocumentWindow{kTestDocumentWindowBoss, {Implementation<TestDocumentWindow>()}};

/// The application bar as far as the palette utilities drive it: which views the frame has room for, and each call.
class TestAppBar final : public CZqUnknown<IAppBarUtils> {
public:
    using CZqUnknown::CZqUnknown;
    // None of the expected lists contains "views", so a call arriving here between the clearing
    // and the comparison makes a test fail.
    void CreateAppBarViews() override { calls.emplace_back("views"); }
    void SetAppBarEnabled(bool on) override { calls.emplace_back(on ? "on" : "off"); }
    // Stays false even after SetAppBarEnabled(true). The tests judge by the recorded calls, not by
    // this state.
    bool IsAppBarEnabled() override { return false; }
    // The empty overrides from here to ScheduleAppBarUpdate leave no entry, so the comparisons
    // neither require nor forbid calls to them.
    void UpdateAppBarDataModel() override { }
    void UpdateAppBarViewOptionCells() override { }
    void UpdateAppBarScreenModeCells() override { }
    void UpdateAppBarFullScreenCells() override { }
    void UpdateAppBarZoomCells() override { }
    void UpdateAppBarNUpLayoutCells() override { }
    void SetAppBarSpinIconActive(std::string) override { }
    void ScheduleAppBarUpdate() override { }
    // The number is the view's index in room: 0 for the host view, 1 for search, 2 for home. The
    // cases in the bar-building test list their flags in the same order.
    bool CreateAppBarHostView() override { return Built("host", 0); }
    bool CreateAppBarSearchView() override { return Built("search", 1); }
    bool CreateAppBarHomeView() override { return Built("home", 2); }
    void ReleaseAppBarViews() override { calls.emplace_back("release"); }
    bool GetAppBarNodeGlobalRect(RECT& rect, const std::string& node) override
    {
        // One node name is known. For another name the rectangle is left untouched and the result
        // is false.
        if (node != "ShareButton")
            return false;
        rect = {10, 20, 110, 44};
        return true;
    }
    void ApplyAppContainerDocumentLayout(std::int32_t layout) override
    {
        calls.push_back("layout " + std::to_string(layout));
    }
    void InvalidateAppBarShareButton() override { calls.emplace_back("redraw share"); }
    void SetTextShareButtonDownState(bool down) override { calls.emplace_back(down ? "share down" : "share up"); }
    void SetTextShareButtonIndicator(bool on) override { calls.emplace_back(on ? "dot on" : "dot off"); }
    void RefreshAIAssistantBlueDot(bool recompute) override
    {
        calls.emplace_back(recompute ? "assistant dot" : "no assistant dot");
    }
    void HideUAMAvatarContainerPanel() override { calls.emplace_back("hide avatar"); }
    void InstallUAMAvatarView() override { calls.emplace_back("install avatar"); }
    void SetAppBarLearnVisibleCell(bool visible) override { calls.emplace_back(visible ? "learn on" : "learn off"); }

    // Set by the bar-building test and not put back afterwards: its last case leaves the host
    // view's flag false. A new test that creates the bar should set all three flags itself.
    static inline bool room[3] = {true, true, true};
    static inline std::vector<std::string> calls;

private:
    // Records the attempt before answering, so a view that finds no room still appears in calls.
    // With room {true, false, true} the list holds "host" and "search", although the search view
    // was refused.
    static bool Built(const char* view, int at)
    {
        calls.emplace_back(view);
        return room[at];
    }
};

// Adds the recording bar to the utilities boss, so that the utility's requests to IAppBarUtils
// arrive in TestAppBar::calls.
const AddIn kTestAppBarOnUtils{kUtilsBoss, {Implementation<TestAppBar>()}};

// Adds one docked document and a window presentation to the panel manager fixture. The window is
// instantiated before the constructor body creates the document; that order works because the
// presentation reads the static when it is asked, not when it is made.
class PrivateTarnUtilsTest : public PanelMgrTest {
protected:
    PrivateTarnUtilsTest()
    {
        // Each handle is the parent passed to the next creation call, so the order dock, pane,
        // group, document cannot be changed.
        TarnControlRef dock = nullptr, pane = nullptr;
        TarnDockCreate(TarnDockLocation_Right, 3, &dock);
        TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane);
        TarnTabGroupCreate(pane, nullptr, &group_);
        TarnDocumentCreate(group_, u"Untitled-1", &TestPresentation::document);
    }

    // Reads the mode from the library through the document's activation context instead of asking
    // the utility, so a setter and a getter that were wrong in the same way could not hide each
    // other. The result is -1 if the library writes no mode.
    [[nodiscard]] std::int32_t Mode() const
    {
        TarnActivationContext context = nullptr;
        TARNDocumentGetActivationContext(TestPresentation::document, &context);
        std::int32_t mode = -1;
        TARNGetScreenMode(context, &mode);
        return mode;
    }

    Utils<IPrivateTarnUtils> utils_;
    TarnControlRef group_ = nullptr;
    InterfacePtr<IZqUnknown> window_{dataBase_->Instantiate(dataBase_->NewUID(kTestPresentationBoss))};
};

TEST_F(PrivateTarnUtilsTest, SwitchesADocumentWindowBetweenNormalAndFullScreenWithoutPalettes)
{
    ASSERT_TRUE(utils_);
    EXPECT_EQ(utils_->CountTarnDocuments(), 1U);
    EXPECT_FALSE(utils_->IsFullScreenWithoutUI(window_.get()));
    utils_->SetFullScreenWithoutUI(true, window_.get());
    EXPECT_EQ(Mode(), TARNScreenMode_FullScreenWithoutUI);
    EXPECT_TRUE(utils_->IsFullScreenWithoutUI(window_.get()));
    // Repeating a request must keep the mode; an implementation that merely toggled would return
    // to normal here. The second request to turn it off checks the same in the other direction.
    utils_->SetFullScreenWithoutUI(true, window_.get());
    EXPECT_EQ(Mode(), TARNScreenMode_FullScreenWithoutUI);
    utils_->SetFullScreenWithoutUI(false, window_.get());
    EXPECT_EQ(Mode(), TARNScreenMode_Normal);
    utils_->SetFullScreenWithoutUI(false, window_.get());
    EXPECT_EQ(Mode(), TARNScreenMode_Normal);
}

TEST_F(PrivateTarnUtilsTest, AHostDocumentWindowGoesFullScreenThroughItsPresentation)
{
    const InterfacePtr<IZqUnknown> window{dataBase_->Instantiate(dataBase_->NewUID(kTestDocumentWindowBoss))};
    utils_->SetFullScreenWithoutUI(true, window.get());
    EXPECT_EQ(Mode(), TARNScreenMode_FullScreenWithoutUI);
    EXPECT_TRUE(utils_->IsFullScreenWithoutUI(window.get()));
    // This query takes no window. With one document in the workspace, it has to report the mode
    // just set on that document.
    EXPECT_TRUE(utils_->IsTargetFullScreenWithoutUI());
    utils_->SetFullScreenWithoutUI(false, window.get());
    EXPECT_FALSE(utils_->IsTargetFullScreenWithoutUI());
}

TEST_F(PrivateTarnUtilsTest, TurningOffLeavesAnotherFullScreenModeAlone)
{
    // The other full screen mode is set straight through the library, so the utility has no part
    // in reaching it and must recognise from the mode alone that there is nothing of its own to
    // turn off.
    TarnActivationContext context = nullptr;
    TARNDocumentGetActivationContext(TestPresentation::document, &context);
    ASSERT_EQ(TARNChangeScreenMode(context, TARNScreenMode_FullScreen), 0);
    utils_->SetFullScreenWithoutUI(false, window_.get());
    EXPECT_EQ(Mode(), TARNScreenMode_FullScreen);
    EXPECT_FALSE(utils_->IsFullScreenWithoutUI(window_.get()));
    // A presentation without a document window names none.
    EXPECT_FALSE(utils_->IsFullScreenWithoutUI(nullptr));
}

TEST_F(PrivateTarnUtilsTest, HidesAndShowsEveryPaletteAtOnce)
{
    Adopt(10);
    EXPECT_TRUE(utils_->ArePalettesVisible());
    utils_->SetPalettesVisible(false);
    EXPECT_FALSE(utils_->ArePalettesVisible());
    // The visible state is compared with what the library holds for both kinds: toolbars through a
    // flag, tab groups through a value that reads 3 while hidden and 0 once shown again.
    bool suppressed = false;
    TARNToolbarKindGetIsSuppressed(&suppressed);
    EXPECT_TRUE(suppressed);
    std::uint32_t tabGroups = 0;
    TARNTabGroupKindGetSuppressionInfo(&tabGroups);
    EXPECT_EQ(tabGroups, 3U);
    utils_->SetPalettesVisible(true);
    EXPECT_TRUE(utils_->ArePalettesVisible());
    TARNTabGroupKindGetSuppressionInfo(&tabGroups);
    EXPECT_EQ(tabGroups, 0U);
}

TEST_F(PrivateTarnUtilsTest, PalettesStillShowWhileOnlySomeKindsAreHidden)
{
    // Everything but the tab groups in floating docks.
    utils_->SetPalettesVisible(false);
    // The toolbars are still suppressed here; lowering the tab groups' value from 3 to 1 is enough
    // for palettes to count as visible.
    TARNTabGroupKindChangeSuppressionInfo(1);
    EXPECT_TRUE(utils_->ArePalettesVisible());
    // The reverse case: the tab groups go back to 3 and the toolbars alone are released. Palettes
    // count as hidden only while both kinds are fully suppressed.
    TARNTabGroupKindChangeSuppressionInfo(3);
    TARNToolbarKindChangeIsSuppressed(false);
    EXPECT_TRUE(utils_->ArePalettesVisible());
}

TEST_F(PrivateTarnUtilsTest, ABarNotBuiltWholeFollowsThePreference)
{
    using Calls = std::vector<std::string>;
    // Each case pairs the room for host, search and home with the calls expected. For {true, true,
    // false} the host and search views succeed, the home view is recorded but refused, and the bar
    // is then set from the preference, which adds "on". The first refusal ends the attempts.
    const struct {
        bool room[3];
        Calls calls;
    } cases[] = {
        // Built whole, the bar stays as its views left it.
        {{true, true, true}, {"host", "search", "home"}},
        {{true, true, false}, {"host", "search", "home", "on"}},
        {{true, false, true}, {"host", "search", "on"}},
        // Without the bar's own view the others are not tried.
        {{false, true, true}, {"host", "on"}},
    };
    // This product always shows its bar.
    const Utils<Facade::IUserInterfacePreferencesFacade> preferences;
    // The "on" entries hold only while the preference says to show the bar, so this is asserted
    // before the cases run.
    ASSERT_TRUE(preferences && preferences->GetShowAppBar());
    for (const auto& each : cases) {
        SCOPED_TRACE(::testing::PrintToString(each.calls));
        std::ranges::copy(each.room, TestAppBar::room);
        // Drops the previous case's entries; without this the lists would run together from the
        // second case on.
        TestAppBar::calls.clear();
        utils_->CreateApplicationBar();
        EXPECT_EQ(TestAppBar::calls, each.calls);
    }
}

TEST_F(PrivateTarnUtilsTest, ShuttingDownTurnsTheBarOffBeforeItsViewsGo)
{
    TestAppBar::calls.clear();
    utils_->Shutdown();
    EXPECT_EQ(TestAppBar::calls, (std::vector<std::string>{"off", "release"}));
}

TEST_F(PrivateTarnUtilsTest, ThePanelManagersShutdownTakesTheBarDown)
{
    Manager().Startup();
    // Cleared after Startup, so that whatever starting up records does not count and the list
    // shows the work of Shutdown alone.
    TestAppBar::calls.clear();
    Manager().Shutdown();
    EXPECT_EQ(TestAppBar::calls, (std::vector<std::string>{"off", "release"}));
}

TEST_F(PrivateTarnUtilsTest, ABarNodeIsFoundWhereTheBarPutsIt)
{
    // The caller passes a ZqRect while the bar fills a RECT, so the utility must carry all four
    // edges across unchanged: 10, 20, 110, 44.
    ZqRect rect;
    ASSERT_TRUE(utils_->GetAppBarNodeGlobalRect(rect, "ShareButton"));
    EXPECT_EQ(rect, (ZqRect{10, 20, 110, 44}));
    EXPECT_FALSE(utils_->GetAppBarNodeGlobalRect(rect, "NoSuchNode"));
}

// Each request must reach the bar exactly once, in order, with its argument intact. The switches
// are called with both true and false, so an inverted or fixed value would show in the list.
TEST_F(PrivateTarnUtilsTest, TheShareButtonTheAssistantsDotAndTheAvatarAreTheBarsToChange)
{
    TestAppBar::calls.clear();
    utils_->ApplyAppContainerDocumentLayout(5);
    utils_->InvalidateAppBarShareButton();
    utils_->SetTextShareButtonDownState(true);
    utils_->SetTextShareButtonDownState(false);
    utils_->SetTextShareButtonIndicator(true);
    utils_->SetTextShareButtonIndicator(false);
    utils_->RefreshAIAssistantBlueDot(true);
    utils_->RefreshAIAssistantBlueDot(false);
    utils_->HideUAMAvatarContainerPanel();
    utils_->InstallUAMAvatarView();
    EXPECT_EQ(TestAppBar::calls,
              (std::vector<std::string>{"layout 5", "redraw share", "share down", "share up", "dot on", "dot off",
                                        "assistant dot", "no assistant dot", "hide avatar", "install avatar"}));
}

} // namespace
