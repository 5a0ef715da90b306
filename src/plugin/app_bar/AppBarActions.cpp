/*
 * Carries presses and cell changes of the application bar over to the host. `HandleAppBarAction`
 * passes an action's name to `Dispatch`, which either does the work directly or, for view options,
 * screen modes, full screen and layouts, writes a cell. `HandleAppBarCellChange` takes the change
 * of such a cell and runs the matching host action, then checks that the host's state followed.
 * Host actions go through `InvokeHostActionIfEnabled`, which gives up the bar's keyboard focus
 * first.
 */
#include "plugin/app_bar/AppBarActions.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/ShellUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/extensions/IPanelDialogServices.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IPublishData.h"
#include "hostlib/session/ISecondaryUsageRecorder.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/application/ITouchWSSwitcher.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/input/Input.h"
#include "plugin/app_bar/AppBarCells.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarSearch.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/AppBarZoomText.h"
#include "plugin/app_bar/UITorvPlimView.h"
#include "plugin/app_bar/api/IAppBarUtils.h"
#include "plugin/utilities/panel_utilities/api/ILearnPanelUtils.h"
#include "plugin/utilities/vaulta/api/IVaultaUtils.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace cells = app_bar_cells;
using corvane::any_regular_t;
using corvane::name_t;

namespace {

// Links a cell to the host action behind it; `label` serves the assertion messages only.
struct ViewOption {
    const name_t* cell;
    std::int32_t action;
    const char* label;
};

// Both directions use this table: `Dispatch` matches "toggle_" plus the cell's name, and
// `HandleAppBarCellChange` matches the cell itself. Keep the array size equal to the number of
// rows, since a missing row would leave a null `cell` that both loops dereference.
const std::array<ViewOption, 10> kViewOptions{{
    {&cells::kShowRulers, 13313, "Rulers"},
    {&cells::kShowGuides, 24325, "Guides"},
    {&cells::kShowFrameEdges, 24331, "Frame Edges"},
    {&cells::kShowBaselineGrid, 24327, "Baseline Grid"},
    {&cells::kShowSmartGuides, 24349, "Smart Guides"},
    {&cells::kShowHiddenCharacters, 119553, "Hidden Characters"},
    {&cells::kShowParagraphBreakMarks, 137092, "Paragraph Break Marks"},
    {&cells::kShowNotes, 47897, "Notes"},
    {&cells::kShowTrackChanges, 42254, "Track Changes"},
    {&cells::kShowDepthRuler, 137105, "Depth Ruler"},
}};

// These are chosen rather than toggled: `Dispatch` writes true to the cell whatever the present
// state is.
const std::array<ViewOption, 4> kScreenModes{{
    {&cells::kNormal, 118829, "Normal"},
    {&cells::kPreview, 118830, "Preview"},
    {&cells::kBleed, 118838, "Bleed"},
    {&cells::kSlug, 118839, "Slug"},
}};

constexpr std::int32_t kFullScreenAction = 118864;
constexpr std::int32_t kFloatAllAction = 91221;
constexpr std::int32_t kNewWindowAction = 258;
constexpr std::string_view kLayoutActionBase = "do_layout_";
constexpr int kLastLayoutAction = 20;

bool IsLayoutAction(std::string_view action)
{
    if (!action.starts_with(kLayoutActionBase))
        return false;
    // Comparing with the text of each number, instead of parsing the suffix, accepts exactly "1"
    // to "20". "do_layout_0", "do_layout_07", "do_layout_21" and "do_layout_3x" are all refused.
    for (int k = 1; k <= kLastLayoutAction; ++k)
        if (action.substr(kLayoutActionBase.size()) == std::to_string(k))
            return true;
    return false;
}

/// "do_layout_N" chooses layout N, and the cell goes back to 0 so that choosing N again is a change too.
void ChooseDocumentLayout(std::string_view action)
{
    // The prefix is ten characters long, so "do_layout_12" leaves "12" and the cell gets 12.
    const ZqString number = ZqString::Literal(action.substr(kLayoutActionBase.size()));
    const auto layout = number.GetAsNumber();
    if (!layout) {
        ASSERT_FAIL("Bad cell name converstion to number");
        return;
    }
    SetAppBarNumberCell(GetAppBarRootView(), cells::kNUpLayout, *layout, 1);
    SetAppBarNumberCell(GetAppBarRootView(), cells::kNUpLayout, 0, 1);
}

constexpr std::int32_t kGpuPreferencesAction = 78387;
constexpr char kAddOnsMarketplacePage[] = "https://exchange.corvane.example/addons";

void OpenAddOnsMarketplace()
{
    ShellUtils::OpenInBrowser(kAddOnsMarketplacePage);
}

void OpenGpuPreferences()
{
    // Both recorders are optional, and the dialog's action is invoked whether or not either of
    // them is there.
    if (const auto usage = FromSession<IUsageEventLogger>(); usage && usage->IsEnabled())
        usage->LogEvent("GPU", "PreferencesDialog", "AppBar");
    if (const auto recorder = FromSession<ISecondaryUsageRecorder>())
        recorder->LogEvent("GPU", "PreferencesDialog", "AppBar");
    InvokeHostActionIfEnabled(kGpuPreferencesAction);
}

bool IsOptionAltKeyPressed()
{
    // `GetKeyState` sets the high bit of its 16-bit result while the key is down, which makes the
    // value negative. The low bit, the toggle state, does not affect this test.
    return GetKeyState(VK_MENU) < 0;
}

bool IsCommandKeyPressed()
{
    return GetKeyState(VK_CONTROL) < 0;
}

/// The file browser opens on no file: with Alt held in its second view, with Ctrl in its third.
void LaunchFileBrowser()
{
    ReleaseAppBarKeyboardFocus();
    // Alt is tested first, so holding Alt and Ctrl together gives 1, not 2.
    const std::int32_t viewMode = IsOptionAltKeyPressed() ? 1 : IsCommandKeyPressed() ? 2 : 0;
    if (FileUtils::BrowseToFile(TyFile{}, viewMode) != 0)
        (void)CAlert::ErrorAlert(ZqString("#BrowseFailed"));
}

void LaunchHomeScreen()
{
    const Utils<IHomeScreenUtils> home;
    if (!home)
        return;
    home->RequestHomeScreen(IHomeScreenUtils::kHomeButton);
    home->RequestHomeScreen(IHomeScreenUtils::kApplicationBar);
    home->RunHomeScreenCommand();
}

/// Publishing started from the bar is recorded as such, and counted.
void PublishFromAppBar()
{
    // The source is set before `StartPublishing`, so that it is already in place when publishing
    // begins.
    if (const auto data = FromWorkspace<IPublishData>())
        data->SetPublishSource("AppBarButton");
    if (const auto publishing = FromSession<IOnlinePublishingService>()) {
        if (const auto usage = FromSession<IUsageEventLogger>())
            usage->LogEvent("LMP", "PublishClick", "AppBarButtonClick");
        publishing->StartPublishing();
    }
    const auto counter = FromWorkspace<IPublishCounter>();
    // Without a counter the count is taken as 0, and the command below writes 1; a count of 4
    // becomes 5.
    const std::int32_t count = counter ? counter->GetPublishCount() : 0;
    if (const auto command = CmdUtils::CreateCommand(kSetPublishCounterCmdBoss)) {
        (void)SetData<IIntegerValue>(command.get(), count + 1);
        (void)CmdUtils::ProcessCommand(command.get());
    }
    StyleAppBarPublishButtons();
}

void ToggleLearnPanel()
{
    if (const Utils<ILearnPanelUtils> learn; learn)
        learn->ToggleLearnPanel();
}

/// Opens the assistant beside the bar's button, readied as every way to it readies it first.
void ShowAIAssistantPanel()
{
    // The keys go back to the document, as after every other button of the bar.
    ReleaseAppBarKeyboardFocus();
    if (!FeatureFlagStatus::IsCreativeAssistantEnabled())
        return;
    const Utils<IAssistantHostUtils> assistant;
    if (!assistant)
        return;
    assistant->PrepareAssistant();
    RECT button{};
    const Utils<IAppBarUtils> bar;
    // When the bar's utilities or the button cannot be found, the anchor is an empty rectangle and
    // the assistant opens all the same.
    const ZqRect anchor =
        bar && bar->GetAppBarNodeGlobalRect(button, "AIAssistantButton")
            ? ZqRect{ZqReal(button.left), ZqReal(button.top), ZqReal(button.right), ZqReal(button.bottom)}
            : ZqRect{};
    assistant->OpenAssistant(IAssistantHostUtils::Source::kAppBar, anchor);
}

void SwitchToTouch()
{
    if (const auto switcher = FromSession<ITouchWSSwitcher>())
        (void)switcher->LoadTouchWorkspace(false);
    if (const Utils<ITouchWSUtils> touch; touch)
        touch->LogTouchEvent("TWSSwitchWS", "SwitchToTouchButton");
}

// Names are tried against the view options, then the screen modes, then the fixed names, and last
// the layouts. A name that matches none of them does nothing.
void Dispatch(name_t action)
{
    const std::string_view name = action.c_str();
    for (const ViewOption& option : kViewOptions) {
        if (name == "toggle_" + std::string(option.cell->c_str())) {
            // The new value is the opposite of the state that `GetAppBarCellState` reports, which
            // is what `HandleAppBarCellChange` expects to find: with rulers off, the cell is set
            // to true.
            SetAppBarBoolCell(GetAppBarRootView(), *option.cell, !GetAppBarCellState(*option.cell), 1);
            return;
        }
    }
    for (const ViewOption& mode : kScreenModes) {
        if (name == "toggle_" + std::string(mode.cell->c_str())) {
            SetAppBarBoolCell(GetAppBarRootView(), *mode.cell, true, 1);
            UpdateAppBarScreenModeCells();
            // Choosing the mode the view is in already changes no cell, and the keys still go back to the document.
            ReleaseAppBarKeyboardFocus();
            return;
        }
    }
    if (name == "toggle_fullscreen") {
        SetAppBarBoolCell(GetAppBarRootView(), cells::kFullScreen, true, 1);
        UpdateAppBarFullScreenCells();
    } else if (name == "launch_quillet") {
        LaunchFileBrowser();
    } else if (name == "launch_home") {
        LaunchHomeScreen();
    } else if (name == "launch_workspace") {
        HideHomeScreenIfShown();
    } else if (name == "launch_learn") {
        ToggleLearnPanel();
    } else if (name == "launch_vaulta") {
        LaunchVaultaSearch(IVaultaUtils::kAppBar, {});
    } else if (name == "launch_bazaril") {
        OpenAddOnsMarketplace();
    } else if (name == "launch_gpu_prefs") {
        OpenGpuPreferences();
    } else if (name == "show_creative_assistant") {
        ShowAIAssistantPanel();
    } else if (name == "make_docs_float") {
        InvokeHostActionIfEnabled(kFloatAllAction);
    } else if (name == "new_window") {
        InvokeHostActionIfEnabled(kNewWindowAction);
    } else if (name == "publish_document") {
        PublishFromAppBar();
    } else if (name == "switch_to_touch") {
        SwitchToTouch();
    } else if (IsLayoutAction(name)) {
        ChooseDocumentLayout(name);
    }
}

bool BoolOf(const any_regular_t& value)
{
    return value.cast<bool>();
}

} // namespace

void HandleAppBarAction(name_t action, const any_regular_t&)
{
    try {
        // An exception ends the action where it was raised; steps that `Dispatch` had already
        // taken are not undone.
        Dispatch(action);
    } catch (...) {
        // A control's action never takes the bar down.
    }
}

void HandleAppBarCellChange(name_t cell, const any_regular_t& value)
{
    // Cell writes made while the bar synchronises must not run host actions, or showing a state in
    // the bar would change that state.
    if (IsAppBarSynchronising())
        return;
    for (const ViewOption& option : kViewOptions) {
        if (*option.cell != cell)
            continue;
        const bool wanted = BoolOf(value);
        // The host action is given no wanted value, so the result depends on the state before it.
        // Going from off to a wanted true, the state must read false here and true after the
        // action. A disabled action leaves the state as it was, and the second check reports that.
        if (GetAppBarCellState(cell) == wanted)
            ASSERT_FAIL(std::string(option.label)
                        + ": Model and cell should be opposite value before action, why aren't they?");
        InvokeHostActionIfEnabled(option.action);
        if (GetAppBarCellState(cell) != wanted)
            ASSERT_FAIL(std::string(option.label)
                        + ": Model and cell should now be in sync after action, why aren't they?");
        return;
    }
    for (const ViewOption& mode : kScreenModes) {
        if (*mode.cell != cell)
            continue;
        // The value is not read: a change of a mode's cell counts as choosing that mode.
        InvokeHostActionIfEnabled(mode.action);
        if (!GetAppBarCellState(cell))
            ASSERT_FAIL(std::string(mode.label)
                        + " screen mode: Model and cell should now be in sync after action, why aren't they?");
        return;
    }
    if (cell == cells::kZoomLevel) {
        // The field holds text; anything else in its cell is a fault of the layout's, raised to its caller.
        ApplyAppBarZoomText(any_regular_t(value.cast<corvane::string_t>()));
    } else if (cell == cells::kFullScreen) {
        InvokeHostActionIfEnabled(kFullScreenAction);
        if (!GetAppBarCellState(cell))
            ASSERT_FAIL("Full screen mode: Model and cell should now be in sync after action, why aren't they?");
    } else if (cell == cells::kNUpLayout) {
        // The cell holds a double, and the fraction is cut toward zero, so 2.9 would give 2. No
        // number is filtered out here, so the 0 that `ChooseDocumentLayout` writes is passed on
        // like any other when its change arrives.
        ApplyAppContainerDocumentLayout(static_cast<std::int32_t>(std::trunc(value.cast<double>())));
    }
}

void HideHomeScreenIfShown()
{
    if (const Utils<IHomeScreenUtils> home; home && home->IsHomeScreenShown())
        home->ShowHomeScreen(false);
}

void InvokeHostActionIfEnabled(std::int32_t action)
{
    // This comes before the early return and the enabled check, so the focus is given up even when
    // no action runs.
    ReleaseAppBarKeyboardFocus();
    ApplicationMenus* application = ApplicationMenus::Current();
    if (!application)
        return;
    const ActionID id{static_cast<std::uint32_t>(action)};
    const std::array ids{id};
    // The state is refreshed for this one action just before it is read; otherwise `enabled` could
    // date from an earlier selection or document. An action without a state, or a disabled one, is
    // skipped silently.
    application->actions.UpdateStates(ids);
    const auto state = application->actions.GetState(id);
    if (state && state->enabled)
        (void)application->actions.PerformAction(id);
}
