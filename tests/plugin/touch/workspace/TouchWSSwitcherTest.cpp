#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "platform/lumo/core/CustomSettings.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/messages/IdleHook.h"
#include "plugin/touch/api/TyTouchFrontisController.h"
#include "plugin/workspaces/preferences/api/ITouchWorkspacePrefs.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"
#include "tests/plugin/touch/workspace/TouchWorkspaceFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const ZqString kTouchName = ZqString::Literal("Touch");

/// The extension panels that the switch looks at, by extension id: the state each stands in, and how often each was
/// closed.
std::map<std::string, IExtensionPanel::State> gPanelStates;
// Reading a panel that was never closed through the subscript adds it with a count of 0, so the
// tests can compare without looking for the entry first.
std::map<std::string, int> gPanelsHidden;

// Holds no state but its extension id. What it reports and counts lives in the global maps, so
// results outlast the panel object, which a query creates anew.
class TestExtensionPanel final : public CZqUnknown<IExtensionPanel> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] Ids GetPanelIds() const override { return {}; }
    [[nodiscard]] State GetPanelState() const override { return gPanelStates[extension_]; }
    void HidePanel() override { ++gPanelsHidden[extension_]; }

    std::string extension_;
};

class TestExtensionServices final : public CZqUnknown<ILegacyExtensionServices> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<IExtensionPanel> QueryExtensionPanel(const ZqString& extension) override
    {
        // An extension that the map does not list has no panel, and the answer is a null pointer.
        // Looking with contains, not the subscript, keeps the query from adding an entry and so
        // making the panel exist the next time.
        if (!gPanelStates.contains(extension.GetUTF8String()))
            return {};
        auto panel = CreateObject<IExtensionPanel>(kTestPanelBoss);
        // The cast holds because kTestPanelBoss gets its IExtensionPanel from TestExtensionPanel
        // alone.
        static_cast<TestExtensionPanel*>(panel.get())->extension_ = extension.GetUTF8String();
        return panel;
    }
    void DispatchEvent(const ZekEvent&, std::int32_t) override { }

    static constexpr auto kTestPanelBoss = IdFromName<ClassID>("TouchTestExtensionPanelBoss");
};

const BossClass kTestPanel{TestExtensionServices::kTestPanelBoss, {Implementation<TestExtensionPanel>()}};
// Joins the session's boss, so code that asks the session for the extension services finds this
// class. With the panel map empty it answers as if no extension were there.
const AddIn kTestExtensions{kSessionBoss, {Implementation<TestExtensionServices>()}};

class TouchWSSwitcherTest : public TouchWorkspaceTest {
protected:
    // Enters touch by loading the supplied workspace by name, the way a pick from the workspace
    // list would, rather than by setting the mode on the switcher.
    bool LoadTouch() { return Workspaces().LoadWorkspace(kTouchName, IPaletteWorkspace::kSupplied, false); }
    [[nodiscard]] static Utils<Facade::IUserInterfacePreferencesFacade> Facade()
    {
        return Utils<Facade::IUserInterfacePreferencesFacade>();
    }
};

TEST_F(TouchWSSwitcherTest, LoadingTheTouchWorkspaceMaximisesTheWindowShowsTheTouchViewsAndAnnouncesTheMode)
{
    ASSERT_EQ(Switcher().GetWorkspaceMode(), ITouchWSSwitcher::kWorkspaceModeClassic);
    // Emptied first, so that the setting checked after the load can only come from the load.
    lumocore::config::CustomSettings::Get()->Clear();
    ASSERT_TRUE(LoadTouch());
    // The touch views' layouts take double-size pictures.
    EXPECT_TRUE(lumocore::config::CustomSettings::Get()->GetBool(lumocore::config::kLoad2xImagesSetting));

    EXPECT_EQ(Switcher().GetWorkspaceMode(), ITouchWSSwitcher::kWorkspaceModeTouch);
    EXPECT_TRUE(Touch().IsAppInTouchWSMode());
    EXPECT_TRUE(IsZoomed(MainWindow()));
    EXPECT_THAT(Containers(), ElementsAre("+Touch App Bar", "+Touch Tool Bar", "+Touch Control Bar",
                                          "+Touch Status Bar", "+Touch Document Container"));
    // Exactly one announcement for the switch. The same list is compared again below, after the
    // two refused calls, to show that a refusal announces nothing.
    EXPECT_THAT(announced_, ElementsAre(ITouchWSSwitcher::kWorkspaceModeTouch));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), kTouchName);
    EXPECT_FALSE(Touch().IsSwitching());

    EXPECT_FALSE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch)) << "the mode is current";
    EXPECT_FALSE(LoadTouch()) << "the touch workspace loads only when the mode changes";
    EXPECT_THAT(announced_, ElementsAre(ITouchWSSwitcher::kWorkspaceModeTouch));
}

TEST_F(TouchWSSwitcherTest, TheSwitchTakesTheToolTipOfWhatThePointerRestedOnWithIt)
{
    using namespace std::chrono_literals;
    // A little longer than the tip's delay, so a tip that is due appears while the messages are
    // being dispatched.
    const auto rest = std::chrono::milliseconds(lumoui::controls::ToolTip::kDelayMilliseconds) + 100ms;
    // A button of the workspace that the switch leaves, with the pointer resting on it.
    const auto root = lumocore::MakeRef<lumoui::ui::UI_RootNode>();
    root->SetBounds({0, 0, 200, 100});
    const auto share = lumocore::MakeRef<lumoui::controls::Button>(u"Share");
    share->SetToolTip(u"Share");
    root->AddChild(share);
    share->SetBounds({10, 10, 80, 24});
    // Moves to (150, 80), off the button, and then to (20, 20), on it. The first move makes the
    // second count as entering the button again when the pointer already rested there from an
    // earlier call.
    const auto restOnShare = [&] {
        root->DispatchMouseEvent({.type = lumoui::ui::MouseEvent::Type::kMove, .position = {150, 80}});
        root->DispatchMouseEvent({.type = lumoui::ui::MouseEvent::Type::kMove, .position = {20, 20}});
    };
    // Counts the tips among the root's direct children, where a tip that shows is placed. The
    // button is a child too, but fails the cast.
    const auto tips = [&] {
        return std::ranges::count_if(root->GetChildren(), [](const auto& child) {
            return dynamic_cast<lumoui::controls::ToolTip*>(child.get()) != nullptr;
        });
    };
    restOnShare();
    windows::DispatchMessagesFor(rest);
    ASSERT_EQ(tips(), 1) << "resting on it shows its tip";

    ASSERT_TRUE(LoadTouch());
    EXPECT_EQ(tips(), 0) << "the tip shown goes";
    ASSERT_TRUE(Switcher().LoadClassicWorkspace({}));
    // Now no messages are dispatched between resting and switching, so the tip is still waiting
    // when the workspace changes. Dispatching for the full delay afterwards would bring it up if
    // the switch had not cancelled it.
    restOnShare();
    ASSERT_TRUE(LoadTouch());
    windows::DispatchMessagesFor(rest);
    EXPECT_EQ(tips(), 0) << "and one on the way never comes";
}

TEST_F(TouchWSSwitcherTest, LeavingTouchReturnsToTheClassicWorkspaceLeftWithItsPreferencesAsTheyWere)
{
    Arrange();
    // A workspace of the user's own is saved and made active, so that returning to it cannot be
    // mistaken for falling back to a supplied one.
    ASSERT_EQ(Workspaces().SaveWorkspace(ZqString::Literal("Mine"), true, false, IPaletteWorkspace::kSaved), true);
    ASSERT_TRUE(Workspaces().LoadWorkspace(ZqString::Literal("Mine"), IPaletteWorkspace::kUser, false));
    // Both preferences get values that touch mode overrides: 330 becomes 0 and the shown grabber
    // is hidden. Restoring them is then visible.
    ASSERT_EQ(Facade()->SetHostChoicePreference(330), kSuccess);
    ASSERT_EQ(Facade()->SetShowContentGrabber(true), kSuccess);

    ASSERT_TRUE(LoadTouch());
    EXPECT_EQ(Facade()->GetHostChoicePreference(), 0) << "dragged items show at once in touch";
    EXPECT_FALSE(Facade()->GetShowContentGrabber());

    // An empty name asks for the classic workspace that was left, here Mine.
    EXPECT_TRUE(Switcher().LoadClassicWorkspace({}));
    EXPECT_EQ(Switcher().GetWorkspaceMode(), ITouchWSSwitcher::kWorkspaceModeClassic);
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Mine"));
    EXPECT_EQ(Facade()->GetHostChoicePreference(), 330);
    EXPECT_TRUE(Facade()->GetShowContentGrabber());
    EXPECT_THAT(Containers(), ElementsAre("Touch App Bar", "Touch Tool Bar", "Touch Control Bar", "Touch Status Bar",
                                          "Touch Document Container"));
    EXPECT_THAT(announced_,
                ElementsAre(ITouchWSSwitcher::kWorkspaceModeTouch, ITouchWSSwitcher::kWorkspaceModeClassic));
}

TEST_F(TouchWSSwitcherTest, TheSwitchClosesTheExtensionPanelsThatGiveWayToEachWorkspace)
{
    const std::string shelf = "com.corvane.Plateshelf.touch";
    const std::string onBoarding = "com.corvane.pellow.OnBoarding";
    // One state is given to both panels; the two numbers are how often each must have been closed
    // after a full round trip into touch and back.
    struct Case {
        IExtensionPanel::State state;
        int shelfHidden;
        int onBoardingHidden;
    };
    // Entering touch closes the shelf unless it is closed; leaving closes the on-boarding panel unless it is closed
    // or its extension does not run.
    const Case cases[] = {
        {IExtensionPanel::kShown, 1, 1},
        {IExtensionPanel::kClosed, 0, 0},
        {IExtensionPanel::kNotRunning, 1, 0},
    };
    for (const Case& test : cases) {
        gPanelStates = {{shelf, test.state}, {onBoarding, test.state}};
        // The counts add up across switches, so they start from zero for each case.
        gPanelsHidden.clear();
        ASSERT_TRUE(LoadTouch());
        // Read between the two switches: entering touch must leave the on-boarding panel alone,
        // whatever its state. A panel that shows is therefore closed on the way out, giving the 1
        // in the first case.
        EXPECT_EQ(gPanelsHidden[onBoarding], 0);
        ASSERT_TRUE(Switcher().LoadClassicWorkspace({}));
        EXPECT_EQ(gPanelsHidden[shelf], test.shelfHidden) << test.state;
        EXPECT_EQ(gPanelsHidden[onBoarding], test.onBoardingHidden) << test.state;
    }
    // The map is global, so it is emptied to leave later tests without extension panels.
    gPanelStates.clear();
}

TEST_F(TouchWSSwitcherTest, LeavingTouchForAWorkspaceThatCannotLoadSaysSo)
{
    ASSERT_TRUE(LoadTouch());
    // A false result does not mean that nothing happened. The mode has already become classic, and
    // a caller has to allow for that.
    EXPECT_FALSE(Switcher().LoadClassicWorkspace(ZqString::Literal("Gone")));
    EXPECT_EQ(Switcher().GetWorkspaceMode(), ITouchWSSwitcher::kWorkspaceModeClassic)
        << "the touch mode is left before the workspace is looked for";
}

TEST_F(TouchWSSwitcherTest, AfterARestartTheClassicWorkspaceToReturnToIsTheStartupOne)
{
    // Before any switch the name is the startup workspace's. Once touch is entered it is the one
    // that was active at that moment, so Essentials Classic replaces Essentials.
    EXPECT_EQ(Switcher().GetClassicWorkspaceName(), ZqString::Literal("Essentials"));
    ASSERT_TRUE(
        Workspaces().LoadWorkspace(ZqString::Literal("Essentials Classic"), IPaletteWorkspace::kSupplied, false));
    ASSERT_TRUE(LoadTouch());
    EXPECT_EQ(Switcher().GetClassicWorkspaceName(), ZqString::Literal("Essentials Classic"));
}

TEST_F(TouchWSSwitcherTest, TheSuppliedListNamesTheTouchWorkspaceOnlyWhereItIsOffered)
{
    const auto supplied = [this] {
        std::vector<std::string> names;
        // Goes through the supplied workspaces by index, so the names come out in list order and
        // the last one can be checked below.
        for (std::int32_t i = 0, count = Workspaces().GetWorkspaceCount(IPaletteWorkspace::kSupplied); i < count; ++i)
            names.push_back(Workspaces().GetNthWorkspaceName(i, IPaletteWorkspace::kSupplied).GetUTF8String());
        return names;
    };
    EXPECT_THAT(supplied(), testing::Not(testing::Contains("Touch")));
    // Making a touch screen available is enough to have the touch workspace listed; the list is
    // read anew by the second call.
    lumoui::touch::TouchInputManager::GetInstance().SetInterfaceAvailable(
        lumoui::touch::TouchInputManager::kTouchScreen, true);
    EXPECT_EQ(supplied().back(), "Touch") << "after the sorted files";
}

/// Whether a start opens in the touch workspace: only on a machine that offers it, and there at the first start, with
/// its help, or when the workspace to restore is the touch one.
TEST_F(TouchWSSwitcherTest, AStartOpensInTouchOnATouchMachineFirstAndThenWhenTheTouchWorkspaceIsRestored)
{
    // The inputs are the touch screen, whether touch was used before and the active workspace
    // name; the outputs are whether to start in touch and whether to show the help.
    struct Case {
        const char* what;
        bool touchScreen;
        bool touchUsed;
        const char* active;
        bool starts;
        bool help;
    };
    // The screen is decisive: without it even an active Touch workspace does not start in touch.
    // With it, an unused touch workspace wins over Essentials and brings the help; once used, only
    // the active name counts.
    const Case cases[] = {
        {"no touch screen", false, false, "Touch", false, false},
        {"first start", true, false, "Essentials", true, true},
        {"left in touch", true, true, "Touch", true, false},
        {"left in classic", true, true, "Essentials", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lumoui::touch::TouchInputManager::GetInstance().SetInterfaceAvailable(
            lumoui::touch::TouchInputManager::kTouchScreen, c.touchScreen);
        FromWorkspace<ITouchWorkspacePrefs>()->SetTouchUsed(c.touchUsed);
        Workspaces().SetActiveWorkspaceName(ZqString::Literal(c.active));
        // Starts as the opposite of the expected value, so the call has to write the flag in each
        // case. For the first start it goes in false and must come out true; for the others it
        // goes in true and must come out false.
        bool help = !c.help;
        EXPECT_EQ(Touch().ShouldStartInTouchWorkspace(help), c.starts);
        EXPECT_EQ(help, c.help);
    }
}

TEST_F(TouchWSSwitcherTest, TakingTheViewsDownAtShutdownPutsTheClassicPreferencesBackAndNotesTheTouchWorkspaceUsed)
{
    ASSERT_EQ(Facade()->SetShowContentGrabber(true), kSuccess);
    ASSERT_TRUE(LoadTouch());
    // Entering touch does not yet count as having used it; the note is made when the views are
    // taken down.
    ASSERT_FALSE(FromWorkspace<ITouchWorkspacePrefs>()->GetTouchUsed());

    // Called while touch mode is still current, so the classic preferences have to come back
    // without a switch to the classic workspace.
    TyTouchFrontisController::Terminate();
    EXPECT_TRUE(Facade()->GetShowContentGrabber()) << "the preferences are saved as the classic workspace has them";
    EXPECT_TRUE(FromWorkspace<ITouchWorkspacePrefs>()->GetTouchUsed());
    EXPECT_TRUE(FromWorkspace<ITouchWorkspacePrefs>()->GetAutoSwitch()) << "kept as it was";
    EXPECT_THAT(Containers(), IsEmpty());
}

TEST_F(TouchWSSwitcherTest, TheTouchViewsGoWithThePanelsAlsoWhenTheClassicWorkspaceShows)
{
    ASSERT_TRUE(LoadTouch());
    ASSERT_TRUE(Switcher().LoadClassicWorkspace({}));
    // Here the classic workspace is already back and the touch views are merely hidden. Shutting
    // the panels down must still destroy them and note the use, as Terminate does in touch mode.
    Manager().Shutdown();
    EXPECT_FALSE(TyTouchFrontisController::IsInitialized()) << "they would outlive the touch window";
    EXPECT_THAT(Containers(), IsEmpty());
    EXPECT_TRUE(FromWorkspace<ITouchWorkspacePrefs>()->GetTouchUsed());
}

TEST_F(TouchWSSwitcherTest, AShutdownThatNeverSawTheTouchWorkspaceLeavesItUnused)
{
    // The touch views were never built, so there is no use to note, and the next start on a touch
    // machine still counts as the first.
    Manager().Shutdown();
    EXPECT_FALSE(FromWorkspace<ITouchWorkspacePrefs>()->GetTouchUsed());
}

} // namespace
