#include "hostlib/generative/IGenerativeFeatureUtils.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITextFrameOptionsAvailability.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/IFontControlPrefs.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "platform/display/InputInjector.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/input/Cursors.h"
#include "platform/windows/window/Windows.h"
#include "plugin/context_bar/hud/ContextBarHUDPanelMgr.h"
#include "plugin/context_bar/hud/ContextBarHUDRibbonGripperEH.h"
#include "plugin/context_bar/hud/api/ContextBarHUDHelperDecls.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/FrontViewSession.h"
#include "tests/support/PumpMessages.h"
#include "tests/support/StubSelectionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char16_t kViewClass[] = u"ContextBarTestView";

/// What the fakes below answer: the front view's window and bounds, in its layout units.
struct Front {
    HWND window = nullptr;
    lumoui::ui::UI_RootNode* root = nullptr;
    ZqRect bounds{0, 0, 700, 500};
};

Front& TheFront()
{
    static Front front;
    return front;
}

/// The front view's selection selects nothing, but may have text-frame options to show.
bool gTextFrameOptions = false;

class TestTextFrameOptions final : public CZqUnknown<ITextFrameOptionsAvailability> {
public:
    using CZqUnknown::CZqUnknown;
    bool IsTextFrameOptionsAvailable() const override { return gTextFrameOptions; }
};

constexpr auto kFrontSelectionBoss = IdFromName<ClassID>("ContextBarManagerTestSelection");
const BossClass kFrontSelectionClass{kFrontSelectionBoss,
                                     {Implementation<StubSelectionManager>(), Implementation<TestTextFrameOptions>()}};

/// A layout view in front of a document: its window, bounds and selection.
class TestContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    IZqUnknown* GetContextView() const override { return TheFront().window ? const_cast<TestContext*>(this) : nullptr; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override
    {
        return CreateObject<ISelectionManager>(kFrontSelectionBoss);
    }
    ZqRect GetContextViewBounds() const override { return TheFront().bounds; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
    lumoui::ui::UI_RootNode* GetContextRoot() const override { return TheFront().root; }
};

/// The layout's default tool is the current one.
class TestTool final : public CZqUnknown<ITool> {
public:
    using CZqUnknown::CZqUnknown;
    bool HasFlag(uint32_t) const override { return false; }
};

const BossClass kDefaultTool{ClassID{118800}, {Implementation<TestTool>()}};

class TestToolBox final : public CZqUnknown<IToolBoxUtils> {
public:
    using CZqUnknown::CZqUnknown;
    InterfacePtr<ITool> QueryCurrentTool(ZqIID) override { return CreateObject<ITool>(ClassID{118800}); }
};

/// Counts how often the bar told the host that it was hidden.
int gHidesTold = 0;

class TestFeatureUtils final : public CZqUnknown<IGenerativeFeatureUtils> {
public:
    using CZqUnknown::CZqUnknown;
    void NoteContextBarHidden() override { ++gHidesTold; }
    void NoteEffectOffered() override { }
    void NoteSelectionTakesGeneration() override { }
};

/// Whether the user types font names, as the tests set it.
bool gTypesFontNames = false;

class TestFontControlPrefs final : public CZqUnknown<IFontControlPrefs> {
public:
    using CZqUnknown::CZqUnknown;
    bool GetTypesFontNames() const override { return gTypesFontNames; }
    void SetTypesFontNames(bool types) override { gTypesFontNames = types; }
};

const AddIn kSessionContext{kSessionBoss, {Implementation<TestContext>()}};
const AddIn kFontControls{kSessionWorkspaceBoss, {Implementation<TestFontControlPrefs>()}};
const AddIn kToolBox{kUtilsBoss, {Implementation<TestToolBox>(), Implementation<TestFeatureUtils>()}};

/// The node of a widget in the bar's window, by its id; null when it is not there.
lumoui::ui::UI_Node* FindInBar(const lumoui::ui::UI_Node& node, const std::string& id)
{
    for (const auto& child : node.GetChildren()) {
        if (child->GetNodeId() == id)
            return child.get();
        if (auto* found = FindInBar(*child, id))
            return found;
    }
    return nullptr;
}

/// A session with a document's view in front at the screen's top left, and nothing selected.
class ContextBarManagerTest : public FrontViewSessionTest<Front> {
protected:
    ContextBarManagerTest()
        : FrontViewSessionTest(TheFront(), kViewClass)
    {
    }

    /// What the selection side does on a change.
    void Select(ContextKind kind)
    {
        FromSession<IContextBarActiveContext>()->SetContext(std::int32_t(kind), 0, UIDList());
        Manager().SetWidgetState(kDefaultWidgetState);
        Manager().RefreshContextKind(UIDList());
        Manager().UpdateContextBar();
    }

    /// The utility, which lives as long as the session.
    [[nodiscard]] static ContextBarHUDPanelMgr& Manager()
    {
        return static_cast<ContextBarHUDPanelMgr&>(*Utils<IContextBarHUDPanelMgr>());
    }
};

TEST_F(ContextBarManagerTest, BuildsOnceForAKindAndPlacesAgainOnlyWhenTheAnchorMoves)
{
    ASSERT_TRUE(Utils<IContextBarHUDPanelMgr>());
    Select(ContextKinds::kNoSelection);
    ASSERT_TRUE(Manager().HasWindow());
    EXPECT_EQ(Manager().GetCurrentKind(), ContextKinds::kNoSelection);
    EXPECT_EQ(Manager().GetBuildCount(), 1);
    EXPECT_EQ(Manager().GetPlacementCount(), 1);

    // The same selection again costs nothing.
    Select(ContextKinds::kNoSelection);
    EXPECT_EQ(Manager().GetBuildCount(), 1);
    EXPECT_EQ(Manager().GetPlacementCount(), 1);

    // The view grew: the bar moves, but its widgets stay.
    TheFront().bounds = {0, 0, 700, 600};
    Manager().UpdateContextBar();
    EXPECT_EQ(Manager().GetBuildCount(), 1);
    EXPECT_EQ(Manager().GetPlacementCount(), 2);

    // Another kind rebuilds; so does the first again, from the widgets made before: held here, a widget made afresh
    // could not take the old one's place.
    const auto addFrame = Manager().GetWindowPanel()->FindWidget(ContextBarWidgets::kAddFrame, kSearchAllLevels);
    const auto gripper = Manager().GetWindowPanel()->FindWidget(ContextBarWidgets::kGripper, kSearchAllLevels);
    ASSERT_TRUE(addFrame && gripper);
    Select(ContextKinds::kOtherSelection);
    EXPECT_EQ(Manager().GetCurrentKind(), ContextKinds::kOtherSelection);
    EXPECT_EQ(Manager().GetBuildCount(), 2);
    EXPECT_EQ(Manager().GetWindowPanel()->FindWidget(ContextBarWidgets::kGripper, kSearchAllLevels), gripper);
    Select(ContextKinds::kNoSelection);
    EXPECT_EQ(Manager().GetBuildCount(), 3);
    EXPECT_EQ(Manager().GetWindowPanel()->FindWidget(ContextBarWidgets::kAddFrame, kSearchAllLevels), addFrame);
    EXPECT_EQ(Manager().GetWindowPanel()->FindWidget(ContextBarWidgets::kGripper, kSearchAllLevels), gripper);
}

TEST_F(ContextBarManagerTest, StandsAboveTheViewsLowerEdgeWithNothingSelected)
{
    Select(ContextKinds::kNoSelection);
    const auto frame = Manager().GetBarFrame();
    ASSERT_TRUE(frame);
    RECT client{};
    GetClientRect(TheFront().window, &client);
    POINT origin{};
    ClientToScreen(TheFront().window, &origin);
    // The view shrunk by 92 at the bottom, then 24 below that, centred across the view.
    EXPECT_EQ(frame->top, origin.y + 500 - 92 + 24);
    EXPECT_NEAR(frame->left + frame->Width() / 2, origin.x + 350, 1);
    EXPECT_EQ(frame->Height(), 36);
}

TEST_F(ContextBarManagerTest, HidesWhenThereIsNothingToOfferOrTheBarIsSwitchedOff)
{
    Select(ContextKinds::kNoSelection);
    const HWND bar = FindWindowW(nullptr, u"Context Bar");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(IsWindowVisible(bar));
    gHidesTold = 0;
    Select(ContextKinds::kNothing);
    EXPECT_FALSE(IsWindowVisible(bar));
    EXPECT_EQ(Manager().GetBuildCount(), 1);
    // The host hears of the bar going, not of each change while it stays hidden.
    EXPECT_EQ(gHidesTold, 1);
    Select(ContextKinds::kNothing);
    EXPECT_EQ(gHidesTold, 1);

    Select(ContextKinds::kNoSelection);
    EXPECT_TRUE(IsWindowVisible(bar));
    FromWorkspace<IContextBarHUDPrefs>()->SetIsVisible(false);
    Select(ContextKinds::kNoSelection);
    EXPECT_FALSE(IsWindowVisible(bar));
    EXPECT_EQ(gHidesTold, 2);
}

TEST_F(ContextBarManagerTest, AWidgetTakenFromTheCacheKeepsItsHeightWhereverItsTopIs)
{
    Select(ContextKinds::kNoSelection);
    const HWND bar = FindWindowW(nullptr, u"Context Bar");
    ASSERT_TRUE(bar);
    auto* gripper = FindInBar(lumoui::ui::UI_WindowHost::FromWindow(bar)->GetRoot(), "148994");
    ASSERT_TRUE(gripper);
    const auto before = gripper->GetBounds();
    ASSERT_GT(before.height, 3);
    // Lower in its row, as a widget shorter than the ribbon stands: every rebuild from the cache keeps all of it.
    gripper->SetBounds({before.x, 3, before.width, before.height});
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        Manager().BuildContextBarWidgets(ContextKinds::kNoSelection);
        EXPECT_EQ(gripper->GetBounds().y, 3);
        EXPECT_EQ(gripper->GetBounds().height, before.height);
    }
}

TEST_F(ContextBarManagerTest, EveryKindsWidgetsStandSideBySideInsideTheBar)
{
    Select(ContextKinds::kNoSelection);
    const HWND bar = FindWindowW(nullptr, u"Context Bar");
    ASSERT_TRUE(bar);
    auto* ribbon = FindInBar(lumoui::ui::UI_WindowHost::FromWindow(bar)->GetRoot(), "149043");
    ASSERT_TRUE(ribbon);
    for (const auto& [kind, states] : kContextBarHUDKindWidgetsMap) {
        for (const auto& [state, widgets] : states) {
            SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(state));
            FromSession<IContextBarActiveContext>()->SetContext(std::int32_t(kind), 0, UIDList());
            Manager().SetWidgetState(state);
            Manager().BuildContextBarWidgets(kind);
            RECT window{};
            ASSERT_TRUE(GetWindowRect(bar, &window));
            // Each after the last, none past the bar's right end or below its bottom.
            float right = 0;
            for (const auto& widget : ribbon->GetChildren()) {
                const auto bounds = widget->GetBounds();
                EXPECT_GE(bounds.x, right) << widget->GetNodeId();
                EXPECT_GT(bounds.width, 0) << widget->GetNodeId();
                EXPECT_LE(ribbon->GetBounds().y + bounds.y + bounds.height, float(window.bottom - window.top))
                    << widget->GetNodeId();
                right = bounds.x + bounds.width;
            }
            EXPECT_LE(right, float(window.right - window.left));
        }
    }
}

TEST_F(ContextBarManagerTest, TheOptionsMenuOffersWhatTheKindHas)
{
    namespace Actions = ContextBarActions;
    ApplicationMenus application;
    for (const ActionID action : {Actions::kOpenGenAIPanel, Actions::kGuidelines, Actions::kLikeVariation,
                                  Actions::kDislikeVariation, Actions::kReportVariation, Actions::kProperties,
                                  Actions::kTemplates, Actions::kTextFrameOptions, Actions::kHide, Actions::kPin})
        application.actions.AddAction({.id = action, .name = u"Item", .perform = [] {}});
    const auto menuFor = [&](ContextKind kind) {
        FromSession<IContextBarActiveContext>()->SetContextKind(std::int32_t(kind));
        Manager().UpdateOptionsMenu(true);
        std::vector<ActionID> shown;
        for (const auto& item : application.menus.ShowMenu(kContextBarOptionsMenu))
            shown.push_back(item.action);
        return shown;
    };
    using Menu = std::vector<ActionID>;
    const Menu pinOnly{Actions::kPin};
    EXPECT_EQ(menuFor(ContextKinds::kNoSelection),
              (Menu{Actions::kProperties, Actions::kTemplates, Actions::kHide, Actions::kPin}));
    // The text kinds offer the text-frame options where the selection says they can be shown.
    for (const ContextKind kind :
         {ContextKinds::kTextFrame, ContextKinds::kText, ContextKinds::kTextEffect, ContextKinds::kGenerateText}) {
        SCOPED_TRACE(kind);
        gTextFrameOptions = false;
        EXPECT_EQ(menuFor(kind), (Menu{Actions::kProperties, Actions::kHide, Actions::kPin}));
        gTextFrameOptions = true;
        EXPECT_EQ(menuFor(kind),
                  (Menu{Actions::kProperties, Actions::kTextFrameOptions, Actions::kHide, Actions::kPin}));
    }
    gTextFrameOptions = false;
    // No single page item is selected in the front view, so a graphic kind has no steps to offer but the pin.
    EXPECT_EQ(menuFor(ContextKinds::kGraphic), pinOnly);
    EXPECT_EQ(menuFor(ContextKinds::kGenFill), pinOnly);
    EXPECT_EQ(menuFor(ContextKinds::kNothing), pinOnly);
}

TEST_F(ContextBarManagerTest, TheFontControlsAreFieldsOrMenusAsTheUserPrefers)
{
    for (const bool types : {false, true}) {
        SCOPED_TRACE(types);
        gTypesFontNames = types;
        // A window of its own, so that the text's formatting is made afresh.
        Manager().HideContextBar();
        Manager().ForgetWindow();
        Select(ContextKinds::kTextFrame);
        const auto panel = Manager().GetWindowPanel();
        ASSERT_TRUE(panel);
        for (const auto& [widget, field] : {std::pair{ContextBarWidgets::kFontName, true},
                                            {ContextBarWidgets::kFontStyle, true},
                                            {ContextBarWidgets::kFontNameMenu, false},
                                            {ContextBarWidgets::kFontStyleMenu, false}}) {
            const auto view = panel->FindWidget(widget, kSearchAllLevels);
            ASSERT_TRUE(view) << ToNumber(widget);
            EXPECT_EQ(view->IsVisible(), field == types) << ToNumber(widget);
            EXPECT_EQ(view->IsEnabled(), field == types) << ToNumber(widget);
        }
    }
    gTypesFontNames = false;
}

TEST_F(ContextBarManagerTest, KindsWithoutAListReportAndLeaveTheBarAlone)
{
    Select(ContextKinds::kNoSelection);
    const ExpectedAssertions expected{"Invalid widget state for CB"};
    Manager().SetWidgetState(3);
    Manager().BuildContextBarWidgets(ContextKinds::kNoSelection);
    EXPECT_EQ(Manager().GetBuildCount(), 1);
}

} // namespace

TEST_F(ContextBarManagerTest, DraggingTheGripperMovesThePinnedBarInsideTheView)
{
    Select(ContextKinds::kNoSelection);
    const HWND bar = FindWindowW(nullptr, u"Context Bar");
    ASSERT_TRUE(bar);
    auto* gripper = FindInBar(lumoui::ui::UI_WindowHost::FromWindow(bar)->GetRoot(), "148994");
    ASSERT_TRUE(gripper);
    const auto before = Manager().GetBarFrame();
    ASSERT_TRUE(before);
    const auto centre = gripper->ConvertToRoot({gripper->GetBounds().width / 2, gripper->GetBounds().height / 2});
    ASSERT_FALSE(FromWorkspace<IContextBarHUDPrefs>()->GetIsPinned());

    display::InputInjector hands{display_};
    const auto dragBy = [&](display::Point offset) {
        const auto start = Manager().GetBarFrame();
        const display::Point from{int(start->left + centre.x), int(start->top + centre.y)};
        hands.MoveMouse(from);
        PumpMessages(display_);
        hands.PressButton();
        PumpMessages(display_);
        hands.MoveMouse(from + display::Point{offset.x / 2, offset.y / 2});
        PumpMessages(display_);
        hands.MoveMouse(from + offset);
        PumpMessages(display_);
        hands.ReleaseButton();
        PumpMessages(display_);
    };

    SDMUsageLoggingManager::GetInstance().Clear();
    dragBy({-40, -200});
    // The drag is reported once, as it starts, to the application's usage log.
    TySDMEvent started("Creation", "Context Bar", "click", "drag-and-drop");
    started.AddSDMData("ui.view_type", "no-selection");
    EXPECT_EQ(SDMUsageLoggingManager::GetInstance().Events(), std::vector{started});
    const auto moved = Manager().GetBarFrame();
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->left, before->left - 40);
    EXPECT_EQ(moved->top, before->top - 200);
    EXPECT_EQ(moved->Width(), before->Width());
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();
    EXPECT_TRUE(prefs->GetIsPinned());
    EXPECT_EQ(prefs->GetHUDPosition(), moved->LeftTop());

    // Pinned, the bar stays where it was left when the selection changes.
    Select(ContextKinds::kOtherSelection);
    Select(ContextKinds::kNoSelection);
    EXPECT_EQ(Manager().GetBarFrame()->LeftTop(), moved->LeftTop());

    // Past the view's top the bar keeps its height and follows only across; past its left, only down.
    dragBy({30, -1000});
    EXPECT_EQ(Manager().GetBarFrame()->LeftTop(), (ZqPoint{moved->left + 30, moved->top}));
    dragBy({-1000, 40});
    EXPECT_EQ(Manager().GetBarFrame()->LeftTop(), (ZqPoint{moved->left + 30, moved->top + 40}));

    // A press beside the gripper moves nothing.
    const auto settled = *Manager().GetBarFrame();
    hands.MoveMouse({int(settled.right) - 4, int(settled.top) + 18});
    PumpMessages(display_);
    hands.PressButton();
    PumpMessages(display_);
    hands.MoveMouse({int(settled.right) - 60, int(settled.top) - 50});
    PumpMessages(display_);
    hands.ReleaseButton();
    PumpMessages(display_);
    EXPECT_EQ(Manager().GetBarFrame()->LeftTop(), settled.LeftTop());

    // The cursor over the gripper says that the bar moves; beside it, it does not.
    const HCURSOR move = LoadCursorW(nullptr, IDC_SIZEALL);
    hands.MoveMouse({int(settled.left + centre.x), int(settled.top + centre.y)});
    PumpMessages(display_);
    EXPECT_EQ(GetCursor(), move);
    hands.MoveMouse({int(settled.right) - 4, int(settled.top) + 18});
    PumpMessages(display_);
    EXPECT_NE(GetCursor(), move);
}

TEST_F(ContextBarManagerTest, TheGrippersHandlerMovesTheBarByEachStepOfThePointerAndPinsIt)
{
    Select(ContextKinds::kNoSelection);
    const auto handler = CreateObject<IEventHandler>(IdFromName<ClassID>("ContextBarHUDRibbonGripperBoss"));
    ASSERT_TRUE(handler);
    auto& gripper = static_cast<ContextBarHUDRibbonGripperEH&>(*handler);
    const ZqRect before = *Manager().GetBarFrame();
    const auto prefs = FromWorkspace<IContextBarHUDPrefs>();

    // Within the same pixel as the last point, nothing moves and nothing is pinned.
    EXPECT_FALSE(gripper.DragWindowTo({0.7, 0.2}));
    EXPECT_EQ(Manager().GetBarFrame()->LeftTop(), before.LeftTop());
    EXPECT_FALSE(prefs->GetIsPinned());

    EXPECT_TRUE(gripper.DragWindowTo({-20.9, -30}));
    EXPECT_EQ(Manager().GetBarFrame()->LeftTop(), (ZqPoint{before.left - 20, before.top - 30}));
    EXPECT_TRUE(prefs->GetIsPinned());
    EXPECT_EQ(prefs->GetHUDPosition(), Manager().GetBarFrame()->LeftTop());
    // Each step counts from the one before.
    EXPECT_TRUE(gripper.DragWindowTo({-10, -30}));
    EXPECT_EQ(Manager().GetBarFrame()->LeftTop(), (ZqPoint{before.left - 10, before.top - 30}));
}
