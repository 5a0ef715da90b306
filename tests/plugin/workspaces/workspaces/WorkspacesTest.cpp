/*
 * Drives the workspace commands as a user would, through the Workspace menu and its dialogs, and
 * checks the result in three places: the menu titles, the files in the user folder and the
 * position of a floating palette. Test doubles for the home screen, the extension service and the
 * front document are added to the host's own bosses and answer from globals of this file, so a
 * test changes what the host reports by setting a global. The fixture clears those globals around
 * a test and loads the initial workspace before the body runs. The usual pattern is to save a
 * workspace, move the palette, switch or reset, and see which position returns.
 */
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/text/ComboBox.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/Theme.h"
#include "platform/windows/window/Windows.h"
#include "plugin/workspaces/workspaces/WorkspaceIDs.h"
#include "tests/plugin/workspaces/workspaces/WorkspaceFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <csignal>

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Widget() finds the name field and the delete list by these numbers, so they have to equal the
// ids that the two dialogs give those widgets.
constexpr WidgetID kNameField{91138};
constexpr WidgetID kDeleteList{91139};

/// The host's home screen as the workspaces meet it: the workspace its start experience keeps and the start-up
/// workspace recorded.
struct HomeScreen {
    ZqString special;
    ZqString startup;
};
// One instance serves all TestHomeScreenUtils objects, so what the workspaces record through one
// interface pointer can be read here by a test and through another pointer by the code under test.
HomeScreen gHomeScreen;

class TestHomeScreenUtils final : public CZqUnknown<IHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetStartExperienceWorkspaceName() const override { return gHomeScreen.special; }
    void SetStartupWorkspaceName(const ZqString& name) override { gHomeScreen.startup = name; }
    [[nodiscard]] ZqString GetStartupWorkspaceName() const override { return gHomeScreen.startup; }
    [[nodiscard]] bool IsSpecialWorkspaceName(const ZqString& name) const override
    {
        // The emptiness check comes first because the default `special` is empty: without it an
        // empty name would compare equal and count as the special workspace.
        return !gHomeScreen.special.IsEmpty() && name == gHomeScreen.special;
    }
};

/// Whether the start experience's extension is installed, and how many document windows show a layout.
bool gStartExperience = false;
std::int32_t gLayoutWindows = 0;

class StartExperiencePanel final : public CZqUnknown<IExtensionPanel> {
public:
    using CZqUnknown::CZqUnknown;
    // The panel holds no ids; what QueryExtensionPanel answers with it is only that the extension
    // has a panel at all.
    [[nodiscard]] Ids GetPanelIds() const override { return {}; }
};
constexpr ClassID kStartExperiencePanelBoss = IdFromName<ClassID>("StartExperiencePanelBoss");
const BossClass kStartExperiencePanel{kStartExperiencePanelBoss, {Implementation<StartExperiencePanel>()}};

class TestExtensions final : public CZqUnknown<ILegacyExtensionServices> {
public:
    using CZqUnknown::CZqUnknown;
    InterfacePtr<IExtensionPanel> QueryExtensionPanel(const ZqString& extension) override
    {
        // Both conditions are needed for a panel: the flag is set and this one extension is asked
        // for. Otherwise the caller gets a null pointer, which is how the start experience appears
        // as not installed.
        if (!gStartExperience || extension != ZqString::Literal("com.corvane.nbx.start"))
            return {};
        return CreateObject<IExtensionPanel>(kStartExperiencePanelBoss);
    }
    void DispatchEvent(const ZekEvent&, std::int32_t) override { }
};

class TestFrontDocument final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    // The front view is null throughout; only the count of layout windows varies from test to
    // test.
    [[nodiscard]] const IZqUnknown* GetFrontView() const override { return nullptr; }
    [[nodiscard]] std::int32_t GetLayoutWindowCount() const override { return gLayoutWindows; }
};

// These objects add the doubles to the host's utilities and session bosses when the test program's
// globals are constructed, so they are in place before a fixture first asks for the interfaces.
const AddIn kTestHomeScreen{kUtilsBoss, {Implementation<TestHomeScreenUtils>(), Implementation<TestFrontDocument>()}};
const AddIn kTestExtensions{kSessionBoss, {Implementation<TestExtensions>()}};

/// What the session recorded of the screen its start-up workspace was first shown on.
std::string LaunchedOn()
{
    // An empty result means that no form has been chosen yet; the tests otherwise see "LowRes" or
    // "HighRes".
    return GetData<IStringValue>(FromWorkspace<IStringValue>(kLaunchedOnResolutionIID).get(), kLaunchedOnResolutionIID)
        .GetUTF8String();
}

display::Monitor Screen(int width, int height)
{
    // The second rectangle is 40 shorter than the first: Screen(1680, 1050) gives 1680 by 1050
    // and, inside it, 1680 by 1010.
    return {{0, 0, width, height}, {0, 0, width, height - 40}};
}

class WorkspacesTest : public WorkspaceTest {
protected:
    // The home screen is emptied before the load, since the load records the start-up workspace
    // there and does so differently once something is recorded. Arrange comes last, so that the
    // load cannot undo the arrangement. A workspace saved straight afterwards holds the floating
    // palette at 300, 200, the position that the tests expect back from a reset.
    WorkspacesTest()
    {
        gHomeScreen = {};
        Workspaces().LoadInitialWorkspace();
        Arrange();
    }
    // The constructor clears only the home screen, so the two other globals have to be put back
    // here, or a test with the start experience would change the lists seen by the tests after it.
    ~WorkspacesTest() override
    {
        gHomeScreen = {};
        gStartExperience = false;
        gLayoutWindows = 0;
    }

    void NewWorkspace(const std::u16string& name)
    {
        // The lambda runs while the dialog is open. If the name is already taken, the dialog asks
        // before it replaces, so a test has to fill `answers_` before calling this with an
        // existing name.
        ChooseWithDialog("New Workspace", [&] { TypeNameAndConfirm(name); });
    }

    /// Chooses the entry of the Delete Workspace list at `index` and confirms.
    void DeleteWorkspace(std::int32_t index)
    {
        // The index counts in the sorted list of user workspaces as it stands at that moment, so
        // deleting entry 0 moves the next name to 0.
        ChooseWithDialog("Delete Workspace", [&] {
            InterfacePtr<IDropDownSelection>(Widget(kDeleteList).get())->Select(index);
            Click(kOKButtonWidgetID);
        });
    }
};

TEST_F(WorkspacesTest, StartsInTheSuppliedStartupWorkspace)
{
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Essentials"));
    // The star marks the active workspace and the brackets a supplied one. Deleting is disabled
    // because there is no user workspace yet.
    EXPECT_THAT(MenuTitles(), Contains("* [Essentials]"));
    EXPECT_THAT(MenuTitles(), Contains("Delete Workspace... (disabled)"));
}

TEST_F(WorkspacesTest, TheFirstWideScreenTakesTheClassicEssentialsWideFormAndEveryLaterSessionKeepsIt)
{
    // The new essentials workspace has one form: starting in it chooses none.
    EXPECT_EQ(LaunchedOn(), "");
    // The classic one, first shown on this screen of 1600 pixels, takes its plain form; its wide form is listed
    // nowhere.
    ASSERT_EQ(Choose("[Essentials Classic]"), kSuccess);
    EXPECT_EQ(LaunchedOn(), "LowRes");
    EXPECT_THAT(MenuTitles(), Not(Contains(HasSubstr("HighRes"))));

    // A session that has not chosen yet, on a screen just too narrow and then on one wide enough, shows the saved
    // workspace again.
    for (const auto& [width, chosen] : {std::pair{1679, "LowRes"}, std::pair{1680, "HighRes"}}) {
        // Emptying the record is what makes the next load choose again; with a form still
        // recorded, the second width would only repeat the first one's answer.
        ASSERT_TRUE(SetData<IStringValue>(FromWorkspace<IStringValue>(kLaunchedOnResolutionIID).get(), ZqString(),
                                          kLaunchedOnResolutionIID));
        display_.SetMonitors({Screen(width, 1050)});
        ASSERT_EQ(Choose("Reset Essentials Classic"), kSuccess);
        EXPECT_EQ(LaunchedOn(), chosen) << width;
        // Either form is the one workspace, under its own name.
        EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Essentials Classic"));
        EXPECT_THAT(MenuTitles(), Contains("* [Essentials Classic]"));
    }

    // Once chosen, the form stays, whatever the screen.
    display_.SetMonitors({Screen(1280, 720)});
    // Another workspace is visited first because choosing the active one again loads nothing. At
    // 1280 pixels a fresh choice would give "LowRes", so the "HighRes" found below can only come
    // from the record.
    ASSERT_EQ(Choose("[Typography]"), kSuccess);
    ASSERT_EQ(Choose("[Essentials Classic]"), kSuccess);
    ASSERT_EQ(Choose("Reset Essentials Classic"), kSuccess);
    EXPECT_EQ(LaunchedOn(), "HighRes");
    EXPECT_THAT(MenuTitles(), Not(Contains(HasSubstr("HighRes"))));
}

TEST_F(WorkspacesTest, SwitchingWorkspacesLeavesNoWindowBehind)
{
    // Each load puts the panels in new palettes: the old ones and their windows go, or a long session would gather
    // windows without end, and every later step would cost more.
    const auto windows = [] {
        long count = 0;
        EnumWindows(
            [](HWND window, LPARAM counted) {
                ++*reinterpret_cast<long*>(counted);
                EnumChildWindows(
                    window, [](HWND, LPARAM inner) { return ++*reinterpret_cast<long*>(inner), TRUE; }, counted);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&count));
        return count;
    };
    // This first round trip is left out of the comparison: windows that are made once, when a
    // workspace is first shown, belong to the baseline and not to the growth.
    ASSERT_EQ(Choose("[Essentials Classic]"), kSuccess);
    ASSERT_EQ(Choose("[Essentials]"), kSuccess);
    const long settled = windows();
    // Five rounds are ten loads, so even one window left behind per load would show as ten more
    // than `settled`.
    for (int round = 0; round < 5; ++round) {
        ASSERT_EQ(Choose("[Essentials Classic]"), kSuccess);
        ASSERT_EQ(Choose("[Essentials]"), kSuccess);
    }
    EXPECT_EQ(windows(), settled);
}

TEST_F(WorkspacesTest, NewWorkspaceWritesItsFileAndTheMenuListsIt)
{
    NewWorkspace(u"Layout");
    ASSERT_TRUE(HasFile("Layout.xml"));
    EXPECT_THAT(ReadFile("Layout.xml"), HasSubstr("<user-workspace"));
    EXPECT_THAT(ReadFile("Layout.xml"), HasSubstr("<palette-workspace"));
    // The file with the running state is written when a workspace is left, and this one has just
    // been made active.
    EXPECT_FALSE(HasFile("Layout_CurrentWorkspace.xml"));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Layout"));
    const auto titles = MenuTitles();
    ASSERT_GE(titles.size(), 3u);
    // The user's workspaces come first, then a separator, then the supplied ones in brackets.
    EXPECT_EQ(titles[0], "* Layout");
    EXPECT_EQ(titles[1], "-");
    EXPECT_THAT(titles, Contains("[Essentials]"));
    EXPECT_THAT(titles, Contains("Reset Layout"));
    EXPECT_THAT(titles, Contains("Delete Workspace..."));
}

TEST_F(WorkspacesTest, LeavingAWorkspaceAndComingBackRestoresMovedPanelsAndResetRestoresTheSavedOnes)
{
    NewWorkspace(u"Layout");
    // Three arrangements can now be told apart: the saved file holds 300, 200, the running state
    // written on leaving holds 520, 340, and the palette is put at 10, 10 while Essentials is
    // active. A position found later therefore tells which source was read.
    MoveFloating(520, 340);
    ASSERT_EQ(Choose("[Essentials]"), kSuccess);
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Essentials"));
    EXPECT_TRUE(HasFile("Layout_CurrentWorkspace.xml"));
    MoveFloating(10, 10);

    ASSERT_EQ(Choose("Layout"), kSuccess);
    EXPECT_EQ(FloatingPosition(), (std::pair{520, 340}));
    EXPECT_TRUE(HasFile("Essentials_CurrentWorkspace.xml"));

    // Reset goes back to Layout.xml and discards the running state; if the file stayed, the next
    // visit would bring the moved palette back.
    ASSERT_EQ(Choose("Reset Layout"), kSuccess);
    EXPECT_EQ(FloatingPosition(), (std::pair{300, 200}));
    EXPECT_FALSE(HasFile("Layout_CurrentWorkspace.xml"));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Layout"));
}

TEST_F(WorkspacesTest, ChoosingTheActiveWorkspaceAgainDoesNothing)
{
    // Two wrong outcomes are ruled out: a reload from the saved file would put the palette back at
    // 300, 200, and a leave-and-return would write the running state file.
    NewWorkspace(u"Layout");
    MoveFloating(520, 340);
    ASSERT_EQ(Choose("Layout"), kSuccess);
    EXPECT_EQ(FloatingPosition(), (std::pair{520, 340}));
    EXPECT_FALSE(HasFile("Layout_CurrentWorkspace.xml"));
}

TEST_F(WorkspacesTest, DeletingTheActiveWorkspaceLoadsTheStartupOneAndAnotherLeavesTheLayoutAlone)
{
    NewWorkspace(u"Layout");
    NewWorkspace(u"Other");
    MoveFloating(520, 340);
    // The list is sorted, so 0 is Layout while Other is active. After this deletion Other has
    // moved up to 0, and the second call deletes the active workspace.
    DeleteWorkspace(0);
    EXPECT_FALSE(HasFile("Layout.xml"));
    EXPECT_EQ(FloatingPosition(), (std::pair{520, 340}));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Other"));

    DeleteWorkspace(0);
    // The saved file and the running state have to go together; a running state left behind could
    // turn up again under a new workspace of the same name.
    EXPECT_FALSE(HasFile("Other.xml"));
    EXPECT_FALSE(HasFile("Other_CurrentWorkspace.xml"));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Essentials"));
    EXPECT_THAT(MenuTitles(), Contains("Delete Workspace... (disabled)"));
}

TEST_F(WorkspacesTest, TheHomeScreenKnowsTheWorkspaceTheApplicationStartsWith)
{
    // A first start records the supplied start-up workspace, as a key that the home screen translates.
    EXPECT_EQ(gHomeScreen.startup, ZqString::Key("PW_StartupWorkspaceFileName"));
    EXPECT_TRUE(gHomeScreen.startup.IsTranslatable());

    // A user workspace is recorded by its plain name, unlike the supplied one above, which is
    // recorded as a translatable key.
    NewWorkspace(u"Layout");
    EXPECT_EQ(gHomeScreen.startup, ZqString::Literal("Layout"));
    NewWorkspace(u"Other");
    EXPECT_EQ(gHomeScreen.startup, ZqString::Literal("Other"));

    // Another one deleted leaves the start alone; the active one deleted makes the start-up workspace the start.
    DeleteWorkspace(0);
    EXPECT_EQ(gHomeScreen.startup, ZqString::Literal("Other"));
    DeleteWorkspace(0);
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Essentials"));
    // It is recorded as the first start recorded it, so that a start in another language finds it too.
    EXPECT_EQ(gHomeScreen.startup, ZqString::Key("PW_StartupWorkspaceFileName"));
    EXPECT_TRUE(gHomeScreen.startup.IsTranslatable());

    // A later start keeps what was recorded.
    Workspaces().LoadInitialWorkspace();
    EXPECT_EQ(gHomeScreen.startup, ZqString::Key("PW_StartupWorkspaceFileName"));
}

TEST_F(WorkspacesTest, ASuppliedWorkspaceTheHomeScreenKeepsIsListedNowhere)
{
    // The name is set after the fixture has loaded its workspace, so the lists have to ask the
    // home screen anew when they are read. Of the three supplied workspaces two remain.
    gHomeScreen.special = ZqString::Literal("Typography");
    ASSERT_EQ(Workspaces().GetWorkspaceCount(IPaletteWorkspace::kSupplied), 2);
    EXPECT_EQ(Workspaces().GetNthWorkspaceName(0, IPaletteWorkspace::kSupplied), ZqString::Literal("Essentials"));
    EXPECT_EQ(Workspaces().GetNthWorkspaceName(1, IPaletteWorkspace::kSupplied),
              ZqString::Literal("Essentials Classic"));
    EXPECT_THAT(MenuTitles(), Not(Contains("[Typography]")));
    // A user workspace of that name is the user's own.
    NewWorkspace(u"Typography");
    // The title has no brackets, which shows that the entry is the user's file and not the
    // supplied workspace come back into the list.
    EXPECT_THAT(MenuTitles(), Contains("* Typography"));
}

TEST_F(WorkspacesTest, WithTheStartExperienceTheHomeScreensWorkspaceIsListedAndChosenOnlyWhileNoLayoutShows)
{
    gHomeScreen.special = ZqString::Literal("Typography");
    gStartExperience = true;
    // With the extension present the count rises from 2 to 3, and the special workspace takes the
    // last index, so the indices of the two others do not shift.
    ASSERT_EQ(Workspaces().GetWorkspaceCount(IPaletteWorkspace::kSupplied), 3);
    EXPECT_EQ(Workspaces().GetNthWorkspaceName(2, IPaletteWorkspace::kSupplied), ZqString::Literal("Typography"));

    // It has its action, for the switcher and the home screen, and no item; the room after its separator is its own.
    const auto titles = MenuTitles();
    EXPECT_THAT(titles, Not(Contains("[Typography]")));
    auto& application = *ApplicationMenus::Current();
    // The action keeps its bracketed title although the menu shows no item for it, so it can still
    // be performed by its id.
    EXPECT_EQ(application.actions.GetName(ActionID{91194}), u"[Typography]");
    std::vector<std::pair<std::uint32_t, double>> separators;
    // Separators without an action id are skipped, since nothing would identify them; the rest are
    // gathered as pairs of id and menu position.
    for (const auto& entry : application.menus.GetEntries("Main:&Window:&Workspace"))
        if (entry.kind == ShownMenuItem::Kind::kSeparator && entry.action != ActionID{})
            separators.emplace_back(std::uint32_t(entry.action), entry.position);
    EXPECT_THAT(separators, Contains(std::pair<std::uint32_t, double>{91214, 322}));
    EXPECT_EQ(std::ranges::count(separators, std::pair<std::uint32_t, double>{91214, 322}), 1)
        << "a rebuild replaces the separator";

    for (const std::int32_t windows : {0, 1}) {
        gLayoutWindows = windows;
        const ActionID ids[] = {ActionID{91192}, ActionID{91194}};
        // The states are refreshed after the window count changes and before they are read, so
        // that GetState answers for this round and not for the one before.
        application.actions.UpdateStates(ids);
        EXPECT_EQ(WorkspaceMenus::IsSpecialWorkspaceSelectable(), windows == 0);
        EXPECT_EQ(application.actions.GetState(ActionID{91194})->enabled, windows == 0) << windows;
        EXPECT_TRUE(application.actions.GetState(ActionID{91192})->enabled) << "the others stay enabled";
    }
    // The special name is still set here, so the drop from 3 to 2 comes from the missing extension
    // alone.
    gStartExperience = false;
    EXPECT_EQ(Workspaces().GetWorkspaceCount(IPaletteWorkspace::kSupplied), 2) << "without it, it is listed nowhere";
}

TEST_F(WorkspacesTest, DeleteAllAsksFirstAndNoKeepsEverything)
{
    NewWorkspace(u"Layout");
    NewWorkspace(u"Other");
    // The numbers in `answers_` are the buttons that the alerts will be given, in order: 2 stands
    // for No here and 1 for Yes.
    answers_ = {2};
    ChooseWithDialog("Delete Workspace", [&] {
        // Layout and Other are entries 0 and 1; entry 3 is the one that stands for all workspaces.
        InterfacePtr<IDropDownSelection>(Widget(kDeleteList).get())->Select(3);
        Click(kOKButtonWidgetID);
        // "No" keeps the dialog open.
        EXPECT_TRUE(HasFile("Layout.xml"));
        EXPECT_TRUE(HasFile("Other.xml"));
        // The queue is filled again while the dialog is still open, so the second click on OK asks
        // the question anew and is agreed to. That is why the same alert is expected twice.
        answers_ = {1};
        Click(kOKButtonWidgetID);
    });
    EXPECT_THAT(alerts_, ElementsAre("Do you want to delete all of your workspaces?",
                                     "Do you want to delete all of your workspaces?"));
    EXPECT_FALSE(HasFile("Layout.xml"));
    EXPECT_FALSE(HasFile("Other.xml"));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Essentials"));
}

TEST_F(WorkspacesTest, NamesThatCannotBeWorkspacesAreRefused)
{
    NewWorkspace(u"Layout");
    // `key` names the message for a refused name and is empty where no message is given, which
    // includes a name that exists, as the user may replace that one. The rows cover blank names,
    // supplied names in any case, path separators, the suffix kept for running states, and a
    // user's own name, which is matched without regard to case.
    struct Row {
        const char* name;
        IPaletteWorkspace::NameCheck result;
        const char* key;
    } const rows[] = {
        {"", IPaletteWorkspace::kNameUnusable, "PW_NameRequired"},
        {"   ", IPaletteWorkspace::kNameUnusable, "PW_NameRequired"},
        {"Essentials", IPaletteWorkspace::kNameUnusable, "PW_NameInvalidAlert"},
        {"ESSENTIALS", IPaletteWorkspace::kNameUnusable, "PW_NameInvalidAlert"},
        {"essentials classic_highres", IPaletteWorkspace::kNameUnusable, "PW_NameInvalidAlert"},
        {"../Escape", IPaletteWorkspace::kNameUnusable, "PW_NameInvalidAlert"},
        {"a\\b", IPaletteWorkspace::kNameUnusable, "PW_NameInvalidAlert"},
        {"Mine_CurrentWorkspace", IPaletteWorkspace::kNameUnusable, "PW_NameInvalidAlert"},
        {"layout", IPaletteWorkspace::kNameExists, ""},
        {"Layout", IPaletteWorkspace::kNameExists, ""},
        {"Typesetting", IPaletteWorkspace::kNameUsable, ""},
    };
    for (const Row& row : rows) {
        // A fresh string for each row, so that a message left from the row before cannot pass for
        // this row's answer.
        ZqString key;
        EXPECT_EQ(Workspaces().CheckWorkspaceName(ZqString::Literal(row.name), &key), row.result) << row.name;
        EXPECT_EQ(key.GetUTF8String(), row.key) << row.name;
    }
    // Nothing is written outside the folder, even when asked by program.
    EXPECT_FALSE(Workspaces().SaveWorkspace(ZqString::Literal("../Escape"), true, false, IPaletteWorkspace::kSaved));
    // "../Escape" would resolve to the parent of the user folder, so that is where a stray file is
    // looked for.
    EXPECT_FALSE(std::filesystem::exists(UserFolder().parent_path() / "Escape.xml"));
}

TEST_F(WorkspacesTest, TheNameFieldRefusesCharactersThatNoFileNameMayHold)
{
    for (const std::u16string name : {u"a:b", u"Left/Right", u"Why?"}) {
        alerts_.clear();
        // The dialog stays open on the refused name, and is then cancelled.
        ChooseWithDialog("New Workspace", [&] {
            // The names hold one forbidden character each: a colon, a slash and a question mark.
            // The click on Cancel is needed because the refusal leaves the dialog open.
            TypeNameAndConfirm(name);
            Click(kCancelButtonWidgetID);
        });
        EXPECT_THAT(alerts_, ElementsAre(HasSubstr("A workspace name cannot contain any of these characters: "
                                                   "\\/:*?\"<>|")));
    }
    // An empty list alone would not prove that nothing was written, since a file the list does not
    // recognise would be missed; the folder itself is checked too.
    EXPECT_EQ(Workspaces().GetWorkspaceCount(IPaletteWorkspace::kUser), 0);
    EXPECT_TRUE(std::filesystem::is_empty(UserFolder()));
}

TEST_F(WorkspacesTest, TheDialogSavesUnderTheNameItChecked)
{
    NewWorkspace(u"Layout");
    // "layout " is the workspace Layout: replaced once the user agrees, never joined by a second file.
    answers_ = {1};
    // Moved before the second save, so that the new contents of the file differ from the old: 520,
    // 340 in place of 300, 200.
    MoveFloating(520, 340);
    NewWorkspace(u"layout ");
    EXPECT_THAT(alerts_, ElementsAre("A workspace with this name already exists. Do you want to replace it?"));
    std::vector<std::string> files;
    // Running states are left out, because switching and saving may write them; what matters is
    // that there is a single saved file and that it keeps the spelling "Layout".
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder()))
        if (!entry.path().filename().string().ends_with("_CurrentWorkspace.xml"))
            files.push_back(entry.path().filename().string());
    EXPECT_THAT(files, ElementsAre("Layout.xml"));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Layout"));

    // Moving away first makes the reset prove something: the palette returns to 520, 340 only if
    // the file really was replaced.
    MoveFloating(10, 10);
    ASSERT_EQ(Choose("Reset Layout"), kSuccess);
    EXPECT_EQ(FloatingPosition(), (std::pair{520, 340}));
}

TEST_F(WorkspacesTest, TheDeleteListIsAsWideAsTheLongestNameItOffers)
{
    // This name sorts after "Tour", so it is not the one the closed list displays.
    const std::u16string longest = u"Wide spreads with the long side panels";
    NewWorkspace(u"Tour");
    NewWorkspace(longest);
    ChooseWithDialog("Delete Workspace", [&] {
        const InterfacePtr<IHostedWidgetNode> field(Widget(kDeleteList).get());
        ASSERT_TRUE(field);
        const auto* list = field->GetControl<lumoui::controls::DropDown>();
        ASSERT_TRUE(list);
        // The short name shown first does not set the width: the long one below it reads whole too.
        ASSERT_EQ(list->GetChosen(), std::optional<std::size_t>(0));
        ASSERT_EQ(list->GetChoices()[0], u"Tour");
        const auto& theme = lumoui::theme::CurrentTheme();
        // Measured with the theme's body font, so the check follows the theme and not a fixed
        // number of pixels; six spacing steps are added for what surrounds the text.
        const float text = lumoui::scrivet::MeasureText(longest, theme.FontFor(lumoui::theme::FontRole::kBody)).width;
        EXPECT_GE(list->GetBounds().width, text + theme.GetMetrics().Spacing(6)) << "the longest name is cut short";
        Click(kCancelButtonWidgetID);
    });
}

TEST_F(WorkspacesTest, TheNameFieldOffersTheUsersWorkspacesToSaveOver)
{
    NewWorkspace(u"Other");
    NewWorkspace(u"Layout");
    // This agrees to the question about replacing that OK brings up at the end of the dialog.
    answers_ = {1};
    MoveFloating(520, 340);
    ChooseWithDialog("New Workspace", [&] {
        const InterfacePtr<IHostedWidgetNode> field(Widget(kNameField).get());
        ASSERT_TRUE(field);
        const auto* combo = field->GetControl<lumoui::controls::ComboBox>();
        ASSERT_TRUE(combo);
        // The user's own workspaces, as the menu lists them; the supplied ones cannot be saved over.
        EXPECT_THAT(combo->GetSuggestions(), ElementsAre(u"Layout", u"Other"));
        // Short names in the list leave the field wide enough for the whole of the name it suggests.
        const auto& theme = lumoui::theme::CurrentTheme();
        // Measured from the text now in the field, which is the suggested name, before the keys
        // below put another one there.
        const float text =
            lumoui::scrivet::MeasureText(combo->GetText(), theme.FontFor(lumoui::theme::FontRole::kBody)).width;
        EXPECT_GT(combo->GetBounds().width, text + theme.GetMetrics().Spacing(10)) << "the name is cut short";
        // The arrow key opens the list, and the second entry is picked from it.
        for (const display::Key key :
             {display::Key::Down, display::Key::Down, display::Key::Down, display::Key::Enter}) {
            // Of the three Down presses the first opens the list and the next two reach the first
            // and the second entry, which Enter takes. Settle lets the control handle one key
            // before the next arrives.
            hands_.PressChord({key});
            Settle();
        }
        EXPECT_EQ(combo->GetText(), u"Other");
        Click(kOKButtonWidgetID);
    });
    EXPECT_THAT(alerts_, ElementsAre("A workspace with this name already exists. Do you want to replace it?"));
    // The count is still 2: saving over Other replaced it and added nothing.
    EXPECT_EQ(Workspaces().GetWorkspaceCount(IPaletteWorkspace::kUser), 2);
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Other"));
    MoveFloating(10, 10);
    ASSERT_EQ(Choose("Reset Other"), kSuccess);
    EXPECT_EQ(FloatingPosition(), (std::pair{520, 340}));
}

TEST_F(WorkspacesTest, ABrokenWorkspaceIsReportedAndTheActiveOneStays)
{
    NewWorkspace(u"Layout");
    // The text breaks off inside a tag, so the file cannot be parsed. The menu lists it all the
    // same, because the list goes by file names and not by contents.
    WriteFile("Broken.xml", "<user-workspace><palette-workspace version=\"1\"><tarn-workspace-bookmark");
    MoveFloating(520, 340);
    // Choosing it still returns kSuccess: the action was carried out, and the failed load is told
    // to the user by the alert alone.
    ASSERT_EQ(Choose("Broken"), kSuccess);
    ASSERT_EQ(alerts_.size(), 1u);
    EXPECT_THAT(alerts_[0], HasSubstr("The workspace “Broken” could not be loaded"));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Layout"));
    EXPECT_EQ(FloatingPosition(), (std::pair{520, 340}));

    // The workspace that stayed keeps its arrangement in its running state.
    ASSERT_EQ(Choose("[Essentials]"), kSuccess);
    // Had the failed load disturbed which workspace counts as active, leaving it would not have
    // written this file.
    EXPECT_THAT(ReadFile("Layout_CurrentWorkspace.xml"), HasSubstr("<palette-workspace"));
}

TEST_F(WorkspacesTest, ABrokenRunningStateFallsBackToTheSavedWorkspace)
{
    NewWorkspace(u"Layout");
    WriteFile("Layout_CurrentWorkspace.xml", "not a workspace");
    // The palette is moved so that finding it at 300, 200 shows that the saved file was really
    // loaded, and not that nothing happened.
    MoveFloating(520, 340);
    Workspaces().LoadInitialWorkspace();
    EXPECT_EQ(alerts_.size(), 1u);
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Layout"));
    EXPECT_EQ(FloatingPosition(), (std::pair{300, 200}));
}

TEST_F(WorkspacesTest, ADamagedWorkspaceIsOneAlertInTheUsersWordsAndADamagedRunningStateIsKeptAside)
{
    // The two flags choose which of the two files is spoilt, and `alert` is the one message
    // expected for that combination.
    struct Case {
        const char* what;
        bool runningStateDamaged;
        bool savedDamaged;
        const char* alert;
    };
    // clang-format off
    const Case cases[] = {
        {"the saved file", false, true, "The workspace “Layout” could not be loaded because its file is damaged."},
        {"the running state", true, false, "The arrangement of the workspace “Layout” kept from the last session is "
                                           "damaged: it is set aside as “Layout_CurrentWorkspace.xml.damaged”, and "
                                           "the workspace shows as it was saved."},
        {"both", true, true, "The workspace “Layout” could not be loaded because its file is damaged, and so is the "
                             "arrangement kept of it from the last session, which is set aside as "
                             "“Layout_CurrentWorkspace.xml.damaged”."},
    };
    // clang-format on
    const std::string saved = "<user-workspace><palette-workspace version=\"1\"><tarn-workspace-bookmark";
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The cases share one fixture, so the folder is emptied first; otherwise Layout would
        // already exist in the second case, and a set-aside copy could be mistaken for a new one.
        std::filesystem::remove_all(UserFolder());
        NewWorkspace(u"Layout");
        WriteFile("Layout_CurrentWorkspace.xml", "not a workspace");
        if (!each.runningStateDamaged) {
            // Where the running state is meant to be intact, the spoilt text written just before
            // is replaced by a real one.
            ASSERT_TRUE(
                Workspaces().SaveWorkspace(ZqString::Literal("Layout"), true, false, IPaletteWorkspace::kRunningState));
        }
        if (each.savedDamaged)
            WriteFile("Layout.xml", saved);
        alerts_.clear();
        // Reset reads the saved file, then falls back to a supplied workspace of that name and to the start-up one;
        // a start reads the running state first.
        if (each.runningStateDamaged) {
            // A start is used here because a reset does not go by the running state, so its damage
            // would not be met.
            Workspaces().LoadInitialWorkspace();
        } else {
            ASSERT_EQ(Choose("Reset Layout"), kSuccess);
        }
        // ElementsAre with one entry also rules out a second alert, even in the case where both
        // files fail one after the other.
        EXPECT_THAT(alerts_, ElementsAre(each.alert));
        if (each.runningStateDamaged) {
            EXPECT_EQ(ReadFile("Layout_CurrentWorkspace.xml.damaged"), "not a workspace");
        }
        if (each.savedDamaged) {
            EXPECT_EQ(ReadFile("Layout.xml"), saved) << "the user's file stays as it was";
        }
        // Whatever is written as the program goes on and quits, the damaged copy stays.
        Workspaces().SaveActiveWorkspaceState();
        if (each.runningStateDamaged) {
            EXPECT_EQ(ReadFile("Layout_CurrentWorkspace.xml.damaged"), "not a workspace");
        }
    }
}

/// Lets files grow no larger than `bytes`, as a full disk would, while it lives.
class FullDisk {
public:
    // SIGXFSZ is ignored before the limit drops, because its default action ends the process;
    // ignored, the write that goes too far fails with an error that the code can report. Only the
    // soft limit is lowered, so the destructor may raise it again without privileges. The limit
    // holds for the whole process, so it should live no longer than the step under test.
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        // The limit goes back first and the signal after it, so that at no moment the low limit is
        // in force with the default action.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

TEST_F(WorkspacesTest, AFullDiskDuringASaveIsReportedAndTheOldFileIsWhole)
{
    NewWorkspace(u"Layout");
    NewWorkspace(u"Other");
    const std::string before = ReadFile("Layout.xml");
    MoveFloating(520, 340);
    // Agrees to replace the existing Layout, without which the save would not be tried.
    answers_ = {1};
    {
        // 64 bytes are fewer than a workspace file needs, so the save fails part of the way. The
        // block ends the limit before the checks below run.
        const FullDisk full(64);
        const ExpectedAssertions expected{"PaletteWorkspace::SaveWorkspace failed",
                                          "PaletteWorkspace::SaveWorkspace failed"};
        NewWorkspace(u"Layout");
    }
    EXPECT_THAT(alerts_, Contains("The workspace “Layout” could not be saved."));
    // An unchanged file shows that the failed save did not cut the old contents short.
    EXPECT_EQ(ReadFile("Layout.xml"), before);
    // What could not be saved does not become the active workspace.
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Other"));
}

TEST_F(WorkspacesTest, ARunningStateThatCannotBeWrittenAtQuitIsAskedAboutUntilTheUserQuitsAnyway)
{
    const auto application = FromApplication<IHostApplication>();
    ASSERT_TRUE(application);
    // Quit Anyway; then Try Again, which fails as the file still cannot grow, and Quit Anyway.
    for (const std::vector<std::int32_t>& answers : {std::vector{2}, std::vector{1, 2}}) {
        NewWorkspace(u"Layout");
        const std::string saved = ReadFile("Layout.xml");
        MoveFloating(520, 340);
        alerts_.clear();
        answers_ = answers;
        // The question to try again belongs to quitting, so the state is set just for the save and
        // put back to running afterwards.
        application->SetState(ApplicationState::kQuitting);
        {
            const FullDisk full(64);
            constexpr auto kFailed = "PaletteWorkspace::SaveWorkspace failed";
            // The number of failed saves equals the number of answers: {2} gives up after one, {1,
            // 2} tries once more and fails twice. The optional lets either list be built and still
            // live until the end of the block.
            std::optional<ExpectedAssertions> expected;
            if (answers.size() == 1)
                expected.emplace(std::initializer_list<std::string>{kFailed});
            else
                expected.emplace(std::initializer_list<std::string>{kFailed, kFailed});
            Workspaces().SaveActiveWorkspaceState();
        }
        application->SetState(ApplicationState::kRunning);
        EXPECT_EQ(alerts_, std::vector<std::string>(answers.size(),
                                                    "The workspace “Layout” could not be saved. The file could not "
                                                    "be written. Try again, or quit and keep it as it was last "
                                                    "saved."));
        // No partly written running state may stay, or the next start would find a damaged one.
        EXPECT_FALSE(HasFile("Layout_CurrentWorkspace.xml"));
        EXPECT_EQ(ReadFile("Layout.xml"), saved);
    }
    // Once the disk has room, Try Again writes it.
    MoveFloating(520, 340);
    alerts_.clear();
    answers_ = {1};
    application->SetState(ApplicationState::kQuitting);
    {
        // Held in an optional so that the limit can be lifted in the middle of the save and not
        // only at the end of the block.
        std::optional<FullDisk> full(std::in_place, 64);
        const ExpectedAssertions expected{"PaletteWorkspace::SaveWorkspace failed"};
        // Setting an empty presenter hands back the one in use, which the wrapper then calls for
        // the answer. The wrapper lifts the limit before it answers, so the first write fails and
        // the one after Try Again has room: one assertion and one alert.
        CAlert::DialogPresenter answering = CAlert::SetDialogPresenter({});
        CAlert::SetDialogPresenter([&](const CAlert::Request& request) {
            full.reset();
            return answering(request);
        });
        Workspaces().SaveActiveWorkspaceState();
        // The wrapper refers to locals of this block, so the former presenter has to be back in
        // place before they go.
        CAlert::SetDialogPresenter(std::move(answering));
    }
    application->SetState(ApplicationState::kRunning);
    EXPECT_EQ(alerts_.size(), 1u);
    EXPECT_TRUE(HasFile("Layout_CurrentWorkspace.xml"));
}

} // namespace

namespace {

TEST_F(WorkspacesTest, TheListsHoldEachWorkspaceOnceSortedAndNoMoreThanTheMenuHasRoomFor)
{
    // Sixty names from w100 to w159, with Layout and Upper, make 62 candidates, more than the list
    // may hold. Empty files will do, as the contents are not read for the list.
    for (int i = 0; i < 60; ++i)
        WriteFile("w" + std::to_string(100 + i) + ".xml", "");
    WriteFile("Layout.xml", "");
    // Neither this running state nor the text file after it may count as a workspace, whereas the
    // extension in capitals on Upper.XML is accepted.
    WriteFile("Layout_CurrentWorkspace.xml", "");
    WriteFile("notes.txt", "");
    WriteFile("Upper.XML", "");
    const std::int32_t count = Workspaces().GetWorkspaceCount(IPaletteWorkspace::kUser);
    ASSERT_EQ(count, IPaletteWorkspace::kMostUserWorkspaces);
    std::vector<std::string> names;
    for (std::int32_t index = 0; index < count; ++index)
        names.push_back(Workspaces().GetNthWorkspaceName(index, IPaletteWorkspace::kUser).GetUTF8String());
    // Sorted without regard to case: "Layout" and "Upper" among the "w" names, not before them.
    std::vector<std::string> lowered = names;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold for letters outside ASCII.
    for (std::string& name : lowered)
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    EXPECT_TRUE(std::ranges::is_sorted(lowered));
    EXPECT_EQ(names.front(), "Layout");
    EXPECT_EQ(std::count(names.begin(), names.end(), "Layout"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Layout_CurrentWorkspace"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "notes"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Upper"), 1);
    {
        // Valid indices run from 0 to count - 1, so `count` is the first one past the end: it
        // raises this assertion and yields an empty name. The text has to match the message
        // exactly as it is spelled.
        const ExpectedAssertions expected{
            "PaletteWorkspace::GetNthWorkspaceName() - Asking for a workspace name out or range"};
        EXPECT_TRUE(Workspaces().GetNthWorkspaceName(count, IPaletteWorkspace::kUser).IsEmpty());
    }
    // The 51st has its item, enabled.
    EXPECT_THAT(MenuTitles(), Contains(names.back()));
}

} // namespace

namespace {

TEST_F(WorkspacesTest, EachShowOfTheMenuListsTheFolderAsItIsThen)
{
    // Files that another program put in the folder or took away show at the next show of the menu.
    EXPECT_THAT(MenuTitles(), Contains("Delete Workspace... (disabled)"));
    // No command runs between the write and the next look at the menu, so the menu has to read the
    // folder again by itself when it is shown.
    WriteFile("Outside.xml", "");
    EXPECT_THAT(MenuTitles(), AllOf(Contains("Outside"), Contains("Delete Workspace...")));
    WriteFile("Another.xml", "");
    EXPECT_THAT(MenuTitles(), AllOf(Contains("Another"), Contains("Outside")));
    std::filesystem::remove(UserFolder() / "Outside.xml");
    std::filesystem::remove(UserFolder() / "Another.xml");
    const auto titles = MenuTitles();
    EXPECT_THAT(titles, AllOf(Not(Contains("Outside")), Not(Contains("Another"))));
    // Once the last user file is gone the delete command is disabled again, so its state follows
    // the folder too.
    EXPECT_THAT(titles, Contains("Delete Workspace... (disabled)"));
}

TEST_F(WorkspacesTest, TheShortcutActionsLoadTheNthWorkspaceEvenWhenItIsActive)
{
    NewWorkspace(u"Layout");
    MoveFloating(520, 340);
    // This action loads a supplied workspace; leaving Layout for it writes the running state with
    // the palette at 520, 340, which the next action reads.
    ASSERT_EQ(ApplicationMenus::Current()->actions.PerformAction(ActionID{137219}), kSuccess);
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Typography"));
    ASSERT_EQ(ApplicationMenus::Current()->actions.PerformAction(ActionID{137226}), kSuccess);
    EXPECT_EQ(FloatingPosition(), (std::pair{520, 340}));
    // Again, on the active one: it goes back to the running state it was last left in.
    MoveFloating(60, 50);
    // Unlike the menu item, which does nothing for the active workspace, the shortcut loads it
    // again. The position 60, 50 is lost, because the running state is read as it was and not
    // written first.
    ASSERT_EQ(ApplicationMenus::Current()->actions.PerformAction(ActionID{137226}), kSuccess);
    EXPECT_EQ(FloatingPosition(), (std::pair{520, 340}));
    // A number past the list loads nothing.
    ASSERT_EQ(ApplicationMenus::Current()->actions.PerformAction(ActionID{137234}), kSuccess);
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Layout"));
}

} // namespace
