/*
 * Builds the whole bar in a frame window on an offscreen display and drives it through its
 * actions, cells, pointer events and the width of its row. Services defined here join the session,
 * utilities and workspace bosses, where the bar finds them as it would the host's. Tests reach
 * them through static members and the one list Launches() returns, which keeps the order of calls
 * across services. That state, the feature flags and the session data outlive a test, so whatever
 * a test sets has to be put back. The fixture makes the locale and the frame first and releases
 * the bar's views before the frame goes.
 */
#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/extensions/IPanelDialogServices.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/identity/IAccountAvatarService.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/IPublishData.h"
#include "hostlib/session/ISecondaryUsageRecorder.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "libs/property_model/sheet/Sheet.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/system/Shell.h"
#include "platform/windows/window/Windows.h"
#include "plugin/app_bar/AppBarActions.h"
#include "plugin/app_bar/AppBarCells.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarPresence.h"
#include "plugin/app_bar/AppBarSearch.h"
#include "plugin/app_bar/AppBarSpinIcon.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/UITextCTAButton.h"
#include "plugin/app_bar/UITorvPlimView.h"
#include "plugin/app_bar/api/IAppBarUtils.h"
#include "plugin/utilities/panel_utilities/api/ILearnPanelUtils.h"
#include "tests/support/StubHomeScreenUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

/// The signed-in user's picture, a node of its own, inserted as it is asked.
class TestAccountAvatar final : public CZqUnknown<IAccountAvatarService> {
public:
    using CZqUnknown::CZqUnknown;

    // Takes the frame as given and counts every call, so a test can tell one insertion from two.
    // `view` must have been set by the test, as it is used without a check.
    void InsertView(lumoui::ui::UI_Node& parent, const lumoui::RectF& frame, std::int32_t) override
    {
        ++inserts;
        view->SetBounds(frame);
        parent.AddChild(view);
    }
    // Answers null while the node exists but stands in no tree, so a caller cannot take a node
    // that is merely prepared for one in place.
    lumocore::IntrusivePtr<lumoui::ui::UI_Node> GetView() const override { return IsViewInstalled() ? view : nullptr; }
    // Being installed means having a parent. With `view` null the first half already answers
    // false.
    bool IsViewInstalled() const override { return view && view->GetParent(); }

    // Static, because the object model makes the service and the tests hold no instance of it.
    // Each test that sets the node drops it at its end; otherwise the next bar would meet a node
    // from an earlier one.
    static inline lumocore::IntrusivePtr<lumoui::ui::UI_Node> view;
    static inline int inserts = 0;
};

const AddIn kAccountAvatar{kSessionBoss, {Implementation<TestAccountAvatar>()}};

/// Counts how often the assistant is readied.
class TestAssistant final : public CZqUnknown<IAssistantHostUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void PrepareAssistant() override { ++prepared; }
    void OpenAssistant(Source, const ZqRect&) override { }
    void LogAssistantEvent(const TySDMEvent&) override { }

    // Counts over the whole run, so the test that reads it sets it to 0 first.
    static inline int prepared = 0;
};

const AddIn kAssistant{kUtilsBoss, {Implementation<TestAssistant>()}};

/// What the bar's launch buttons asked of the host, in order.
std::vector<std::string>& Launches()
{
    // Made at the first call and kept until the program ends, so entries of earlier tests are
    // still there. Tests clear it before each step whose calls they compare.
    static std::vector<std::string> launches;
    return launches;
}

class TestHomeScreen final : public StubHomeScreenUtils {
public:
    using StubHomeScreenUtils::StubHomeScreenUtils;
    void RequestHomeScreen(std::int32_t requester) override
    {
        Launches().push_back("request " + std::to_string(requester));
    }
    void RunHomeScreenCommand() override { Launches().push_back("command"); }
    bool IsHomeScreenShown() const override { return shown; }
    void ShowHomeScreen(bool show) override
    {
        // Recorded before the state changes, and for a repeated request too, so a needless hide
        // would show up in the list.
        Launches().push_back(show ? "show" : "hide");
        // The state follows the call: after the bar hides the start screen, `shown` is false again
        // for the tests that come later.
        shown = show;
    }

    static inline bool shown = false;
};

class TestLearnPanel final : public CZqUnknown<ILearnPanelUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void ToggleLearnPanel() override { Launches().push_back("learn"); }
    void SetLearnVisible(bool) override { }
};

class TestSecondRecorder final : public CZqUnknown<ISecondaryUsageRecorder> {
public:
    using CZqUnknown::CZqUnknown;

    void LogEvent(std::string_view feature, std::string_view name, std::string_view value) override
    {
        // The parts are joined by single blanks: feature "GPU", name "PreferencesDialog" and value
        // "AppBar" give "record GPU PreferencesDialog AppBar".
        Launches().push_back("record " + std::string(feature) + " " + std::string(name) + " " + std::string(value));
    }
    void CloseAction(std::string_view, std::string_view) override { }
};

class TestPublishing final : public CZqUnknown<IOnlinePublishingService> {
public:
    using CZqUnknown::CZqUnknown;

    void HandleDialogEvent(const ZekEvent&) override { }
    void DialogUnloaded() override { }
    void HandlePanelEvent(const ZekEvent&) override { }
    void PanelUnloaded(const std::string&) override { }
    void StartPublishing() override { Launches().push_back("publish"); }
    int32_t GetAvailability() const override { return availability; }
    int32_t GetPublishState() const override { return state; }

    // These two numbers are all that the bar learns about publishing. At 0 and 0 the buttons stay
    // hidden and nothing is under way, the state in which the tests leave them.
    static inline int32_t availability = 0;
    static inline int32_t state = 0;
};

class TestPublishData final : public CZqUnknown<IPublishData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetPublishSource(std::string_view source) override { Launches().push_back("from " + std::string(source)); }
    std::string GetPublishSource() const override { return {}; }
};

class TestPublishCounter final : public CZqUnknown<IPublishCounter> {
public:
    using CZqUnknown::CZqUnknown;

    // A fixed count of 4, so that the command's "count 5" shows the bar adding one to what it
    // read.
    std::int32_t GetPublishCount() const override { return 4; }
    // Does nothing: the new count is expected to come through the command, and a direct call here
    // would leave no entry in the list.
    void SetPublishCount(std::int32_t) override { }
};

/// Stands for the host's command, which sets the counter: it tells the count that it was given.
class TestSetPublishCounterCmd final : public Command {
public:
    using Command::Command;

protected:
    void SetUpTarget() override { SetTarget(kSessionWorkspaceTarget); }
    ZqString CreateName() override { return {}; }
    // Reads the number from the command object itself, where the caller put it before the command
    // ran.
    void Do() override { Launches().push_back("count " + std::to_string(GetData<IIntegerValue>(this))); }
};

const AddIn kPublishRecords{kSessionWorkspaceBoss,
                            {Implementation<TestPublishData>(), Implementation<TestPublishCounter>()}};
// The boss joins the command with an integer value. Without kIntegerValueImpl, Do would have no
// IIntegerValue on itself to read.
const BossClass kSetPublishCounter{kSetPublishCounterCmdBoss,
                                   {Implementation<TestSetPublishCounterCmd>(), kIntegerValueImpl}};

const AddIn kLaunchServices{kUtilsBoss, {Implementation<TestHomeScreen>(), Implementation<TestLearnPanel>()}};
const AddIn kSecondRecorder{kSessionBoss, {Implementation<TestSecondRecorder>(), Implementation<TestPublishing>()}};

/// The interface's colours: its outline, number 57, in red.
class TestColours final : public CZqUnknown<IInterfaceColors> {
public:
    using CZqUnknown::CZqUnknown;

    bool ThemeIsSetUp() override { return true; }
    bool GetInterfaceColor(std::int32_t, ZqRGBColor&) override { return false; }
    // Only number 57 has a colour and only in this 16-bit form; the 8-bit call above fails for
    // every number. A channel of 65535 is full strength, so the line drawn with it comes out as
    // the opaque red 0xFFFF0000.
    bool GetInterfaceColor16(std::int32_t number, ZqRGBColor16& colour) override
    {
        if (!available || number != 57)
            return false;
        colour = {65535, 0, 0};
        return true;
    }
    bool SetInterfaceColor(std::int32_t, const ZqRGBColor&) override { return false; }
    bool SetInterfaceColor16(std::int32_t, const ZqRGBColor16&) override { return false; }

    // Set to false, every lookup fails, as if the interface had no colours. The test that does so
    // sets it back to true.
    static inline bool available = true;
};

const AddIn kColours{kSessionBoss, {Implementation<TestColours>()}};

/// The bar's own view in a frame of the palette library, built as the workspace builds it, for the layout
/// application.
class AppBarHostViewTest : public testing::Test {
protected:
    // The locale in force is saved by the member initializer, before the body changes it. The
    // display and the execution context are declared earlier and therefore exist before the frame
    // is created.
    AppBarHostViewTest()
        : locale_(WLocaleSetting::GetLocale())
    {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
        const RECT bounds{0, 0, 1200, 800};
        // EXPECT and not ASSERT, since a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame_), kTARNNoError);
        // Has to come before any bar view is made: the views are placed in the container named
        // here.
        PaletteRefUtils::SetApplicationContainer({PaletteRefType::kNone, frame_});
    }

    ~AppBarHostViewTest() override
    {
        // The order matters. The views go while the frame they stand in still exists, then the
        // palette library forgets the frame, and only then is the frame destroyed.
        ReleaseAppBarViews();
        PaletteRefUtils::SetApplicationContainer({});
        TARNWidgetDestroy(frame_);
        // Tests switch features on and leave them to this call, so that each one starts with none.
        TyFeatureManager::ClearFeatures();
        WLocaleSetting::SetLocale(locale_);
    }

    [[nodiscard]] static bool Visible(const char* id)
    {
        const auto node = FindAppBarNodeByID(GetAppBarRootView(), id);
        // A missing node is a failure of its own, not just a false answer. Otherwise
        // EXPECT_FALSE(Visible(...)) would pass for a misspelt id.
        EXPECT_TRUE(node) << id;
        return node && node->IsVisible();
    }

    /// A move of the pointer to the middle of the bar's node.
    static void MoveOver(const char* id)
    {
        const auto node = FindAppBarNodeByID(GetAppBarRootView(), id);
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(node) << id;
        const lumoui::RectF at = node->GetBoundsInRoot();
        lumoui::ui::MouseEvent move;
        move.position = {at.x + at.width / 2, at.y + at.height / 2};
        // The event enters at the container with a position in the root's coordinates, so the bar
        // has to find the node under the pointer itself. A node at x 100 and 30 wide is met at
        // 115.
        GetAppBarHostContainer()->DispatchMouseEvent(move);
    }

    /// A click of the left button in the middle of the bar's node.
    static void Click(const char* id)
    {
        const auto node = FindAppBarNodeByID(GetAppBarRootView(), id);
        ASSERT_TRUE(node) << id;
        const lumoui::RectF at = node->GetBoundsInRoot();
        lumoui::ui::MouseEvent event;
        event.position = {at.x + at.width / 2, at.y + at.height / 2};
        event.button = lumoui::ui::MouseButton::kLeft;
        // Press and release are sent at the same point, which together make the click.
        for (const auto type : {lumoui::ui::MouseEvent::Type::kPress, lumoui::ui::MouseEvent::Type::kRelease}) {
            event.type = type;
            GetAppBarHostContainer()->DispatchMouseEvent(event);
        }
    }

    /// The width the frame gave a host view.
    [[nodiscard]] int PlacedWidth(std::int32_t kind) const
    {
        HWND view = nullptr;
        RECT rect{};
        EXPECT_EQ(TARNApplicationContainerGetHostView(frame_, kind, &view), kTARNNoError);
        GetWindowRect(view, &rect);
        // The window's rectangle is in screen coordinates; the difference of its edges is the
        // width wherever the frame stands.
        return rect.right - rect.left;
    }

    // Declared first and so destroyed last, after the destructor's body has taken the views and
    // the frame down.
    display::OffscreenDisplay display_;
    ExecutionContext context_;
    ZqLocaleId locale_;
    HWND frame_ = nullptr;
    // Converts to false when the bar's utilities cannot be found, which is why tests test it
    // before the first call.
    Utils<IAppBarUtils> bar_;
};

TEST_F(AppBarHostViewTest, TheShareButtonIsPressedAndMarkedAsItIsTold)
{
    ASSERT_TRUE(bar_);
    // Before the bar is built there is no button to tell.
    bar_->SetTextShareButtonDownState(true);
    bar_->SetTextShareButtonIndicator(true);
    // The three calls have no button to act on and must simply return. What they were told is not
    // kept either: the button made below starts neither pressed nor marked.
    bar_->InvalidateAppBarShareButton();

    ASSERT_TRUE(bar_->CreateAppBarHostView());
    UpdateAppBarTextShareButton();
    UI_TextCTAButton* share = GetAppBarTextShareButton();
    // Asserted, because the pointer is used from here to the end of the test.
    ASSERT_TRUE(share);
    EXPECT_FALSE(share->IsPressed());
    EXPECT_FALSE(share->HasIndicator());

    bar_->SetTextShareButtonDownState(true);
    EXPECT_TRUE(share->IsPressed());
    // The drawing follows the mouse, not the down state.
    EXPECT_FALSE(share->IsDrawnPressed());
    bar_->SetTextShareButtonDownState(false);
    EXPECT_FALSE(share->IsPressed());

    bar_->SetTextShareButtonIndicator(true);
    EXPECT_TRUE(share->HasIndicator());
    bar_->SetTextShareButtonIndicator(false);
    EXPECT_FALSE(share->HasIndicator());
}

TEST_F(AppBarHostViewTest, ABarReleasedAndMadeAgainBuildsItsViewsAfresh)
{
    // The && keeps the call from being made through empty utilities.
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    ReleaseAppBarViews();
    EXPECT_FALSE(GetAppBarRootView());
    ASSERT_TRUE(bar_->CreateAppBarHostView());
    // A view left over from before the release would have been seen as non-null above; this one
    // must be new.
    EXPECT_TRUE(GetAppBarRootView());
    EXPECT_TRUE(GetAppBarHostContainer());
}

TEST_F(AppBarHostViewTest, TheAvatarAreaHidesAndTheAssistantsDotFollowsOnlyWhileTheAssistantIsOn)
{
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    const auto avatar = FindAppBarNodeByID(GetAppBarHostContainer(), "UAMAvatarContainerPanelID");
    ASSERT_TRUE(avatar);
    // Made visible first, so that the check after the call proves that the call hid it.
    avatar->SetVisible(true);
    bar_->HideUAMAvatarContainerPanel();
    EXPECT_FALSE(avatar->IsVisible());

    // The dot's cell, once shown, stays while the assistant is off, and goes when it is on and refreshed.
    SetAppBarBoolCell(GetAppBarRootView(), app_bar_cells::kAIAssistantShowBlueDot, true, 1);
    ASSERT_TRUE(Visible("AIAssistantButtonBlueDot"));
    // With false the refresh is told that there is no dot. While the assistant's feature is off it
    // does not act on that, and the cell keeps its value.
    bar_->RefreshAIAssistantBlueDot(false);
    EXPECT_TRUE(Visible("AIAssistantButtonBlueDot"));
    TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
    bar_->RefreshAIAssistantBlueDot(false);
    EXPECT_FALSE(Visible("AIAssistantButtonBlueDot"));
    // Asked again, the application decides: with no assistant here, no dot either.
    SetAppBarBoolCell(GetAppBarRootView(), app_bar_cells::kAIAssistantShowBlueDot, true, 1);
    bar_->RefreshAIAssistantBlueDot(true);
    EXPECT_FALSE(Visible("AIAssistantButtonBlueDot"));

    // The dot changes what the assistant's button takes, so the layout is fitted to the bar's width again.
    const float width = GetAppBarRootView()->GetBounds().Right() - 37;
    // 37 units less than the bar takes now. Without a new fit the right edge would stay where it
    // was and the comparison below would fail.
    GetAppBarHostContainer()->SetAvailableWidth(width);
    bar_->RefreshAIAssistantBlueDot(false);
    EXPECT_EQ(GetAppBarRootView()->GetBounds().Right(), width);
}

TEST_F(AppBarHostViewTest, RestingOnTheAssistantsButtonReadiesTheAssistantOnceUntilThePointerLeaves)
{
    // The count is shared by all tests, so it starts from 0 here.
    TestAssistant::prepared = 0;
    // The feature has to be on while the timer's notice is handled, or the assistant is not
    // readied, as the end of this test shows.
    TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    const auto view = GetAppBarRootView();
    SetAppBarBoolCell(view, app_bar_cells::kAIAssistantVisible, true, 1);
    const auto separator = FindAppBarNodeByID(view, "AIAssistantSeparatorID");
    ASSERT_TRUE(separator);
    EXPECT_TRUE(separator->HasCustomDrawFunction());
    // The frame gives the bar its room as it grows with the button.
    GetAppBarHostContainer()->SetAvailableWidth(1100);
    // Fits the layout to the width set just above, so that the assistant's button has its place
    // before the pointer is sent to its middle.
    FitAppBarLayoutToContainer(1);
    ASSERT_TRUE(Visible("AIAssistantButton"));

    // Leaving before half a second has passed tells nothing.
    MoveOver("AIAssistantButton");
    const std::int32_t first = view->GetHoverTimerID();
    // -1 means that no timer is running; any other value is the id of the one started by the move.
    EXPECT_NE(first, -1);
    // The move onto another button counts as leaving the first one and stops its timer.
    MoveOver("QuilletButtonID");
    EXPECT_EQ(view->GetHoverTimerID(), -1);

    MoveOver("AIAssistantButton");
    const std::int32_t timer = view->GetHoverTimerID();
    ASSERT_NE(timer, -1);
    // The notice is delivered by hand, so the test does not wait half a second. An id that is not
    // the view's own must change nothing, neither the timer nor the count.
    view->UI_DoTimerNotify(timer + 1);
    EXPECT_EQ(view->GetHoverTimerID(), timer) << "another timer";
    EXPECT_EQ(TestAssistant::prepared, 0);
    view->UI_DoTimerNotify(timer);
    // The timer serves once: its notice ends it, marks the hover as shown and readies the
    // assistant.
    EXPECT_EQ(view->GetHoverTimerID(), -1);
    EXPECT_TRUE(view->IsHoverShown());
    EXPECT_EQ(TestAssistant::prepared, 1);

    // Moving on over it starts nothing until the pointer has left.
    MoveOver("AIAssistantButton");
    // The hover already counts as shown, so no second timer starts and the assistant is not
    // readied again by small moves.
    EXPECT_EQ(view->GetHoverTimerID(), -1);
    MoveOver("QuilletButtonID");
    // Leaving clears the mark, and with that the next move onto the button may start a timer
    // again.
    EXPECT_FALSE(view->IsHoverShown());
    MoveOver("AIAssistantButton");
    EXPECT_NE(view->GetHoverTimerID(), -1);

    // With the assistant switched off the stay is noted and nobody is told.
    TyFeatureManager::ClearFeatures();
    // The timer was started while the feature was on. The feature is looked at again when the
    // notice arrives, so the count stays at 1.
    view->UI_DoTimerNotify(view->GetHoverTimerID());
    EXPECT_TRUE(view->IsHoverShown());
    EXPECT_EQ(TestAssistant::prepared, 1);
}

TEST_F(AppBarHostViewTest, TheAddOnsButtonOpensTheMarketplaceAndTheLibraryButtonItsStartPage)
{
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    // The list holds what earlier tests opened too; the expected lengths are counted from here.
    const std::size_t before = windows::ShellOpenedAddresses().size();
    Click("BazarilButtonID");
    ASSERT_EQ(windows::ShellOpenedAddresses().size(), before + 1);
    EXPECT_EQ(windows::ShellOpenedAddresses().back(), "https://exchange.corvane.example/addons");

    // The action is handed over by name, past the button, unlike the click above.
    HandleAppBarAction(corvane::name_t("launch_vaulta"), {});
    ASSERT_EQ(windows::ShellOpenedAddresses().size(), before + 2);
    EXPECT_EQ(windows::ShellOpenedAddresses().back(),
              "https://go.corvane.example/go/search_corvane_vaulta/?x-product=TYPX%2FTessary&x-product-location=NavBar"
              "&as_camptype=TYPX&as_content=NavBar&locale=en_US&sso_inbound=1");
    // Where the library is not offered, nothing opens.
    TessarySessionDataManager::GetInstance().Insert(TessarySessionDataStoreKeyType{48}, std::string("CN"));
    // With "CN" stored under key 48 the same action adds nothing, so the length stays at before +
    // 2.
    HandleAppBarAction(corvane::name_t("launch_vaulta"), {});
    EXPECT_EQ(windows::ShellOpenedAddresses().size(), before + 2);
    // The session data is a single object for the whole process. Left in place, the entry would
    // withhold the library from later tests.
    TessarySessionDataManager::GetInstance().Remove(TessarySessionDataStoreKeyType{48});
}

TEST_F(AppBarHostViewTest, TheLaunchButtonsReachTheHomeScreenTheLearnPanelAndTheFileBrowser)
{
    Launches().clear();
    // A start screen left showing would change what the launch actions do, so the state is set
    // before the first one.
    TestHomeScreen::shown = false;
    HandleAppBarAction(corvane::name_t("launch_home"), {});
    // One action makes three calls in this order: two requests with different requester numbers,
    // then the command.
    EXPECT_EQ(Launches(), (std::vector<std::string>{"request 0", "request 2", "command"}));

    // Back to the workspace hides the start screen only while it shows.
    Launches().clear();
    HandleAppBarAction(corvane::name_t("launch_workspace"), {});
    // The start screen is not showing, so not even a needless hide is sent.
    EXPECT_TRUE(Launches().empty());
    TestHomeScreen::shown = true;
    HandleAppBarAction(corvane::name_t("launch_workspace"), {});
    EXPECT_EQ(Launches(), std::vector<std::string>{"hide"});

    Launches().clear();
    HandleAppBarAction(corvane::name_t("launch_learn"), {});
    HandleAppBarAction(corvane::name_t("launch_gpu_prefs"), {});
    EXPECT_EQ(Launches(), (std::vector<std::string>{"learn", "record GPU PreferencesDialog AppBar"}));

    Launches().clear();
    HandleAppBarAction(corvane::name_t("publish_document"), {});
    // The source is recorded before publishing starts, and the count is set last: the 4 that was
    // read plus one.
    EXPECT_EQ(Launches(), (std::vector<std::string>{"from AppBarButton", "publish", "count 5"}));

    // With no file, the browser opens on the documents folder.
    const std::size_t before = windows::ShellOpenedAddresses().size();
    HandleAppBarAction(corvane::name_t("launch_quillet"), {});
    ASSERT_EQ(windows::ShellOpenedAddresses().size(), before + 1);
    const std::string folder = FileUtils::GetAppDocumentFolder().GetPath().generic_string();
    // The first seven characters are the scheme with its two slashes.
    EXPECT_EQ(windows::ShellOpenedAddresses().back().substr(0, 7), "file://");
    // Only the folder's last part is looked for, with its slash: a path ending in "/Documents" is
    // searched as "/Documents". The generic form has forward slashes on every platform, as the
    // address does.
    EXPECT_NE(windows::ShellOpenedAddresses().back().find(folder.substr(folder.rfind('/'))), std::string::npos);
}

TEST_F(AppBarHostViewTest, BothPublishButtonsAreDrawnAsButtonsThatConfirm)
{
    ASSERT_TRUE(bar_->CreateAppBarHostView());
    const auto button = [](const char* id) {
        // Null both for a node that is missing and for one that is not a button, so the assertion
        // below covers the two cases.
        return dynamic_cast<lumoui::controls::Button*>(FindAppBarNodeByID(GetAppBarHostContainer(), id).get());
    };
    ASSERT_TRUE(button("PublishButtonID") && button("PublishingButtonID"));
    // Both marks are taken away first, so that it is the update that has to set them again.
    for (const char* id : {"PublishButtonID", "PublishingButtonID"})
        button(id)->SetDefault(false);
    UpdatePublishDocumentState();
    for (const char* id : {"PublishButtonID", "PublishingButtonID"})
        EXPECT_TRUE(button(id)->IsDefault()) << id;
}

TEST_F(AppBarHostViewTest, ThePublishButtonsShowWhilePublishingIsOfferedAndTellWhetherItIsUnderWay)
{
    ASSERT_TRUE(bar_->CreateAppBarHostView());
    const auto cell = [](const corvane::name_t& name) { return GetAppBarRootView()->GetSheet()->get(name); };
    struct Case {
        int32_t availability;
        bool home;
        int32_t state;
        bool visible;
        bool publishing;
    };
    // The buttons are visible only for availability 1 with no start screen showing, while the
    // second cell follows state 1 alone. The fourth case tells them apart: over the start screen
    // the buttons are hidden, yet publishing still counts as under way.
    for (const Case& c :
         {Case{0, false, 0, false, false}, Case{1, false, 0, true, false}, Case{1, false, 1, true, true},
          Case{1, true, 1, false, true}, Case{2, false, 2, false, false}}) {
        SCOPED_TRACE(std::to_string(c.availability) + (c.home ? " home " : " ") + std::to_string(c.state));
        TestPublishing::availability = c.availability;
        TestPublishing::state = c.state;
        TestHomeScreen::shown = c.home;
        // The two cells are brought up to date by separate functions, so both are called after the
        // state has changed.
        UpdatePublishDocumentVisible();
        UpdatePublishDocumentState();
        EXPECT_EQ(cell(app_bar_cells::kPublishDocumentVisible), corvane::any_regular_t(c.visible));
        EXPECT_EQ(cell(app_bar_cells::kPublishDocumentState), corvane::any_regular_t(c.publishing));
    }
    // Static members again: back to nothing offered and no start screen, as the other tests
    // expect.
    TestPublishing::availability = 0;
    TestPublishing::state = 0;
    TestHomeScreen::shown = false;
}

TEST_F(AppBarHostViewTest, AMonitoredCellOfTheWrongTypeIsRaisedToTheCaller)
{
    // Both cells are given a double, which neither accepts. The failed cast has to reach the
    // caller as an exception and not be swallowed on the way.
    EXPECT_THROW(HandleAppBarCellChange(corvane::name_t("zoom_level"), corvane::any_regular_t(150.0)),
                 corvane::bad_cast);
    EXPECT_THROW(HandleAppBarCellChange(corvane::name_t("show_rulers"), corvane::any_regular_t(1.0)),
                 corvane::bad_cast);
}

TEST_F(AppBarHostViewTest, TheSeparatorBesideTheAssistantIsAShortLineCentredInItsNode)
{
    struct Case {
        float height;
        lumoui::RectF line;
    };
    // The line is 2 wide and at most 20 high. In a width of 34 it starts at (34 - 2) / 2 = 16. A
    // height of 30 puts it at (30 - 20) / 2 = 5, a height of 12 shortens it to 12 from the top,
    // and a height of 0 gives the full 20.
    const Case cases[] = {{30, {16, 5, 2, 20}}, {12, {16, 0, 2, 12}}, {0, {16, 0, 2, 20}}};
    for (const Case& c : cases) {
        const auto node = lumocore::MakeRef<lumoui::ui::UI_Node>();
        // The node stands at 40, 3, but the line is expected at x 16: the function draws in the
        // node's own coordinates.
        node->SetBounds({40, 3, 34, c.height});
        std::vector<std::uint32_t> pixels(40 * 30, 0);
        lumoui::Scrivet context(lumoui::scrivet::PixelView{pixels.data(), 40, 30, 40});
        EXPECT_TRUE(DrawAssistantSeparator(*node, context));
        // The painted pixels, as a rectangle.
        int left = 40, top = 30, right = 0, bottom = 0;
        // The edges start at the opposite extremes, so the first painted pixel sets all four.
        // Right and bottom are one past the last pixel, which makes the differences the width and
        // the height.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                if (pixels[y * 40 + x] != 0) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x + 1);
                    bottom = std::max(bottom, y + 1);
                }
        EXPECT_EQ((lumoui::RectF{float(left), float(top), float(right - left), float(bottom - top)}), c.line)
            << c.height;
        EXPECT_EQ(pixels[top * 40 + left], 0xFFFF0000u) << "the outline colour, opaque";
    }
    TestColours::available = false;
    const auto node = lumocore::MakeRef<lumoui::ui::UI_Node>();
    node->SetBounds({0, 0, 34, 26});
    std::vector<std::uint32_t> pixels(40 * 30, 0);
    lumoui::Scrivet context(lumoui::scrivet::PixelView{pixels.data(), 40, 30, 40});
    // The function still answers true without a colour; it just paints nothing, which the blank
    // pixels show.
    EXPECT_TRUE(DrawAssistantSeparator(*node, context));
    EXPECT_TRUE(std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel == 0; })) << "no colours";
    // Set back for the tests that follow, since the flag is shared.
    TestColours::available = true;
}

TEST_F(AppBarHostViewTest, TheBarLeavesTheWorkspaceMenuItsRoomByGivingUpTheDocumentArrangement)
{
    ASSERT_EQ(TARNApplicationContainerSetMenuBarHeight(frame_, 26), kTARNNoError);
    HWND workspaces = nullptr;
    ASSERT_EQ(TARNApplicationContainerGetHostView(frame_, TARNViewKind_ApplicationContainerWorkspaceMenu, &workspaces),
              kTARNNoError);
    ShowWindow(frame_, SW_SHOW);
    ShowWindow(workspaces, SW_SHOW);
    ASSERT_EQ(TARNApplicationContainerChangeHostViewPreferredSize(
                  frame_, TARNViewKind_ApplicationContainerWorkspaceMenu, 120, 26),
              kTARNNoError);
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    UpdateAppBarHostViewSize();
    EXPECT_TRUE(Visible("NUpLayoutPanelID"));
    // The width of the full arrangement, kept to measure what the bar gives up and to see it
    // return exactly at the end.
    const float natural = GetAppBarHostContainer()->GetNaturalWidth();
    // What the bar asks for holds the idle activity indicator's room too.
    const int asked = PlacedWidth(TARNViewKind_ApplicationContainerHost);
    EXPECT_GT(asked, static_cast<int>(natural));
    EXPECT_EQ(PlacedWidth(TARNViewKind_ApplicationContainerWorkspaceMenu), 120);

    // A neighbour that needs more of the row than is left beside the whole bar gets it: the bar gives up a group.
    RECT client{};
    GetClientRect(frame_, &client);
    // What the bar leaves free, plus 40. If the client were 1200 wide and the bar asked for 700,
    // the neighbour would want 540 of the remaining 500.
    const float crowded = static_cast<float>(client.right - asked) + 40;
    ASSERT_EQ(TARNApplicationContainerChangeHostViewPreferredSize(
                  frame_, TARNViewKind_ApplicationContainerWorkspaceMenu, crowded, 26),
              kTARNNoError);
    UpdateAppBarHostViewSize();
    EXPECT_FALSE(Visible("NUpLayoutPanelID"));
    EXPECT_TRUE(Visible("ScreenModePanelID"));
    // The group that went has to free more than the 40 that were missing, or the row would still
    // be too full.
    EXPECT_LT(GetAppBarHostContainer()->GetNaturalWidth(), natural - 40);
    EXPECT_EQ(PlacedWidth(TARNViewKind_ApplicationContainerWorkspaceMenu), static_cast<int>(crowded));

    // The group gives way only when the whole bar would not fit: at the exact width it stays, a pixel short it goes.
    for (const auto& [shortBy, shown] : {std::pair{0, true}, std::pair{1, false}, std::pair{0, true}}) {
        // With 0 the neighbour and the whole bar fill the row exactly; with 1 they are a pixel too
        // wide. The second 0 shows that the group comes back at the same width at which it went.
        const float neighbour = static_cast<float>(client.right - asked + shortBy);
        ASSERT_EQ(TARNApplicationContainerChangeHostViewPreferredSize(
                      frame_, TARNViewKind_ApplicationContainerWorkspaceMenu, neighbour, 26),
                  kTARNNoError);
        UpdateAppBarHostViewSize();
        EXPECT_EQ(Visible("NUpLayoutPanelID"), shown) << shortBy;
        EXPECT_TRUE(Visible("ScreenModePanelID")) << shortBy;
        if (shown)
            EXPECT_EQ(PlacedWidth(TARNViewKind_ApplicationContainerHost), asked) << "the bar has all it asks for";
        else
            EXPECT_EQ(PlacedWidth(TARNViewKind_ApplicationContainerHost) + static_cast<int>(neighbour), client.right)
                << "what the group leaves is the bar's, not a gap beside it";
    }

    // Given the room back, the group returns.
    ASSERT_EQ(TARNApplicationContainerChangeHostViewPreferredSize(
                  frame_, TARNViewKind_ApplicationContainerWorkspaceMenu, 120, 26),
              kTARNNoError);
    UpdateAppBarHostViewSize();
    EXPECT_TRUE(Visible("NUpLayoutPanelID"));
    // Equal to the first measurement, so hiding and showing the group leaves no change behind in
    // the layout.
    EXPECT_EQ(GetAppBarHostContainer()->GetNaturalWidth(), natural);
}

TEST_F(AppBarHostViewTest, TheHomeAreaLeavesTheBarTheRoomItDoesNotDrawInAndTheIndicatorKeepsItsOwn)
{
    ASSERT_EQ(TARNApplicationContainerSetMenuBarHeight(frame_, 26), kTARNNoError);
    ShowWindow(frame_, SW_SHOW);
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    ASSERT_TRUE(CreateAppBarHomeView());
    // The home area's width is compared with its button's row below, so the button is brought up
    // to date first.
    UpdateAppBarHomeButton();
    const auto homeRow = FindAppBarNodeByID(GetAppBarHomeContainer(), "HomeRowID");
    ASSERT_TRUE(homeRow);
    EXPECT_EQ(PlacedWidth(TARNViewKind_ApplicationContainerHome), static_cast<int>(homeRow->GetBounds().width))
        << "the home area is as wide as its button's row";

    // The indicator's slot shows only while it turns, but the bar keeps its room all along: starting and stopping it
    // changes nothing else in the row.
    EXPECT_FALSE(Visible("Spin Icon"));
    UpdateAppBarHostViewSize();
    // Both widths are taken while the indicator is idle, for comparison after it has started and
    // after it has stopped.
    const float idle = GetAppBarHostContainer()->GetNaturalWidth();
    const int placed = PlacedWidth(TARNViewKind_ApplicationContainerHost);
    // A name starts the indicator and an empty one, further down, stops it.
    SetAppBarSpinIconActive("Export");
    EXPECT_TRUE(Visible("Spin Icon"));
    const float slot = FindAppBarNodeByID(GetAppBarRootView(), "Spin Icon")->GetBounds().width;
    // The slot's whole width joins the natural width; the 1 taken off allows for rounding.
    EXPECT_GT(GetAppBarHostContainer()->GetNaturalWidth(), idle + slot - 1);
    EXPECT_EQ(PlacedWidth(TARNViewKind_ApplicationContainerHost), placed);
    // The width placed while idle already equals the natural width with the indicator turning,
    // rounded up to whole pixels. This is the proof that its room was kept in advance.
    EXPECT_EQ(placed, static_cast<int>(std::ceil(GetAppBarHostContainer()->GetNaturalWidth())));
    SetAppBarSpinIconActive({});
    EXPECT_FALSE(Visible("Spin Icon"));
    EXPECT_EQ(GetAppBarHostContainer()->GetNaturalWidth(), idle);
    EXPECT_EQ(PlacedWidth(TARNViewKind_ApplicationContainerHost), placed);
}

TEST_F(AppBarHostViewTest, AShortRowTakesTheViewOptionsLastAndWithThemTheirSeparator)
{
    ASSERT_EQ(TARNApplicationContainerSetMenuBarHeight(frame_, 26), kTARNNoError);
    ShowWindow(frame_, SW_SHOW);
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    ASSERT_TRUE(CreateAppBarHomeView());
    UpdateAppBarHomeButton();
    RECT client{};
    GetClientRect(frame_, &client);
    // Titles that leave the bar less than it needs without its arrangements and screen modes.
    UpdateAppBarHostViewSize();
    const float full = GetAppBarHostContainer()->GetNaturalWidth();
    // Chosen so that the bar is left 300 less than its full width. With a client of 1200, a home
    // area of 60 and a full width of 700, the titles take 740, and 1200 - 740 - 60 = 400 remain.
    const int titles = client.right - PlacedWidth(TARNViewKind_ApplicationContainerHome) - static_cast<int>(full) + 300;
    ASSERT_EQ(TARNApplicationContainerSetMenuTitlesWidth(frame_, titles), kTARNNoError);
    UpdateAppBarHostViewSize();
    EXPECT_FALSE(Visible("NUpLayoutPanelID"));
    EXPECT_FALSE(Visible("ScreenModePanelID"));
    EXPECT_FALSE(Visible("ViewOptionsPanelID"));
    EXPECT_FALSE(Visible("ViewOptionsSeparatorID"));
    // The zoom field still fits, which shows that the bar stops giving up groups as soon as the
    // rest has room.
    EXPECT_TRUE(Visible("ZoomPanelID"));
    // The home area stands right after the titles, whole, and the bar fills the rest of the row.
    HWND homeView = nullptr;
    ASSERT_EQ(TARNApplicationContainerGetHostView(frame_, TARNViewKind_ApplicationContainerHome, &homeView),
              kTARNNoError);
    RECT home{};
    GetWindowRect(homeView, &home);
    POINT origin{home.left, home.top};
    // GetWindowRect answers in screen coordinates, while the titles' width is counted from the
    // frame's client edge, so the corner has to be converted before the two are compared.
    ScreenToClient(frame_, &origin);
    EXPECT_EQ(origin.x, titles);
    EXPECT_EQ(home.right - home.left,
              static_cast<int>(FindAppBarNodeByID(GetAppBarHomeContainer(), "HomeRowID")->GetBounds().width));
    // The three parts add up to the client's width, with no gap and no overlap.
    EXPECT_EQ(PlacedWidth(TARNViewKind_ApplicationContainerHost), client.right - titles - (home.right - home.left));

    // Room again, and every group is back.
    ASSERT_EQ(TARNApplicationContainerSetMenuTitlesWidth(frame_, 0), kTARNNoError);
    UpdateAppBarHostViewSize();
    for (const char* id : {"NUpLayoutPanelID", "ScreenModePanelID", "ViewOptionsPanelID", "ViewOptionsSeparatorID"})
        EXPECT_TRUE(Visible(id)) << id;
    // The same natural width as before the squeeze: nothing stayed hidden or narrowed.
    EXPECT_EQ(GetAppBarHostContainer()->GetNaturalWidth(), full);
}

// However short the row, what the bar keeps stands whole inside its view: past the view options the zoom field and
// the presentation button go, then the browse and add-on buttons with their separator; the share button stays.
TEST_F(AppBarHostViewTest, AShortRowGivesUpGroupsInTurnAndNeverCutsWhatTheBarKeeps)
{
    // The library tells the bar of its view's new width, as it does in the program.
    TarnInitParameters parameters;
    // The frame is handed to the library before the bar is made, so that changes of the view's
    // width reach the bar from its first layout.
    parameters.applicationFrame = frame_;
    ASSERT_EQ(TarnInitialize(&parameters), kTarnNoError);
    // Ends the library at the end of the test or at a failed ASSERT, in both cases before the
    // fixture's destructor releases the views and destroys the frame.
    struct Terminate {
        ~Terminate() { TarnTerminate(); }
    } terminate;
    ASSERT_EQ(TARNApplicationContainerSetMenuBarHeight(frame_, 26), kTARNNoError);
    ShowWindow(frame_, SW_SHOW);
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    UpdateAppBarHostViewSize();
    RECT client{};
    GetClientRect(frame_, &client);
    const auto row = FindAppBarNodeByID(GetAppBarRootView(), "AppBarRowID");
    ASSERT_TRUE(row);
    // The right edge of the last thing the row shows, in the bar's own units.
    const auto shownRight = [&row] {
        float right = 0;
        // Hidden children and those without width are passed over, as they may keep a position
        // further right than anything to be seen. An empty row gives 0.
        for (const auto& child : row->GetChildren())
            if (child->IsVisible() && child->GetBounds().width > 0)
                right = std::max(right, child->GetBounds().Right());
        return right;
    };
    // The turn in which the groups must go, first to last. The checks in the loop compare with
    // this list.
    const char* const order[] = {"NUpLayoutPanelID", "ScreenModePanelID", "ViewOptionsPanelID", "ZoomPanelID",
                                 "QuilletButtonID"};
    std::vector<std::string> gone;
    // The titles grow by 20 at a time, so the row is shortened step by step in one and the same
    // bar, as when a window is narrowed.
    for (int titles = 0; titles < client.right; titles += 20) {
        ASSERT_EQ(TARNApplicationContainerSetMenuTitlesWidth(frame_, titles), kTARNNoError);
        UpdateAppBarHostViewSize();
        if (!Visible("ShareButtonID"))
            ADD_FAILURE() << "the share button went at " << titles;
        const int placed = PlacedWidth(TARNViewKind_ApplicationContainerHost);
        if (GetAppBarHostContainer()->GetNaturalWidth() > static_cast<float>(client.right - titles))
            break; // the bar's own buttons alone are wider than the row
        EXPECT_LE(shownRight(), static_cast<float>(placed)) << "the row cuts what the bar keeps at " << titles;
        std::vector<std::string> now;
        // Collected in the list's own order, so `now` can be compared with the start of that list.
        for (const char* id : order)
            if (!Visible(id))
                now.emplace_back(id);
        // Counts only have to grow or stay equal from one step to the next; several groups may go
        // in one step.
        EXPECT_GE(now.size(), gone.size()) << "a group came back as the row shrank, at " << titles;
        // What is hidden must be the beginning of the list. If only the first and fourth groups
        // were gone, the second entry would be "ZoomPanelID" where "ScreenModePanelID" is due, and
        // the check would fail.
        EXPECT_TRUE(std::equal(now.begin(), now.end(), std::begin(order))) << "out of turn at " << titles;
        gone = now;
    }
    // The loop may end early at its break, so this makes sure that it got as far as all five
    // groups.
    EXPECT_EQ(gone.size(), std::size(order)) << "every group gave way before the row ran out";
    EXPECT_FALSE(Visible("BrowseSeparatorID"));
    EXPECT_FALSE(Visible("FullScreenID"));
}

TEST_F(AppBarHostViewTest, TheAccountAvatarTakesItsPlaceholdersPlaceOnceWhileItsFeatureIsOn)
{
    TestAccountAvatar::view = lumocore::MakeRef<lumoui::ui::UI_Node>();
    // Hidden to begin with, so that the later check shows the installation making it visible.
    TestAccountAvatar::view->SetVisible(false);
    TestAccountAvatar::inserts = 0;
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    const auto placeholder = FindAppBarNodeByID(GetAppBarHostContainer(), "UAMAvatar_placeholder");
    ASSERT_TRUE(placeholder && placeholder->GetParent());
    // A copy, taken while the placeholder is still in place, as the installation removes it from
    // the tree.
    const lumoui::RectF at = placeholder->GetBounds();

    bar_->InstallUAMAvatarView();
    EXPECT_EQ(TestAccountAvatar::inserts, 0) << "the feature is off";

    TyFeatureManager::SetFeature(kAccountAvatarFeature, {});
    bar_->InstallUAMAvatarView();
    // The second call finds the view installed and must not insert it again; the count below stays
    // at 1.
    bar_->InstallUAMAvatarView();
    EXPECT_EQ(TestAccountAvatar::inserts, 1);
    // The test's own reference keeps the placeholder alive, so it can still be asked for its
    // parent after its removal.
    EXPECT_FALSE(placeholder->GetParent());
    // The avatar takes over the placeholder's corner but not its size: it is 32 by 32.
    EXPECT_EQ(TestAccountAvatar::view->GetBounds(), (lumoui::RectF{at.x, at.y, 32, 32}));
    EXPECT_TRUE(TestAccountAvatar::view->IsVisible());
    ASSERT_TRUE(TestAccountAvatar::view->GetParent());
    EXPECT_EQ(TestAccountAvatar::view->GetParent()->GetNodeId(), "UAMAvatarContainerPanelID");
    EXPECT_TRUE(TestAccountAvatar::view->GetParent()->IsVisible());
    // Drops the test's node, so that a later bar finds no avatar installed.
    TestAccountAvatar::view = nullptr;
}

TEST_F(AppBarHostViewTest, TheAccountAvatarAndItsAreaShowOnlyWhileAskedAndItsFeatureIsOn)
{
    TestAccountAvatar::view = lumocore::MakeRef<lumoui::ui::UI_Node>();
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    TyFeatureManager::SetFeature(kAccountAvatarFeature, {});
    bar_->InstallUAMAvatarView();
    const auto& view = TestAccountAvatar::view;
    ASSERT_TRUE(view->GetParent());

    // Installing alone does not settle whether the avatar shows; this call does, for the area and
    // the avatar together.
    UpdateUAMAvatarVisibility(true);
    EXPECT_TRUE(Visible("UAMAvatarContainerPanelID"));
    EXPECT_TRUE(view->IsVisible());
    // Its area, as high as the bar's controls, cuts off whatever of it lies outside: the avatar keeps within it.
    const lumoui::RectF area = view->GetParent()->GetBounds();
    const lumoui::RectF avatar = view->GetBounds();
    ASSERT_GT(area.height, 0);
    EXPECT_GE(avatar.y, 0);
    EXPECT_LE(avatar.Bottom(), area.height);
    // The height gives way to the area and the width does not: in an area 24 high the avatar would
    // be 32 wide and 24 high.
    EXPECT_EQ(avatar.height, std::min(32.0f, area.height));
    EXPECT_EQ(avatar.width, 32);

    UpdateUAMAvatarVisibility(false);
    EXPECT_FALSE(Visible("UAMAvatarContainerPanelID"));
    EXPECT_FALSE(view->IsVisible());

    TyFeatureManager::ClearFeatures();
    // Asked to show, but the feature has been switched off since the installation. The avatar is
    // still in the tree and has to stay hidden.
    UpdateUAMAvatarVisibility(true);
    EXPECT_FALSE(Visible("UAMAvatarContainerPanelID")) << "the feature is off";
    EXPECT_FALSE(view->IsVisible());
    TestAccountAvatar::view = nullptr;
}

TEST_F(AppBarHostViewTest, OverTheStartScreenTheBarOffersNeitherTheAssistantNorTheAccountAvatar)
{
    TestAccountAvatar::view = lumocore::MakeRef<lumoui::ui::UI_Node>();
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    TyFeatureManager::SetFeature(kAccountAvatarFeature, {});
    TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
    bar_->InstallUAMAvatarView();
    const auto& view = TestAccountAvatar::view;
    ASSERT_TRUE(view->GetParent());
    // From the workspace to the start screen and back, so that the return is checked as well as
    // the hiding. The last round also leaves `shown` false.
    for (const bool home : {false, true, false}) {
        SCOPED_TRACE(home ? "start screen" : "workspace");
        TestHomeScreen::shown = home;
        // The assistant's state is worked out from the start screen at the moment of asking,
        // without an update call in between.
        EXPECT_EQ(GetAppBarCellState(app_bar_cells::kAIAssistantVisible), !home);
        UpdateUAMAvatarVisibility(true);
        EXPECT_EQ(Visible("UAMAvatarContainerPanelID"), !home);
        EXPECT_EQ(view->IsVisible(), !home);
    }
    TestAccountAvatar::view = nullptr;
}

TEST_F(AppBarHostViewTest, TheSearchBarIsTheSearchBoxWhereverItStandsAndOtherNamesAreNodeIDs)
{
    RECT rect{};
    EXPECT_FALSE(bar_->GetAppBarNodeGlobalRect(rect, "Search Bar")) << "no search box yet";
    // Set before the search view is made, and the assertions below need the search box that comes
    // with it.
    TessarySessionDataManager::GetInstance().Insert(TessarySessionDataStoreKeyType{48}, std::string("US"));
    ASSERT_TRUE(bar_ && bar_->CreateAppBarSearchView() && bar_->CreateAppBarHostView());
    const AppBarSearchablePopup* box = GetAppBarSearchPopup();
    ASSERT_TRUE(box);
    ASSERT_TRUE(bar_->GetAppBarNodeGlobalRect(rect, "Search Bar"));
    const float scale = GetAppBarSearchContainer()->GetScale();
    // Each edge is scaled and rounded by itself, and only then subtracted. At scale 1, edges at
    // 10.4 and 30.6 become 10 and 31, a width of 21, where rounding the width of 20.2 would give
    // 20.
    EXPECT_EQ(rect.right - rect.left,
              std::lround(box->GetBoundsInRoot().Right() * scale) - std::lround(box->GetBoundsInRoot().x * scale));
    // The same words with a trailing blank are some node's id, which none has.
    EXPECT_FALSE(bar_->GetAppBarNodeGlobalRect(rect, "Search Bar "));
    EXPECT_TRUE(bar_->GetAppBarNodeGlobalRect(rect, "ZoomLevelNodeID"));
}

TEST_F(AppBarHostViewTest, APressOutsideTheSearchBoxTakesTheKeyboardFromIt)
{
    TessarySessionDataManager::GetInstance().Insert(TessarySessionDataStoreKeyType{48}, std::string("US"));
    ASSERT_TRUE(bar_ && bar_->CreateAppBarSearchView() && bar_->CreateAppBarHostView());
    AppBarSearchablePopup* box = GetAppBarSearchPopup();
    ASSERT_TRUE(box);
    lumoui::controls::TextField& edit = box->GetEdit();
    // Focus is given through the search area's own container, which is a different root from the
    // bar's.
    ASSERT_TRUE(GetAppBarSearchContainer()->SetFocusedNode(&edit, lumoui::ui::FocusReason::kMouse));
    edit.SetText(u"frames");

    lumoui::ui::MouseEvent press{.type = lumoui::ui::MouseEvent::Type::kPress,
                                 .button = lumoui::ui::MouseButton::kLeft};
    auto* manager = lumoui::ui::UI_NodeManager::Get(true);
    // Presses in the box, on its field or on its mode, leave the keyboard there.
    for (lumoui::ui::UI_Node* inside : {static_cast<lumoui::ui::UI_Node*>(&edit),
                                        FindAppBarNodeByID(GetAppBarSearchContainer(), "AppBarSearchModeID").get()}) {
        ASSERT_TRUE(inside);
        // False means that the filter lets the event go on to its node. It does so in each case
        // here, also where it takes the keyboard away.
        EXPECT_FALSE(manager->FilterMouseEvent(*inside, press));
        EXPECT_TRUE(edit.HasKeyboardFocus());
    }
    // A press in another window, as the document's, goes on there, and the keys with it.
    const auto document = lumocore::MakeRef<lumoui::ui::UI_RootNode>();
    // The node belongs to neither the bar nor the search area, so the filter has to see presses in
    // every root, not just in its own.
    EXPECT_FALSE(manager->FilterMouseEvent(*document, press));
    EXPECT_FALSE(edit.HasKeyboardFocus());
    EXPECT_EQ(edit.GetText(), u"frames") << "the query stays for later";

    // Only a press: the pointer passing over the bar takes nothing.
    ASSERT_TRUE(GetAppBarSearchContainer()->SetFocusedNode(&edit, lumoui::ui::FocusReason::kMouse));
    // The same node is used for the move and for the press after it, so the kind of event alone
    // makes the difference.
    EXPECT_FALSE(manager->FilterMouseEvent(*GetAppBarRootView(), {.type = lumoui::ui::MouseEvent::Type::kMove}));
    EXPECT_TRUE(edit.HasKeyboardFocus());
    EXPECT_FALSE(manager->FilterMouseEvent(*GetAppBarRootView(), press));
    EXPECT_FALSE(edit.HasKeyboardFocus());
    TessarySessionDataManager::GetInstance().Remove(TessarySessionDataStoreKeyType{48});
}

TEST_F(AppBarHostViewTest, TheSearchAreaPlacesTheAccountAvatarBesideTheBoxWhenItComesFirst)
{
    TestAccountAvatar::view = lumocore::MakeRef<lumoui::ui::UI_Node>();
    TestAccountAvatar::inserts = 0;
    // Switched on before the search view is made, as the avatar is inserted only while its feature
    // is on.
    TyFeatureManager::SetFeature(kAccountAvatarFeature, {});
    TessarySessionDataManager::GetInstance().Insert(TessarySessionDataStoreKeyType{48}, std::string("US"));
    ASSERT_TRUE(bar_ && bar_->CreateAppBarSearchView());
    InstallAppBarSearchPopup();
    const AppBarSearchablePopup* box = GetAppBarSearchPopup();
    ASSERT_TRUE(box);
    EXPECT_EQ(TestAccountAvatar::inserts, 1);
    const lumoui::RectF at = box->GetBounds();
    // 6 to the right of the box and centred on its height: beside a box at y 0 and 24 high, the
    // avatar would start at (24 - 32) / 2 = -4.
    EXPECT_EQ(TestAccountAvatar::view->GetBounds(),
              (lumoui::RectF{at.Right() + 6, at.y + (at.height - 32) / 2, 32, 32}));
    EXPECT_EQ(TestAccountAvatar::view->GetParent(), box->GetParent());
    // The search area's placeholder has served its purpose and is gone, unlike the bar's own,
    // checked below.
    EXPECT_FALSE(FindAppBarNodeByID(GetAppBarSearchContainer(), "UAMAvatarSearch_placeholder"));

    // The bar built after it finds the avatar placed, and keeps its own placeholder.
    ASSERT_TRUE(bar_->CreateAppBarHostView());
    bar_->InstallUAMAvatarView();
    // There is one avatar node for both places. Inserting it again would take it from the search
    // area, so the count must not move.
    EXPECT_EQ(TestAccountAvatar::inserts, 1);
    EXPECT_TRUE(FindAppBarNodeByID(GetAppBarHostContainer(), "UAMAvatar_placeholder"));
    TessarySessionDataManager::GetInstance().Remove(TessarySessionDataStoreKeyType{48});
    TestAccountAvatar::view = nullptr;
}

} // namespace
