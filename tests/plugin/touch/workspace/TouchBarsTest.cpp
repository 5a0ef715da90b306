#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/idle/IIdleTask.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "hostlib/window/IWindow.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/lumo/app/TouchTopLevelWindow.h"
#include "platform/lumo/controls/touch/UI_TouchPopup.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/theme/Theme.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Painting.h"
#include "plugin/touch/TouchControl.h"
#include "plugin/touch/TouchControlInitializer.h"
#include "plugin/touch/TyTouchAppBarView.h"
#include "plugin/touch/TyTouchControlBarView.h"
#include "plugin/touch/TyTouchPanelView.h"
#include "plugin/touch/TyTouchStatusBarView.h"
#include "plugin/touch/api/ITouchControl.h"
#include "plugin/touch/api/ITouchControlMgr.h"
#include "plugin/touch/api/TouchIds.h"
#include "plugin/touch/api/TyTouchDocContainerView.h"
#include "plugin/touch/api/TyTouchFrontisController.h"
#include "plugin/workspaces/workspaces/TarnWorkspaceMenuObserver.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"
#include "tests/plugin/touch/workspace/TouchWorkspaceFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/IdleRunAllocations.h"
#include "tests/support/PosterDocument.h"
#include "tests/support/StubDocumentPresentation.h"
#include "tests/support/StubDocumentUIUtils.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace {

using lumoui::controls::UI_Popup;
using lumoui::controls::UI_TouchMenu;
using lumoui::controls::UI_TouchPopup;
using testing::ElementsAre;

/// The start screen's state, as the host keeps it.
bool gHomeScreenShown = false;
/// The workspace recorded as the start, and the one that the start screen keeps for itself.
ZqString gStartupName;
const ZqString kHomeScreenName = ZqString::Literal("Start");

// Keeps no state of its own: the variables above hold it, so a test can set and read the start
// screen's state without getting hold of the instance that the registration creates.
class TestHomeScreenUtils final : public CZqUnknown<IHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetStartExperienceWorkspaceName() const override { return {}; }
    // The value is dropped on purpose of the setup: the startup name changes only where a test
    // assigns the variable, so nothing the switcher does can alter a case's input.
    void SetStartupWorkspaceName(const ZqString&) override { }
    [[nodiscard]] ZqString GetStartupWorkspaceName() const override { return gStartupName; }
    [[nodiscard]] bool IsSpecialWorkspaceName(const ZqString& name) const override
    {
        // Only "Start" counts as special. "Touch" or "Essentials" as a startup name gives false
        // here, so a test that expects such a name to be passed over relies on some other rule.
        return name.IsEqual(kHomeScreenName);
    }
    [[nodiscard]] bool IsHomeScreenShown() const override { return gHomeScreenShown; }
    void ShowHomeScreen(bool show) override { gHomeScreenShown = show; }
};

// Constructed at namespace scope, so the add-in is in place before a test body runs and holds for
// the whole program, not for one test.
const AddIn kTestHomeScreen{kUtilsBoss, {Implementation<TestHomeScreenUtils>()}};

/// The document window in front, as the document windows' utilities tell it; none unless a test sets one.
IDocumentPresentation* gActivePresentation = nullptr;
/// The close options of each close of the front document, in order.
std::vector<std::pair<std::int16_t, std::int32_t>> gFrontDocumentCloses;

// Answers from one variable whichever way the front window is asked for, so the active and the
// OS-activated window cannot differ in these tests.
class TestDocumentUIUtils final : public StubDocumentUIUtils {
public:
    using StubDocumentUIUtils::StubDocumentUIUtils;

    IDocumentPresentation* GetActiveDocumentPresentation() override { return gActivePresentation; }
    IDocumentPresentation* GetOSActivatedDocumentPresentation() override { return gActivePresentation; }
    // The criteria are ignored. A match needs a presentation in front, a document that is not
    // null, and both being the same document object; otherwise the answer is null.
    IDocumentPresentation* FindPresentationForDocument(IDocument* document, PresCriterion, const PresCriteria&) override
    {
        return gActivePresentation && document && gActivePresentation->GetDocument() == document ? gActivePresentation
                                                                                                 : nullptr;
    }
    // Adds nothing to the list and returns the size it came with, so entries that the caller had
    // already put there are counted.
    int32_t FindPresentationsForDocument(IDocument*, std::vector<IDocumentPresentation*>& found, PresCriterion,
                                         const PresCriteria&) override
    {
        return static_cast<int32_t>(found.size());
    }
    int32_t FindRelatedPresentations(IDocument*, IDocumentPresentation*, std::vector<IDocumentPresentation*>& found,
                                     RelatedPresCriterion, const RelatedPresCriteria&, bool) override
    {
        return static_cast<int32_t>(found.size());
    }
    // Notes the options instead of closing, so the presentation in front stays valid after the
    // call. Each call adds one pair, which lets a test tell a single close from a repeated one.
    std::int16_t CloseFrontDocument(std::int16_t askMode, std::int32_t closeKind) override
    {
        gFrontDocumentCloses.emplace_back(askMode, closeKind);
        return 0;
    }
};

const AddIn kTestDocumentUIUtils{kUtilsBoss, {Implementation<TestDocumentUIUtils>()}};

/// The window of a document called "Poster".
class PosterWindow final : public StubDocumentPresentation {
public:
    using StubDocumentPresentation::StubDocumentPresentation;

    // The document is another interface of this same object. The plain pointer handed back is
    // therefore good for as long as the test's own reference keeps the window alive.
    [[nodiscard]] IDocument* GetDocument() const override { return InterfacePtr<IDocument>(this).get(); }
};

const auto kPosterBoss = IdFromName<ClassID>("TouchBarsTestPosterBoss");
// Document and window sit on one boss, which is what lets the window find its document by a query
// on itself.
const BossClass kPoster{
    kPosterBoss,
    {Implementation<PosterDocument>(IDocument::kIID), Implementation<PosterWindow>(IDocumentPresentation::kIID)}};

/// The poster's window with a view that shows it at a scale.
class ZoomedPosterWindow final : public StubDocumentPresentation {
public:
    using StubDocumentPresentation::StubDocumentPresentation;

    [[nodiscard]] IDocument* GetDocument() const override { return InterfacePtr<IDocument>(this).get(); }
    // Hands out this same object as the view, by way of its scale interface, so code that asks the
    // view for its scale arrives at PosterViewScale below.
    [[nodiscard]] IZqUnknown* GetViewBoss() const override { return InterfacePtr<IViewScale>(this).get(); }
};

class PosterViewScale final : public CZqUnknown<IViewScale> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqReal GetScale() const override { return scale; }
    void SetScale(ZqReal value) override { scale = value; }

    // Public, so that a test can change the zoom without a call to SetScale and leave it to the
    // idle task to notice the difference.
    ZqReal scale = 1;
};

const auto kZoomedPosterBoss = IdFromName<ClassID>("TouchBarsTestZoomedPosterBoss");
const BossClass kZoomedPoster{kZoomedPosterBoss,
                              {Implementation<PosterDocument>(IDocument::kIID),
                               Implementation<ZoomedPosterWindow>(IDocumentPresentation::kIID),
                               Implementation<PosterViewScale>(IViewScale::kIID)}};

/// The native window that shows the touch window.
HWND TouchWindowOf(HWND frame)
{
    // Stays null when no descendant hosts a touch window, which callers check before they send
    // messages to the result.
    HWND shown = nullptr;
    EnumChildWindows(
        frame,
        [](HWND child, LPARAM found) -> BOOL {
            if (lumoui::ui::UI_WindowHost::FromWindow(child))
                *reinterpret_cast<HWND*>(found) = child;
            // Goes on with the enumeration after a match too, so if several descendants hosted
            // one, the last one visited would be returned.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

/// The touch workspace shown, with the host's document actions noted as they are performed.
class TouchBarsTest : public TouchWorkspaceTest {
protected:
    TouchBarsTest()
    {
        // Each action's closure holds this fixture's address and its own id, so an action
        // performed through the host ends up in performed_ in the order of the calls.
        for (const int action : kActions)
            (void)ApplicationMenus::Current()->actions.AddAction(
                {.id = ActionID(action), .name = u"Action", .perform = [this, action] {
                     performed_.push_back(action);
                 }});
        // The controls that a first start registers from the plug-in's list.
        RegisterTouchControlResources(0x10000);
        // The switch comes last, so that a test body starts in the touch workspace with the
        // actions and controls already registered.
        EXPECT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    }
    // The action manager outlives the fixture, and the closures point into it. An action left
    // behind would write to the performed_ of a fixture that is gone, and the next test would
    // register the same id again.
    ~TouchBarsTest() override
    {
        for (const int action : kActions)
            ApplicationMenus::Current()->actions.RemoveAction(ActionID(action));
    }

    // The view is dereferenced unchecked, so this may be called only while the touch views exist:
    // after the constructor's switch and before a test calls Terminate.
    [[nodiscard]] static TyTouchAppBarView& AppBar() { return *TyTouchFrontisController::GetAppBarView(); }

    // Searches the application bar's layout for the id and casts the node to the type asked for.
    // An unknown id and a control of another type both come out as null and are reported with the
    // id. The reference owns nothing; the layout has to keep the control alive.
    template <class Control>
    [[nodiscard]] static Control& Named(const char* id)
    {
        auto* view = AppBar().GetView();
        auto node =
            TorvPlimLayoutUtils::UITorvPlimView::FindNodeByID(lumocore::IntrusivePtr<lumoui::ui::UI_Node>(view), id);
        auto* control = dynamic_cast<Control*>(node.get());
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }

    /// Events of the touch workspace logged since the test began, without those of the switch itself.
    [[nodiscard]] static std::vector<std::string> TouchCommands()
    {
        // Keeps the order of the log. "TWS/TWSCommand/NewFromFileMenu" is taken, while
        // "TWS/TWSSwitchWS/SwitchToClassicDropDown" matches neither prefix and is left out.
        std::vector<std::string> commands;
        for (const std::string& event : NotedUsage::events)
            if (event.starts_with("TWS/TWSCommand/") || event.starts_with("TWS/TWSPlace/"))
                commands.push_back(event);
        return commands;
    }

    // One list serves the constructor and the destructor, so an id added here is both registered
    // and removed. In the file menu's test 257, 259 and 267 are the ones performed by New, Open
    // and Exit.
    static constexpr int kActions[] = {257, 259, 260, 267, 113409};
    std::vector<int> performed_;
};

TEST_F(TouchBarsTest, TheTouchWindowShowsInAChildWindowOfTheFrameWithItsBarsLaidOutAroundTheDocument)
{
    HWND shown = TouchWindowOf(MainWindow());
    ASSERT_NE(shown, nullptr) << "the touch window has a native window";
    EXPECT_TRUE(IsWindowVisible(shown));
    RECT frame{};
    RECT client{};
    GetClientRect(MainWindow(), &frame);
    GetClientRect(shown, &client);
    // The touch window's native window must fill the frame's client area, compared in pixels on
    // both sides.
    EXPECT_EQ(client.right, frame.right);
    EXPECT_EQ(client.bottom, frame.bottom);

    auto& window = *Touch().GetTouchTopLevelWindow();
    const auto* root = lumoui::ui::UI_WindowHost::FromWindow(shown);
    EXPECT_EQ(window.GetRootNode(), &root->GetRoot()) << "the touch window is drawn and takes input there";
    // Native sizes are in pixels and the touch window's bounds in layout units, so the width is
    // divided by the root's scale: at a scale of 1.5, a client width of 1200 pixels has to give
    // 800 units.
    const float scale = root->GetRoot().GetScale();
    EXPECT_EQ(window.GetBounds().width, static_cast<float>(client.right) / scale);

    // The application bar takes the height of its layout across the top, and the document the room between the bars.
    const lumoui::RectF top = AppBar().GetContainer()->GetBounds();
    const lumoui::RectF middle = TyTouchFrontisController::GetDocContainerView()->GetContainer()->GetBounds();
    const lumoui::RectF side = TyTouchFrontisController::GetControlBarView()->GetContainer()->GetBounds();
    EXPECT_EQ(top.y, 0);
    EXPECT_GT(top.height, 0);
    EXPECT_EQ(top.width, window.GetBounds().width);
    // Compared with the height alone because the application bar was just found to start at 0, so
    // its height is also its lower edge.
    EXPECT_EQ(middle.y, top.height);
    EXPECT_EQ(side.x, middle.Right());
    EXPECT_EQ(side.Right(), window.GetBounds().width);
    EXPECT_GE(side.width, TyTouchControlBarView::kMinimumTileSize);
    // The status bar's panel is held by a wrapper that widens with the bar.
    const IControlView* status = TyTouchFrontisController::GetStatusBarView()->GetWrapper().get();
    ASSERT_NE(status, nullptr);
    // Equality rather than a test of the two bits, so a wrapper bound to the top or bottom as well
    // would fail.
    EXPECT_EQ(status->GetFrameBinding(), IControlView::kBindLeft | IControlView::kBindRight);

    // Back in the classic workspace the frame shows its own again; the workspace goes back as the touch views go.
    EXPECT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeClassic));
    // Leaving touch mode only hides the native window. It is Terminate, next, that destroys it and
    // leaves the touch window without a root node, which is why the handle is checked for
    // visibility first and for existence after.
    EXPECT_FALSE(IsWindowVisible(shown));
    TyTouchFrontisController::Terminate();
    EXPECT_FALSE(IsWindow(shown));
    EXPECT_EQ(window.GetRootNode(), nullptr);
}

TEST_F(TouchBarsTest, TheFileMenuPerformsItsItemsAndWithoutADocumentOffersNoDocumentCommand)
{
    // No presentation has been set in front, so the document commands must be off from the start,
    // in the menu as well as on the bar.
    auto& menu = Named<UI_TouchMenu>("FileMenu");
    EXPECT_FALSE(menu.IsItemEnabled(TyTouchAppBarView::kPlace));
    EXPECT_FALSE(menu.IsItemEnabled(TyTouchAppBarView::kClose));
    EXPECT_FALSE(menu.IsItemEnabled(TyTouchAppBarView::kSave));
    EXPECT_FALSE(Named<lumoui::controls::ButtonBase>("SaveDocument").IsEnabled());
    EXPECT_FALSE(Named<UI_TouchPopup>("DocumentName").IsEnabledInTree());

    // New, open and exit log first and then perform; the dividers and the disabled items do nothing.
    for (const std::int32_t item : {0, 1, 2, 3, 4, 5, 6, 7})
        menu.ChooseItem(item);
    // Eight items were chosen and three actions came out. An item that performed twice, or a
    // disabled one that performed at all, would lengthen the list.
    EXPECT_THAT(performed_, ElementsAre(257, 259, 267));
    EXPECT_THAT(TouchCommands(), ElementsAre("TWS/TWSCommand/NewFromFileMenu", "TWS/TWSCommand/OpenFromFileMenu",
                                             "TWS/TWSCommand/ExitFromFileMenu"));

    // Without a document in front place and save refuse, with the reason, whatever enabled them.
    menu.EnableItem(TyTouchAppBarView::kPlace, true);
    // Enabling the items by hand gets past the menu's own refusal, so that the choices below reach
    // the check inside the commands.
    menu.EnableItem(TyTouchAppBarView::kSave, true);
    // The same text is listed twice because two commands are chosen, Place and Save, and each
    // reports once.
    const ExpectedAssertions expected{"activePresentation != NULL", "activePresentation != NULL"};
    menu.ChooseItem(TyTouchAppBarView::kPlace);
    menu.ChooseItem(TyTouchAppBarView::kSave);
    // Still the three actions from before: a refused command reports its reason and must not go on
    // to perform its action.
    EXPECT_THAT(performed_, ElementsAre(257, 259, 267));
}

TEST_F(TouchBarsTest, SaveFollowsOnlyWhetherTheDocumentNeedsSavingNotWhetherOneIsOpen)
{
    // With documents open the sheet says so and the layout is recomputed; a document in front that is saved and
    // unchanged (here: none in front) still leaves the Save button off.
    auto& view = *AppBar().GetView();
    // The cell is written through the view's sheet, so a layout without one has to end the test
    // here.
    ASSERT_TRUE(view.GetSheet());
    lumotorvplim::SetSheetCellValue(*view.GetSheet(), corvane::name_t("DocumentPresent"), corvane::any_regular_t(true));
    // Needed after writing the cell: the refresh carries the new value through to the controls
    // that are examined next.
    view.RefreshSheet();
    // Proves that the value had an effect. Without this check, a Save button that is off could
    // just mean that the sheet ignored the cell.
    EXPECT_TRUE(Named<UI_TouchPopup>("DocumentName").IsEnabledInTree()) << "the sheet took the value";
    EXPECT_FALSE(Named<lumoui::controls::ButtonBase>("SaveDocument").IsEnabled());
}

TEST_F(TouchBarsTest, TheDocumentListShowsTheFrontDocumentsNewTitleAtOnce)
{
    // Holds the reference for the whole test. The variable set from it is a plain pointer, which
    // is why the last line of the test clears it while the window still exists.
    const auto window = CreateObject<IDocumentPresentation>(kPosterBoss);
    gActivePresentation = window.get();
    auto& documents = Named<UI_TouchPopup>("DocumentName");
    // The entry is put in by hand with the unmodified title, so that "Poster*" later can only come
    // from the refresh.
    documents.AddItem(u"Poster");
    documents.SetValue(0);
    const HWND shown = TouchWindowOf(MainWindow());
    ASSERT_NE(shown, nullptr);
    // Paints whatever is still pending at once. An area left over from building the bars would
    // otherwise be taken for one that the title change invalidated.
    UpdateWindow(shown);
    RECT pending{};
    ASSERT_FALSE(GetUpdateRect(shown, &pending, FALSE)) << "all of it drawn to begin with";

    // Sets the flag directly on the document, without telling anyone, so the refresh has to find
    // the change by asking.
    static_cast<PosterDocument*>(InterfacePtr<IDocument>(window.get()).get())->modified = true;
    AppBar().RefreshSaveState();
    EXPECT_EQ(documents.GetValueString(), u"Poster*");
    // GetUpdateRect returns zero when nothing waits to be painted. Together with the new title
    // this means that the drawing took place within the refresh.
    EXPECT_FALSE(GetUpdateRect(shown, &pending, FALSE)) << "drawn already, not at the next paint";
    gActivePresentation = nullptr;
}

TEST_F(TouchBarsTest, AnIdleRunWithADocumentWindowShownAllocatesNothingUntilItsTitleOrZoomChanges)
{
    const auto task = FromSession<IIdleTask>(kTyTouchIdleTaskIID);
    ASSERT_TRUE(task);
    const auto window = CreateObject<IDocumentPresentation>(kZoomedPosterBoss);
    // Refers to the scale interface of the window object itself, so it remains usable as long as
    // the window's reference is held.
    auto& scale = static_cast<PosterViewScale&>(*InterfacePtr<IViewScale>(window.get()));
    gActivePresentation = window.get();
    auto& documents = Named<UI_TouchPopup>("DocumentName");
    documents.AddItem(u"Poster");
    documents.SetValue(0);

    (void)task->RunTask(0, {});
    // Read after one run, which is left out of the count because it has work to do: it adds the
    // zoom to the title.
    const std::u16string first = documents.GetValueString();
    EXPECT_NE(first, u"Poster") << "the title shows the zoom";
    EXPECT_EQ(AllocationsOfIdleRuns(*task), 0u) << "title and zoom as they were";

    // A new zoom is taken up, and then the runs are free again.
    scale.scale = 2 * scale.scale;
    (void)task->RunTask(0, {});
    // The scale went from 1 to 2, so the title must read differently. That run, too, came before
    // the counting starts again.
    EXPECT_NE(documents.GetValueString(), first);
    EXPECT_EQ(AllocationsOfIdleRuns(*task), 0u) << "after the zoom changed";
    gActivePresentation = nullptr;
}

TEST_F(TouchBarsTest, TheWorkspaceSwitcherListsTheWorkspacesAndSelectsTheTouchOneWhereItIsListed)
{
    const auto workspaces = FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
    ASSERT_TRUE(workspaces);
    auto& switcher = Named<UI_TouchPopup>("WorkSpaceSwitcher");
    // A wheel turn over the bar must not pick another entry, since a choice here leaves the touch
    // workspace.
    EXPECT_FALSE(switcher.AllowsMouseScroll());
    EXPECT_EQ(switcher.GetPopupMaximumWidth(), 75);

    std::vector<std::u16string> expected;
    // The order of the two kinds matters: the user's own come first, and the comparison below is
    // entry by entry. The positions worked out further down rest on it.
    for (const auto kind : {IPaletteWorkspace::kUser, IPaletteWorkspace::kSupplied})
        for (std::int32_t index = 0; index < workspaces->GetWorkspaceCount(kind); ++index)
            expected.push_back(workspaces->GetNthWorkspaceName(index, kind).GetWideString());
    std::vector<std::u16string> listed;
    for (std::int32_t index = 0; index < switcher.GetItemCount(); ++index)
        listed.push_back(switcher.GetItemString(index));
    EXPECT_EQ(listed, expected);
    // The touch workspace is not among the supplied ones here, so none is selected; the active one is selected once
    // the workspaces say which it is, at its place after the user's own.
    EXPECT_EQ(switcher.GetValue(), UI_Popup::kNoValue);
    ASSERT_FALSE(listed.empty());
    const std::int32_t supplied = workspaces->GetWorkspaceCount(IPaletteWorkspace::kSupplied);
    // At least two are needed, so that the last supplied workspace, selected next, is not also
    // entry 0, which is chosen later as a different one.
    ASSERT_GT(supplied, 1);
    workspaces->SetActiveWorkspaceName(workspaces->GetNthWorkspaceName(supplied - 1, IPaletteWorkspace::kSupplied));
    // The switcher is brought up to date by this call. With one workspace of the user's and three
    // supplied, the last supplied has index 2 in its kind and 1 + 2 = 3 in the list, which is the
    // item count less one.
    TyTouchFrontisController::SelectActiveWorkspaceInSwitcher();
    EXPECT_EQ(switcher.GetValue(), switcher.GetItemCount() - 1);
    EXPECT_EQ(switcher.GetValueString(), listed.back());

    // Another choice loads that classic workspace and says how the user left.
    const std::int32_t classic = 0;
    // Goes through the choice a user makes rather than setting the value, so the mode, the
    // workspace loaded and the usage event must all follow from it.
    switcher.ChooseItem(classic);
    EXPECT_EQ(Switcher().GetWorkspaceMode(), ITouchWSSwitcher::kWorkspaceModeClassic);
    EXPECT_EQ(workspaces->GetActiveWorkspaceName().GetWideString(), listed[static_cast<std::size_t>(classic)]);
    EXPECT_EQ(NotedUsage::events.back(), "TWS/TWSSwitchWS/SwitchToClassicDropDown");
}

TEST_F(TouchBarsTest, TheWorkspaceMenusRefillTheSwitcherAsWorkspacesAreSavedDeletedAndChosen)
{
    const auto workspaces = FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
    ASSERT_TRUE(workspaces);
    auto& switcher = Named<UI_TouchPopup>("WorkSpaceSwitcher");
    // Reads the switcher afresh at each call, so the same lambda gives the list before and after
    // every change.
    const auto listed = [&switcher] {
        std::vector<std::string> names;
        for (std::int32_t index = 0; index < switcher.GetItemCount(); ++index)
            names.push_back(lumocore::ToUTF8(switcher.GetItemString(index)));
        return names;
    };
    // The list as it stands before the test adds anything. It is both the base for the expected
    // size and what must be left after the deletion.
    const std::vector<std::string> supplied = listed();
    ASSERT_FALSE(supplied.empty());
    // The title area's workspace menu, which the first workspace loaded attaches.
    const auto menu = FromSingleton<IObserver>(kPanelMgrBoss, kTarnWorkspaceMenuObserverIID);
    ASSERT_TRUE(menu);
    // Attached by hand because this test needs the observer at work before it saves, loads and
    // deletes; the detaching at the end undoes it.
    menu->AutoAttach();

    // Saved while the classic workspace shows: the hidden bar lists it when touch comes back.
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeClassic));
    ASSERT_TRUE(workspaces->SaveWorkspace(ZqString::Literal("Mine"), true, false, IPaletteWorkspace::kSaved));
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    // One more entry and at the front: the new workspace is the user's own, and those come before
    // the supplied ones.
    ASSERT_EQ(listed().size(), supplied.size() + 1);
    EXPECT_EQ(listed().front(), "Mine");

    // Choosing a supplied workspace selects it, after the user's own.
    ASSERT_TRUE(workspaces->LoadWorkspace(ZqString::Literal(supplied.back()), IPaletteWorkspace::kSupplied, false));
    EXPECT_EQ(lumocore::ToUTF8(switcher.GetValueString()), supplied.back());

    ASSERT_TRUE(workspaces->DeleteWorkspace(ZqString::Literal("Mine"), IPaletteWorkspace::kSaved));
    // The whole list is compared, so the deletion must take out "Mine" alone and leave the order
    // of the rest as it was.
    EXPECT_EQ(listed(), supplied);
    // The observer belongs to the panel manager and not to this test, so it would otherwise stay
    // attached for the tests that follow.
    menu->AutoDetach();
}

TEST_F(TouchBarsTest, LeavingTouchForTheHomeScreensWorkspaceGoesToTheStartupOneAndTheHomeScreenFollowsTheChoice)
{
    const auto workspaces = FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
    ASSERT_TRUE(workspaces);
    // The workspace active when touch mode is entered, the startup name at that moment, and the
    // classic workspace that should be remembered for the way back.
    struct Case {
        const char* left;
        ZqString startup;
        const char* expected;
    };
    // In the first row "Start" is special, so the startup name takes its place. In the last row
    // "Essentials Classic" is not special and is kept, although the startup name differs. The rows
    // between show startup names that are not taken up, where "Essentials" is expected instead.
    const Case cases[] = {
        {"Start", ZqString::Literal("Essentials Classic"), "Essentials Classic"},
        {"Start", ZqString::Key("PW_StartupWorkspaceFileName"), "Essentials"},
        {"Start", ZqString::Literal("Touch"), "Essentials"},
        {"Start", {}, "Essentials"},
        {"Essentials Classic", ZqString::Literal("Essentials"), "Essentials Classic"},
    };
    // The fixture has already entered touch mode. This leaves it, so that the switch in the first
    // round of the loop is a real one.
    ASSERT_TRUE(Switcher().LoadClassicWorkspace(ZqString::Literal("Essentials")));
    for (const Case& test : cases) {
        workspaces->SetActiveWorkspaceName(ZqString::Literal(test.left));
        // Set before the switch, because the remembered name is examined straight after it.
        gStartupName = test.startup;
        ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
        EXPECT_EQ(Switcher().GetClassicWorkspaceName().GetUTF8String(), test.expected) << test.left;
        // Raised first, so that finding it lowered afterwards shows that loading the workspace did
        // it.
        gHomeScreenShown = true;
        // No name is given, so the remembered workspace has to be loaded. It also brings back the
        // classic mode that the next round starts from.
        EXPECT_TRUE(Switcher().LoadClassicWorkspace({}));
        EXPECT_EQ(workspaces->GetActiveWorkspaceName().GetUTF8String(), test.expected);
        EXPECT_FALSE(gHomeScreenShown) << "the home screen gives way to a workspace of its own";
    }
    // Shared with the other tests, so the last case's name must not stay behind.
    gStartupName = {};
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    (void)Switcher().LoadClassicWorkspace(kHomeScreenName);
    EXPECT_TRUE(gHomeScreenShown) << "going back to the home screen's workspace shows it";
}

TEST_F(TouchBarsTest, ATapOnTheHomeButtonShowsTheStartScreen)
{
    // Set here because another test may have ended with the start screen shown, and the check
    // after the tap would then prove nothing.
    gHomeScreenShown = false;
    auto& home = Named<lumoui::controls::ButtonBase>("HomeButtonID");
    ASSERT_TRUE(home.IsVisibleInTree());
    const HWND window = TouchWindowOf(MainWindow());
    ASSERT_NE(window, nullptr);

    // The mouse, at the middle of the button, as the touch window's native window receives it.
    const float scale = Touch().GetTouchTopLevelWindow()->GetRootNode()->GetScale();
    const lumoui::RectF at = home.GetBoundsInRoot();
    // Mouse messages carry client pixels, while the bounds are in layout units. A button at x 10
    // with a width of 40 has its middle at 30, which at a scale of 1.5 is pixel 45.
    const LPARAM middle = MAKELPARAM(int((at.x + at.width / 2) * scale), int((at.y + at.height / 2) * scale));
    // SendMessageW returns only after the window has handled the message, so the result can be
    // examined without running a message loop.
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(window, WM_LBUTTONUP, 0, middle);
    EXPECT_TRUE(gHomeScreenShown);
    EXPECT_FALSE(home.HasKeyboardFocus()) << "the keys stay where they were";
}

TEST_F(TouchBarsTest, CloseClosesTheFrontDocumentWholeAndWithoutOneReportsIt)
{
    auto& view = *AppBar().GetView();
    ASSERT_TRUE(view.GetSheet());
    // The sheet now says that a document is open, while none is in front. Only this mismatch makes
    // the button usable and still lets the tap reach the command's own check.
    lumotorvplim::SetSheetCellValue(*view.GetSheet(), corvane::name_t("DocumentPresent"), corvane::any_regular_t(true));
    view.RefreshSheet();
    auto& close = Named<lumoui::controls::ButtonBase>("CloseDocument");
    ASSERT_TRUE(close.IsVisibleInTree());
    ASSERT_TRUE(close.IsEnabledInTree());
    const HWND window = TouchWindowOf(MainWindow());
    ASSERT_NE(window, nullptr);
    const float scale = Touch().GetTouchTopLevelWindow()->GetRootNode()->GetScale();
    const lumoui::RectF at = close.GetBoundsInRoot();
    const LPARAM middle = MAKELPARAM(int((at.x + at.width / 2) * scale), int((at.y + at.height / 2) * scale));
    const auto tap = [&] {
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        SendMessageW(window, WM_LBUTTONUP, 0, middle);
    };
    // The log is shared by the whole program and is emptied so that only this test's taps are
    // counted.
    gFrontDocumentCloses.clear();
    {
        // The block ends the expectation before the second tap, which has a document in front and
        // is not meant to report anything.
        const ExpectedAssertions expected{"activePresentation != NULL"};
        tap();
    }
    EXPECT_TRUE(gFrontDocumentCloses.empty());

    // The document goes with all its windows, not only the one in front.
    const auto poster = CreateObject<IDocumentPresentation>(kPosterBoss);
    gActivePresentation = poster.get();
    tap();
    gActivePresentation = nullptr;
    // Exactly one close, with an ask mode of 1 and a close kind of 2, in the order in which
    // CloseFrontDocument receives them.
    EXPECT_THAT(gFrontDocumentCloses, ElementsAre(std::pair<std::int16_t, std::int32_t>(1, 2)));
}

TEST_F(TouchBarsTest, TheControlBarShowsATileOfAtLeastFiftyForEachControlInOrderAndATapOpensItsPanel)
{
    const auto controls = FromSingleton<ITouchControlMgr>(kPanelMgrBoss, kTouchControlMgrIID);
    ASSERT_TRUE(controls);
    auto& bar = *TyTouchFrontisController::GetControlBarView();
    ASSERT_TRUE(bar.IsBuilt());
    const auto& groups = bar.GetTileList()->GetTileGroups();
    ASSERT_EQ(static_cast<std::int32_t>(groups.size()), controls->GetControlCount());
    // With a single tile the checks on position and order would hold whatever the bar did.
    ASSERT_GE(groups.size(), 2u);
    // The bar's own tiles, top to bottom, name controls of ascending order.
    const auto orderOf = [&controls](const std::string& name) {
        for (std::int32_t index = 0; index < controls->GetControlCount(); ++index)
            if (controls->GetControl(index)->GetName().Translated().GetUTF8String() == name)
                return controls->GetControl(index)->GetOrder();
        // Only notes the failure, so a value must still be returned; the lowest one is a defined
        // result that the sorting check can work with.
        ADD_FAILURE() << "no control named " << name;
        return std::numeric_limits<ZqReal>::lowest();
    };
    std::vector<ZqReal> orders;
    // Below any valid top edge, so a first tile that starts at 0 passes the same check as the
    // others.
    float lastTop = -1;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        ITouchControl* control = controls->GetControl(static_cast<std::int32_t>(index));
        const auto& group = *groups[index];
        EXPECT_EQ(group.GetNodeId(), control->GetName().Translated().GetUTF8String()) << "in the manager's order";
        orders.push_back(orderOf(group.GetNodeId()));
        EXPECT_GT(group.GetBounds().y, lastTop) << "one below another";
        lastTop = group.GetBounds().y;
        EXPECT_GE(group.GetBounds().width, TyTouchControlBarView::kMinimumTileSize);
        EXPECT_GE(group.GetBounds().height, TyTouchControlBarView::kMinimumTileSize);
        auto* button = controls->GetControlView(static_cast<std::int32_t>(index));
        EXPECT_EQ(button->GetToolTip(), control->GetName().Translated().GetWideString());
        EXPECT_EQ(button->GetToolTipWidth(), TyTouchControlBarView::kToolTipWidth);
    }
    EXPECT_TRUE(std::ranges::is_sorted(orders)) << testing::PrintToString(orders);
    // The sorting check accepts equal neighbours, so a list of identical orders would pass it.
    // This asks for a real difference between the ends.
    EXPECT_LT(orders.front(), orders.back()) << "the orders differ, so that a wrong order shows";

    // A tap on the first tile opens its panel, a floating container of the touch window named after the control.
    controls->GetControlView(0)->Activate();
    const auto* panel = Touch().GetTouchTopLevelWindow()->FindTouchContainer(
        controls->GetControl(0)->GetName().Translated().GetWideString());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsFloating());
    EXPECT_TRUE(panel->IsVisible());
}

TEST_F(TouchBarsTest, APanelsWindowIsToldWhetherItsPaletteShowsWithoutBeingShownByIt)
{
    const auto controls = FromSingleton<ITouchControlMgr>(kPanelMgrBoss, kTouchControlMgrIID);
    ASSERT_TRUE(controls);
    ASSERT_GE(controls->GetControlCount(), 1);
    // Opening the panel comes first, since the panel view, its palette and its wrapper are all
    // looked up from the control afterwards.
    controls->GetControlView(0)->Activate();
    TyTouchPanelView* view = static_cast<TouchControl&>(*controls->GetControl(0)).GetPanelView();
    ASSERT_NE(view, nullptr);
    auto* palette = dynamic_cast<TY_UI_TouchPalette*>(view->GetContainer());
    ASSERT_NE(palette, nullptr);
    // The wrapper carries both the window interface, which is told the state, and the node that is
    // drawn. The test follows them separately to show that only the first changes.
    const InterfacePtr<IWindow> window(view->GetWrapper().get());
    ASSERT_TRUE(window);
    lumoui::ui::UI_Node* wrapper = InterfacePtr<IHostedWidgetNode>(view->GetWrapper().get())->GetNode();
    ASSERT_TRUE(palette->IsVisible());
    EXPECT_EQ(window->GetShowState(), 5) << "SW_SHOW";
    // The palette draws in the touch containers' theme, and the panel in it in the touch panels'.
    EXPECT_EQ(palette->UI_GetOwnThemeID(), lumoui::theme::kTouchContainerTheme);
    ASSERT_FALSE(wrapper->GetChildren().empty());
    EXPECT_EQ(wrapper->GetChildren().front()->UI_GetOwnThemeID(), lumoui::theme::kTouchPanelTheme);

    palette->ShowAnchored(nullptr, false);
    EXPECT_EQ(window->GetShowState(), 0) << "SW_HIDE";
    EXPECT_TRUE(wrapper->IsVisible()) << "the palette hides, the window is only told";
    palette->ShowAnchored(palette->GetAnchor(), true);
    EXPECT_EQ(window->GetShowState(), 5);
}

// Runs without the fixture, so no workspace is entered and nothing builds the bar. It is
// constructed and destroyed within its own braces.
TEST(TyTouchControlBarView, ABarThatNeverMadeItsTileListGoesQuietly)
{
    // A throw from a destructor would end the program.
    EXPECT_NO_THROW({ TyTouchControlBarView bar; });
}

} // namespace
