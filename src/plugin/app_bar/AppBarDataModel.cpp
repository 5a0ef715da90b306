/*
 * Brings the bar's cells in line with the application by pulling: each update operation asks the
 * host for the current state and writes it into the sheet of the root view. The writes of a batch
 * go through one guarded function, and the last one asks for a redraw, so the sheet is solved once
 * for the group. While a batch runs, a shared flag marks the changes as the bar's own. Turning the
 * bar on runs the full update, shows the container windows and creates the host view, after which
 * the layout is fitted to the width available.
 */
#include "plugin/app_bar/AppBarDataModel.h"

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/document/ViewPreferences.h"
#include "hostlib/extensions/IPanelDialogServices.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/windows/window/Windows.h"
#include "plugin/app_bar/AppBarCells.h"
#include "plugin/app_bar/AppBarPresence.h"
#include "plugin/app_bar/AppBarSearch.h"
#include "plugin/app_bar/AppBarSpinIcon.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/AppBarZoomText.h"
#include "plugin/app_bar/UITextCTAButton.h"
#include "plugin/app_bar/UITorvPlimView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace cells = app_bar_cells;
using corvane::any_regular_t;
using corvane::name_t;

namespace {

// These four flags are plain variables shared by the whole file without a lock, so the functions
// here have to be called from one thread.
bool synchronising = false;
bool writingCell = false;
bool attached = false;
bool releasingFocus = false;

/// Sets the synchronising flag for one batch of writes from the application's state.
class Synchronising {
public:
    // Remembers the earlier value instead of assuming false, so batches can nest: when an inner
    // batch ends inside SetAppBarEnabled, the flag goes back to true and the outer batch stays in
    // force.
    Synchronising()
        : was_(synchronising)
    {
        synchronising = true;
    }
    ~Synchronising() { synchronising = was_; }
    Synchronising(const Synchronising&) = delete;
    Synchronising& operator=(const Synchronising&) = delete;

private:
    bool was_;
};

// The Bool, Number and Value setters all end here. A write that begins while another is still
// running is dropped, not queued, so a cell change that answers a solve cannot start a second
// solve inside the first. A null view is ignored, which lets callers pass the root view unchecked.
void WriteCell(const AppBarViewPtr& view, name_t cell, const any_regular_t& value, std::int32_t redraw)
{
    if (!view || writingCell)
        return;
    writingCell = true;
    try {
        SetPlimViewSheetCell(*view, cell, value);
        // The sheet is solved before the root behaviour runs, because the layout follows the
        // solved values. With any other redraw value the cell is set and waits for a later write
        // that solves.
        if (redraw == 1 && view->GetSheet()) {
            lumotorvplim::UpdateSheet(*view->GetSheet());
            if (view->GetLayoutRoot())
                lumotorvplim::UI_Plim::RunRootBehavior(*view->GetLayoutRoot());
        }
    } catch (const std::exception& error) {
        // An exception from the sheet is reported with the cell's name, and the flag below is then
        // cleared, since a flag left set would block every later write.
        ASSERT_FAIL(std::string("The application bar could not write ") + cell.c_str() + ": " + error.what());
    }
    writingCell = false;
}

/// A cell's value in the host: the state of the action behind it, brought up to date first.
std::optional<ActionState> HostActionState(std::int32_t action)
{
    ApplicationMenus* application = ApplicationMenus::Current();
    if (!application)
        return std::nullopt;
    const ActionID id{static_cast<std::uint32_t>(action)};
    if (!application->actions.IsRegistered(id))
        return std::nullopt;
    // UpdateStates takes a list of actions, hence the array of one; without this step GetState
    // could return a state from before the latest change.
    const std::array ids{id};
    application->actions.UpdateStates(ids);
    return application->actions.GetState(id);
}

// Ties a cell to the host action whose checked state it shows. Normal mode has true as its
// fallback, so when the host has no such states the four mode cells still show exactly one mode as
// chosen.
struct CellSource {
    const name_t* cell;
    std::int32_t action;
    /// What the cell holds when the application has no such state.
    bool missing;
};

// Each screen mode is the checked state of the host's action of the same name.
const std::array<CellSource, 5> kActionCells{{
    {&cells::kNormal, 118829, true},
    {&cells::kPreview, 118830, false},
    {&cells::kBleed, 118838, false},
    {&cells::kSlug, 118839, false},
    {&cells::kFullScreen, 118864, false},
}};

/// A preference of the active context. The context's preferences are the session's workspace: the host keeps what
/// its views show for the session, and none for a document of its own.
template <class Preference>
InterfacePtr<Preference> ContextPreference()
{
    return FromWorkspace<Preference>();
}

/// A preference of the session's workspace.
template <class Preference>
InterfacePtr<Preference> SessionPreference()
{
    return FromWorkspace<Preference>();
}

/// A view option's cell from its preference; none for another cell.
std::optional<bool> ViewOptionState(name_t cell)
{
    // Without its preference, an option falls back to a fixed value: rulers and the depth ruler
    // count as shown, the other options as hidden.
    if (cell == cells::kShowRulers) {
        const auto prefs = ContextPreference<IRulersViewPrefs>();
        return !prefs || prefs->GetRulersShown();
    }
    if (cell == cells::kShowGuides) {
        const auto prefs = ContextPreference<IGuidesViewPrefs>();
        return prefs && prefs->GetGuidesShown();
    }
    if (cell == cells::kShowFrameEdges) {
        const auto prefs = ContextPreference<IFrameEdgesViewPrefs>();
        return prefs && prefs->GetFrameEdgesShown();
    }
    if (cell == cells::kShowBaselineGrid) {
        const auto prefs = ContextPreference<IBaselineGridViewPrefs>();
        return prefs && prefs->GetBaselineGridShown();
    }
    if (cell == cells::kShowSmartGuides) {
        const auto prefs = SessionPreference<ISmartGuidesViewPrefs>();
        return prefs && prefs->GetSmartGuidesShown() != 0;
    }
    if (cell == cells::kShowHiddenCharacters) {
        const auto prefs = ContextPreference<ITextEditingPrefs>();
        return prefs && prefs->GetHiddenCharactersShown();
    }
    if (cell == cells::kShowParagraphBreakMarks) {
        const auto prefs = SessionPreference<IEditorialViewPrefs>();
        return prefs && prefs->GetParagraphBreakMarksShown();
    }
    if (cell == cells::kShowNotes) {
        const auto prefs = SessionPreference<INotesViewPrefs>();
        // This preference stores whether notes are hidden, the reverse of what the cell holds, so
        // it is negated; a missing preference still gives false.
        return prefs && !prefs->GetNotesHidden();
    }
    if (cell == cells::kShowTrackChanges) {
        const auto prefs = SessionPreference<ITrackChangesViewPrefs>();
        return prefs && prefs->GetTrackChangesShown();
    }
    if (cell == cells::kShowDepthRuler) {
        const auto prefs = SessionPreference<IEditorialViewPrefs>();
        return !prefs || prefs->GetDepthRulerShown();
    }
    // An empty result means that the cell is no view option, which differs from an option that is
    // off; GetAppBarCellState goes on to its other sources just in the empty case.
    return std::nullopt;
}

/// Counts no further than `most`: the cells tell only up to six windows, and the count is made each time a document
/// opens, so that counting them all would make opening many documents cost the square of their number.
std::int32_t CountNotMinimizedDocumentWindows(std::int32_t most)
{
    // Tabs and floating windows alike, but for those minimised. A document may have several.
    const auto documents = FromApplication<IOpenDocumentList>();
    std::int32_t windows = 0;
    for (std::int32_t index = 0; documents && index < documents->GetDocCount() && windows < most; ++index) {
        const InterfacePtr<IPresentationList> presentations{documents->GetNthDoc(index)};
        // A document without a list of presentations counts as one window, and so does a null
        // entry in the list below. Two documents, one without a list and one with three windows of
        // which one is minimised, give 1 + 2 = 3.
        if (!presentations) {
            ++windows;
            continue;
        }
        for (std::int32_t at = 0; at < presentations->Length() && windows < most; ++at)
            if (const IDocumentPresentation* window = presentations->At(at); !window || !window->IsMinimized())
                ++windows;
    }
    return windows;
}

} // namespace

void SetPlimViewSheetCell(UITorvPlimView& view, name_t cell, const any_regular_t& value)
{
    if (view.GetSheet())
        lumotorvplim::SetSheetCellValue(*view.GetSheet(), cell, value);
}

void SetAppBarBoolCell(const AppBarViewPtr& view, name_t cell, bool value, std::int32_t redraw)
{
    WriteCell(view, cell, any_regular_t(value), redraw);
}

void SetAppBarNumberCell(const AppBarViewPtr& view, name_t cell, std::int32_t value, std::int32_t redraw)
{
    WriteCell(view, cell, any_regular_t(static_cast<double>(value)), redraw);
}

void SetAppBarValueCell(const AppBarViewPtr& view, name_t cell, const any_regular_t& value, std::int32_t redraw)
{
    WriteCell(view, cell, value, redraw);
}

// The callback holds a plain pointer to the view, so the connection must not outlive it; that is
// why the connection is handed to the view itself. A view without a sheet gets no monitor, so call
// this after the sheet exists.
void MonitorPlimViewSheetCell(UITorvPlimView& view, name_t cell)
{
    if (!view.GetSheet())
        return;
    UITorvPlimView* target = &view;
    view.AddMonitorConnection(
        lumotorvplim::MonitorSheetValue(*view.GetSheet(), cell, [target](name_t changed, const any_regular_t& value) {
            UITorvPlimView::HandleCellChange(target, changed, value);
        }));
}

bool HasFrontLayoutView()
{
    const auto context = FromSession<IActiveContext>();
    return context && context->GetContextView();
}

bool HasOpenDocument()
{
    const auto documents = FromApplication<IOpenDocumentList>();
    return documents && documents->GetDocCount() > 0;
}

bool IsAppBarHomeScreenShown()
{
    const Utils<IHomeScreenUtils> home;
    return home && home->IsHomeScreenShown();
}

// The sources are tried in turn: the layout view, the view preferences, the host actions, then the
// assistant. A new cell needs a branch in one of them, or it reads as false.
bool GetAppBarCellState(name_t cell)
{
    if (cell == cells::kLayoutMenu)
        return HasFrontLayoutView();
    if (const auto shown = ViewOptionState(cell))
        return *shown;
    for (const CellSource& source : kActionCells) {
        if (*source.cell != cell)
            continue;
        const auto state = HostActionState(source.action);
        return state ? state->checked : source.missing;
    }
    // The assistant is offered in the layout application's interface, and not over the start screen.
    if (cell == cells::kAIAssistantVisible) {
        const Utils<IHomeScreenUtils> home;
        return FeatureFlagStatus::IsCreativeAssistantEnabled()
               && WLocaleSetting::GetLocale().IsProductFS(ProductFeatureSet::kTessary) && home
               && !home->IsHomeScreenShown();
    }
    // Nothing here counts the assistant's uses, so its blue dot stays hidden.
    return false;
}

bool IsAppBarSynchronising()
{
    return synchronising;
}

void SetAppBarSynchronising(bool on)
{
    synchronising = on;
}

void UpdateAppBarViewOptionCells()
{
    const AppBarViewPtr view = GetAppBarRootView();
    const Synchronising batch;
    SetAppBarBoolCell(view, cells::kLayoutMenu, GetAppBarCellState(cells::kLayoutMenu), 0);
    for (const name_t* cell : {&cells::kShowRulers, &cells::kShowGuides, &cells::kShowFrameEdges,
                               &cells::kShowBaselineGrid, &cells::kShowSmartGuides, &cells::kShowHiddenCharacters,
                               &cells::kShowParagraphBreakMarks, &cells::kShowTrackChanges, &cells::kShowDepthRuler})
        SetAppBarBoolCell(view, *cell, GetAppBarCellState(*cell), 0);
    // The last write carries the redraw, so the cells set above reach the layout in a single
    // solve. A cell added to this batch belongs before this line.
    SetAppBarBoolCell(view, cells::kShowNotes, GetAppBarCellState(cells::kShowNotes), 1);
}

void UpdateAppBarScreenModeCells()
{
    const AppBarViewPtr view = GetAppBarRootView();
    const Synchronising batch;
    for (const name_t* cell : {&cells::kNormal, &cells::kPreview, &cells::kBleed, &cells::kSlug})
        SetAppBarBoolCell(view, *cell, GetAppBarCellState(*cell), 0);
    // The modes are disabled in one case: a document is open but no layout view is in front. With
    // no document open they stay enabled, unlike zoom and full screen, which need the layout view.
    SetAppBarBoolCell(view, cells::kEnableScreenMode, HasFrontLayoutView() || !HasOpenDocument(), 1);
}

void UpdateAppBarFullScreenCells()
{
    const AppBarViewPtr view = GetAppBarRootView();
    const Synchronising batch;
    SetAppBarBoolCell(view, cells::kFullScreen, GetAppBarCellState(cells::kFullScreen), 0);
    SetAppBarBoolCell(view, cells::kEnableFullScreen, HasFrontLayoutView(), 1);
}

void UpdateAppBarZoomCells()
{
    const AppBarViewPtr view = GetAppBarRootView();
    const Synchronising batch;
    SetAppBarValueCell(view, cells::kZoomLevel, FormatAppBarZoomText(cells::kZoomLevel), 0);
    SetAppBarBoolCell(view, cells::kEnableZoom, HasFrontLayoutView(), 1);
}

void UpdateAppBarNUpLayoutCells()
{
    const AppBarViewPtr view = GetAppBarRootView();
    const Synchronising batch;
    static const std::array kUpCells{&cells::kEnable1UpLayout, &cells::kEnable2UpLayout, &cells::kEnable3UpLayout,
                                     &cells::kEnable4UpLayout, &cells::kEnable5UpLayout, &cells::kEnable6UpLayout};
    // All six are cleared first, so that a count that has dropped from 5 to 2 leaves no stale
    // cells for 3 to 5. Nothing is solved until the final write, so the cleared state is not laid
    // out in between.
    for (const name_t* cell : kUpCells)
        SetAppBarBoolCell(view, *cell, false, 0);
    const std::int32_t windows = CountNotMinimizedDocumentWindows(static_cast<std::int32_t>(kUpCells.size()));
    if (windows < 1) {
        SetAppBarBoolCell(view, cells::kEnableNUpLayout, false, 1);
        return;
    }
    SetAppBarBoolCell(view, cells::kEnableNUpLayout, true, 0);
    // With 3 windows, k runs 3, 2 and sets indexes 2 and 1, the three-up and two-up cells; the
    // one-up cell follows with the redraw. Any count from 6 up sets all six.
    for (std::int32_t k = std::min<std::int32_t>(windows, 6); k >= 2; --k)
        SetAppBarBoolCell(view, *kUpCells[static_cast<std::size_t>(k - 1)], true, 0);
    SetAppBarBoolCell(view, cells::kEnable1UpLayout, true, 1);
}

void UpdateAppBarGpuIconStateCell()
{
    // Drawing here never takes the graphics processor: the icon never shows it in use.
    const Synchronising batch;
    SetAppBarBoolCell(GetAppBarRootView(), cells::kGpuIconState, false, 1);
}

void UpdatePublishDocumentState()
{
    const bool noDocument = !HasOpenDocument();
    const auto publishing = FromSession<IOnlinePublishingService>();
    const std::int32_t state = publishing ? publishing->GetPublishState() : 0;
    const bool busy = publishing && publishing->IsBusy();
    // The panel takes no press while the service is busy or when no document is open. Without the
    // service, busy is false and the state is 0, so the open document alone decides.
    SetPublishButtonPanelDisabled(busy || noDocument);
    StyleAppBarPublishButtons();
    const Synchronising batch;
    SetAppBarBoolCell(GetAppBarRootView(), cells::kPublishDocumentState, state == 1, 1);
}

void SetPublishButtonPanelDisabled(std::int16_t disabled)
{
    if (const auto container = GetAppBarHostContainer())
        if (const auto panel = FindAppBarNodeByID(container, "PublishButtonPanelID"))
            panel->UI_SetDisabled(disabled != 0);
}

// Does nothing unless both buttons are found, so it can be called before the bar's nodes exist and
// again after each update.
void StyleAppBarPublishButtons()
{
    const auto container = GetAppBarHostContainer();
    if (!container)
        return;
    const auto publishing = FindAppBarNodeByID(container, "PublishingButtonID");
    const auto publish = FindAppBarNodeByID(container, "PublishButtonID");
    if (!publishing || !publish)
        return;
    // A node that carries the right ID but is no Button throws here, so the loop below never meets
    // a null pointer. The exception passes on to the caller, and UpdateAppBarDataModel calls this
    // last, when its cells are already written.
    const auto asButton = [](lumoui::ui::UI_Node& node) -> lumoui::controls::Button& {
        auto* button = dynamic_cast<lumoui::controls::Button*>(&node);
        if (!button)
            throw std::runtime_error("$$$/lumocore/utility/Error/InvalidTypeConversion=Invalid type conversion.");
        return *button;
    };
    // The framework's commit appearance is the face of the button that confirms. Its push buttons draw their outline
    // whenever they are not drawn so, and draw themselves, so there is no border to show and no drawing of the
    // layout's to take away.
    for (lumoui::controls::Button* button : {&asButton(*publishing), &asButton(*publish)})
        button->SetDefault(true);
    if (const auto panel = FindAppBarNodeByID(container, "PublishButtonPanelID"))
        panel->Invalidate();
}

void UpdatePublishDocumentVisible()
{
    const auto publishing = FromSession<IOnlinePublishingService>();
    // Shown when the service exists, reports availability 1 and the start screen is away; any
    // other availability hides it.
    const bool visible = publishing && !IsAppBarHomeScreenShown() && publishing->GetAvailability() == 1;
    {
        // The inner scope ends the batch before the layout is fitted. The fit is forced because
        // the visible controls may have changed while the width has not.
        const Synchronising batch;
        SetAppBarBoolCell(GetAppBarRootView(), cells::kPublishDocumentVisible, visible, 1);
    }
    FitAppBarLayoutToContainer(1);
}

// Runs one group after another, each under its own batch, so the flag drops between groups unless
// the caller holds a batch too. The first group asks for no redraw: its cells are solved together
// with the view options that follow.
void UpdateAppBarDataModel()
{
    const AppBarViewPtr view = GetAppBarRootView();
    // The background-task monitor starts the indicator again at its next run while tasks remain.
    SetAppBarSpinIconActive({});
    {
        const Synchronising batch;
        SetAppBarBoolCell(view, cells::kVaultaVisible, false, 0);
        SetAppBarBoolCell(view, cells::kGpuIconVisible, false, 0);
        SetAppBarBoolCell(view, cells::kGpuIconState, false, 0);
        SetAppBarValueCell(view, cells::kZoomLevel, FormatAppBarZoomText(cells::kZoomLevel), 0);
        SetAppBarBoolCell(view, cells::kEnableZoom, HasFrontLayoutView(), 0);
    }
    UpdateAppBarViewOptionCells();
    UpdateAppBarScreenModeCells();
    UpdateAppBarNUpLayoutCells();
    UpdateAppBarFullScreenCells();
    UpdatePublishDocumentVisible();
    {
        const Synchronising batch;
        // The switch to the touch workspace shows where that workspace is offered, and not over the start screen.
        const Utils<ITouchWSUtils> touch;
        SetAppBarBoolCell(view, cells::kTouchWorkspaceVisible,
                          touch && touch->IsTouchWorkspaceRelevant() && !IsAppBarHomeScreenShown(), 1);
    }
    UpdateAppBarHomeButton();
    UpdateAppBarTextShareButton();
    {
        const Synchronising batch;
        SetAppBarBoolCell(view, cells::kAIAssistantVisible, GetAppBarCellState(cells::kAIAssistantVisible), 1);
    }
    FitAppBarLayoutToContainer(1);
    UpdateAppBarPresence({}, {});
    StyleAppBarPublishButtons();
}

// Holds one batch for the whole switch, so all cell changes on the way count as the bar's own.
// When turning on, the cells are filled and the layout fitted before the windows show, so the bar
// does not appear with old values.
void SetAppBarEnabled(bool on)
{
    const Synchronising batch;
    if (on) {
        RegisterAppBarPresenceCallback();
        InstallAppBarSearchPopup();
        UpdateAppBarDataModel();
        UpdatePublishDocumentState();
        SetAppBarBoolCell(GetAppBarRootView(), cells::kWhatsNewVisible, false, 1);
        SetAppBarBoolCell(GetAppBarRootView(), cells::kFeedbackVisible, false, 1);
        FitAppBarLayoutToContainer(1);
    }
    // Containers that do not exist or have no window yet are skipped.
    for (const auto& container : {GetAppBarHostContainer(), GetAppBarSearchContainer(), GetAppBarHomeContainer()}) {
        if (!container || !container->GetHostWindow())
            continue;
        ShowWindow(container->GetHostWindow(), on ? SW_SHOW : SW_HIDE);
    }
    if (!on) {
        // Forgetting the attachment makes the next switch-on call CreateAppBarHostView again.
        attached = false;
        return;
    }
    // If creation fails, the flag stays false and the next switch-on tries again. After success
    // the model is written a second time, since the first pass may have run before there was a
    // view to take it.
    if (!attached && CreateAppBarHostView()) {
        attached = true;
        UpdateAppBarDataModel();
    }
    InstallUAMAvatarView();
    UpdateUAMAvatarVisibility(true);
}

bool IsAppBarAttached()
{
    return attached;
}

// Widens the root view to the container's available width, sizes the container and its window to
// match, then adjusts the layout. Skipped when either is missing.
void FitAppBarLayoutToContainer(std::int16_t force)
{
    const AppBarViewPtr view = GetAppBarRootView();
    const auto container = GetAppBarHostContainer();
    if (!view || !container)
        return;
    lumoui::RectF frame = view->GetBounds();
    const float width = container->GetAvailableWidth();
    // Without force, an unknown width of 0 or one equal to the view's present right edge means
    // there is nothing to do.
    if (force != 1 && (width == 0 || width == frame.Right()))
        return;
    // The width is measured from the container's left edge, so the view's own offset comes off:
    // 1200 available with x at 8 gives a width of 1192 and a right edge of 1200. With force and a
    // width of 0, the view keeps the width it had.
    if (width > 0)
        frame.width = width - frame.x;
    const lumoui::RectF ownBounds = container->GetBounds();
    container->SetBounds({ownBounds.x, ownBounds.y, frame.Right(), ownBounds.height});
    container->FitWindowToBounds();
    // The layout takes whole units, so fractions are cut off: 1200.6 becomes 1200. The view is
    // then given bounds from the same whole numbers, so that view and layout agree; an empty size
    // stops here, with the container already resized.
    const int w = static_cast<int>(frame.Right());
    const int h = static_cast<int>(frame.Bottom());
    if (w == 0 || h == 0)
        return;
    view->SetBounds({frame.x, frame.y, static_cast<float>(w) - frame.x, static_cast<float>(h) - frame.y});
    if (const auto& root = view->GetLayoutRoot()) {
        if (lumoui::ui::UI_Node* top = view->GetTopNode())
            top->SetBounds({0, 0, static_cast<float>(w), static_cast<float>(h)});
        root->PLIMAdjust(0, w, h, true);
    }
}

// Clears the focused node in each container before giving the keyboard back to the frame. Moving
// focus can set off further calls, and one that arrives here meanwhile returns at once instead of
// recursing.
void ReleaseAppBarKeyboardFocus()
{
    if (releasingFocus)
        return;
    releasingFocus = true;
    for (const auto& container : {GetAppBarHostContainer(), GetAppBarSearchContainer(), GetAppBarHomeContainer()}) {
        if (!container)
            continue;
        if (container->GetFocusedNode())
            container->SetFocusedNode(nullptr, lumoui::ui::FocusReason{});
        container->ReturnKeyboardToFrame();
    }
    releasingFocus = false;
}

void RefreshAIAssistantBlueDot(bool recompute)
{
    if (!FeatureFlagStatus::IsCreativeAssistantEnabled())
        return;
    if (const AppBarViewPtr view = GetAppBarRootView()) {
        const bool show = recompute && GetAppBarCellState(cells::kAIAssistantShowBlueDot);
        SetAppBarBoolCell(view, cells::kAIAssistantShowBlueDot, show, 1);
        // The dot changes what the assistant's button takes: the layout is fitted again.
        FitAppBarLayoutToContainer(1);
    }
    // The container is redrawn even when there is no root view to write to.
    if (const auto container = GetAppBarHostContainer())
        container->Invalidate();
}

void HideUAMAvatarContainerPanel()
{
    if (const auto container = GetAppBarHostContainer())
        if (const auto panel = FindAppBarNodeByID(container, "UAMAvatarContainerPanelID"))
            panel->SetVisible(false);
}
