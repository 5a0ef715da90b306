/*
 * Fills the interface preferences panel, stores the changed settings when it is confirmed and
 * restores the live ones when it is cancelled. InitializeDialogFields opens preview_ and saves the
 * brightness, pasteboard colour and tab height before showing the fields. ApplyDialogFields sets
 * what differs through the facade and then ends the preview, which keeps the changes;
 * UserCancelled drops the preview without ending it, which takes them back. The table kCheckBoxes
 * serves both showing and storing, so one entry there handles a box in both directions.
 */
#include "plugin/workspaces/preferences_panel/UserInterfacePrefsDialogController.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IRealValueData.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"
#include "plugin/workspaces/preferences_panel/GreekingSlider.h"
#include "plugin/workspaces/preferences_panel/PreferencesPanelIDs.h"

#include <cmath>

namespace {

using Prefs = IUserInterfacePreferences;
using PreferencesFacade = Utils<Facade::IUserInterfacePreferencesFacade>;
using namespace PrefsPanel;

/// The tool-tip list shows, in order, the modes 1 (normal), 0 (none) and 3 (fast).
constexpr int32_t kTipModes[] = {1, 0, 3};
constexpr int32_t kToolboxCount = 3;

bool Differs(ZqReal a, ZqReal b)
{
    return std::abs(a - b) >= 1e-8;
}

// Mode 3 is entry 2; a mode that is not in the list, such as 2, gives -1.
int32_t TipEntry(int32_t mode)
{
    for (int32_t entry = 0; entry < 3; ++entry) {
        if (kTipModes[entry] == mode)
            return entry;
    }
    return -1;
}

// The way back from TipEntry: entry 2 gives mode 3, and no selection, -1, falls back to mode 1.
int32_t TipMode(int32_t entry)
{
    return entry >= 0 && entry < 3 ? kTipModes[entry] : 1;
}

// A choice outside 0 to 2, a missing selection included, is reported by the assertion and taken as
// 0.
int32_t ToolboxOf(int32_t entry)
{
    if (entry >= 0 && entry < kToolboxCount)
        return entry;
    ASSERT_FAIL("Unknown choice for toolbox");
    return 0;
}

/// A check box and the preference it shows, with whether it shows the preference's opposite.
struct CheckBox {
    WidgetID widget;
    // Pointers to members let one loop treat the boxes alike; the getter reads the preferences and
    // the setter goes through the facade.
    bool (Prefs::*get)() const;
    ErrorCode (Facade::IUserInterfacePreferencesFacade::*set)(bool);
    bool inverted = false;
};

using F = Facade::IUserInterfacePreferencesFacade;

// In the order in which confirming compares and sets them.
constexpr CheckBox kCheckBoxes[] = {
    {kKeepPanelsExpanded, &Prefs::GetDrawers, &F::SetDrawers, true},
    {kAutoShow, &Prefs::GetAutoShow, &F::SetAutoShow},
    {kOpenInTabs, &Prefs::GetOpenNewDocumentsInTabs, &F::SetOpenNewDocumentsInTabs},
    {kFloatingDocking, &Prefs::GetEnableFloatingPresentationDocking, &F::SetEnableFloatingPresentationDocking},
    {kLargeTabs, &Prefs::GetPanelTabHeight, &F::SetPanelTabHeight},
    {kThumbnails, &Prefs::GetThumbnails, &F::SetThumbnails},
    {kDimensionsCursor, &Prefs::GetShowDimensionsCursor, &F::SetShowDimensionsCursor},
    {kDrawProxyOnDrag, &Prefs::GetEnableDrawProxyOnDrag, &F::SetEnableDrawProxyOnDrag},
    {kMultiTouch, &Prefs::GetEnableMultiTouchGestures, &F::SetEnableMultiTouchGestures},
    {kFrameHighlighting, &Prefs::GetObjectFrameHighlighting, &F::SetObjectFrameHighlighting},
};

/// The live-drawing list shows, in order, the drag delays -1 (immediate), 0 (never) and 330 (delayed).
int32_t LiveDrawingEntry(int32_t delay)
{
    // Tested first, because the comparison below would also take -1 for entry 1. Any positive
    // delay is shown as entry 2, not just 330.
    if (delay == -1)
        return 0;
    return delay <= 0 ? 1 : 2;
}

int32_t LiveDrawingDelay(int32_t entry)
{
    constexpr int32_t kDelays[] = {-1, 0, 330};
    if (entry >= 0 && entry < 3)
        return kDelays[entry];
    ASSERT_FAIL("Bad index?");
    return 0;
}

} // namespace

UserInterfacePrefsDialogController::~UserInterfacePrefsDialogController() = default;

void UserInterfacePrefsDialogController::InitializeDialogFields()
{
    // The helpers below use the workspace preferences without a test of their own, so this one has
    // to come first.
    if (!FromWorkspace<Prefs>())
        return;
    // Filling the fields again, as Reset does, keeps the changes made so far within the one preview.
    if (!preview_)
        preview_.emplace(ZqString("Set UserInterface Prefs"));
    // Saved before anything is shown: ShowLiveSettings works from the saved values, and
    // UserCancelled compares with them.
    SaveLiveSettings();
    ShowLists();
    ShowCheckBoxes();
    ShowDragDrawing();
    ShowLiveSettings();
}

void UserInterfacePrefsDialogController::SaveLiveSettings()
{
    const auto prefs = FromWorkspace<Prefs>();
    savedBrightness_ = prefs->GetUIBrightness();
    savedPasteboardColor_ = prefs->GetPasteboardColor();
    savedPanelTabHeight_ = prefs->GetPanelTabHeight();
}

void UserInterfacePrefsDialogController::ShowLists()
{
    const auto prefs = FromWorkspace<Prefs>();
    if (const InterfacePtr<IDropDownSelection> toolbox{FindField(kToolbox, nullptr).get()}) {
        const int32_t value = prefs->GetToolbox();
        // A stored toolbox outside 0 to 2 is passed as -1, which names no entry.
        toolbox->Select(value >= 0 && value < kToolboxCount ? value : -1, true, true);
    }
    // A mode that the list does not offer leaves it as it is.
    if (const InterfacePtr<IDropDownSelection> tips{FindField(kToolTips, nullptr).get()}) {
        if (const int32_t entry = TipEntry(prefs->GetTips()); entry >= 0)
            tips->Select(entry, true, true);
    }
}

void UserInterfacePrefsDialogController::ShowCheckBoxes()
{
    const auto prefs = FromWorkspace<Prefs>();
    // The comparison with inverted flips the value where that flag is set: with GetDrawers true,
    // kKeepPanelsExpanded is shown unticked.
    for (const CheckBox& box : kCheckBoxes)
        SetTriStateControlData(box.widget, (prefs.get()->*box.get)() != box.inverted, nullptr, true, true);
}

void UserInterfacePrefsDialogController::ShowDragDrawing()
{
    const PreferencesFacade facade;
    if (!facade)
        return;
    if (const InterfacePtr<IDropDownSelection> list{FindField(kLiveDrawing, nullptr).get()})
        list->Select(LiveDrawingEntry(facade->GetHostChoicePreference()), true, true);
    const InterfacePtr<IRealValueData> slider(FindField(kGreekingSlider, nullptr).get());
    // Slider and name are shown together; if either is missing, both stay as they are.
    if (!slider || !FindField(kGreekingName, nullptr))
        return;
    const ZqReal position = GreekingSliderPosition(facade->GetGreekingPreference());
    slider->SetValue(position, true, true);
    SetTextControlData(kGreekingName, GreekingName(position), nullptr, true, true);
}

void UserInterfacePrefsDialogController::ShowLiveSettings()
{
    // The buttons choose one of them alone: selecting the one of the level unselects the others, and a level that
    // matches none leaves them as they are.
    for (const auto& [widget, level] : kBrightnessButtons) {
        if (!Differs(level, savedBrightness_))
            SetTriStateControlData(widget, true, nullptr, true, true);
    }
    // The box is ticked for the stored value 1 alone.
    SetTriStateControlData(kPasteboardMatchesTheme, savedPasteboardColor_ == 1, nullptr, true, true);
}

void UserInterfacePrefsDialogController::ApplyDialogFields(WidgetID)
{
    const auto prefs = FromWorkspace<Prefs>();
    const PreferencesFacade facade;
    // The preview is ended even when nothing can be stored, so that it does not stay open after
    // the dialog is confirmed.
    if (!prefs || !facade) {
        EndPreview();
        return;
    }
    const InterfacePtr<IDropDownSelection> tips(FindField(kToolTips, nullptr).get());
    // A missing list gives -1 and thereby mode 1.
    const int32_t tipMode = TipMode(tips ? tips->GetSelected() : -1);
    if (tipMode != prefs->GetTips())
        facade->SetTips(tipMode);
    const InterfacePtr<IDropDownSelection> toolbox(FindField(kToolbox, nullptr).get());
    const int32_t toolboxValue = ToolboxOf(toolbox ? toolbox->GetSelected() : -1);
    if (toolboxValue != prefs->GetToolbox())
        facade->SetToolbox(toolboxValue);

    for (const CheckBox& box : kCheckBoxes) {
        // Undoes the flip made in ShowCheckBoxes: kKeepPanelsExpanded ticked gives true != true,
        // so the value for SetDrawers is false.
        const bool value = (GetTriStateControlData(box.widget) == ITriStateControlData::kSelected) != box.inverted;
        // A setter is called only for a difference; a box left as shown sets nothing.
        if (value != (prefs.get()->*box.get)())
            (facade.get()->*box.set)(value);
        // The drag settings come among the boxes, in the order that the settings are compared.
        if (box.widget == kDimensionsCursor)
            ApplyLiveDrawing(*facade);
        else if (box.widget == kDrawProxyOnDrag)
            ApplyGreeking(*facade);
    }
    // Last, so that the settings made above still fall within the preview.
    EndPreview();
}

void UserInterfacePrefsDialogController::ApplyLiveDrawing(Facade::IUserInterfacePreferencesFacade& facade) const
{
    const InterfacePtr<IDropDownSelection> list(FindField(kLiveDrawing, nullptr).get());
    // Entry 0 gives -1, entry 1 gives 0 and entry 2 gives 330; a missing list asserts and gives 0.
    const int32_t delay = LiveDrawingDelay(list ? list->GetSelected() : -1);
    if (delay != facade.GetHostChoicePreference())
        facade.SetHostChoicePreference(delay);
}

void UserInterfacePrefsDialogController::ApplyGreeking(Facade::IUserInterfacePreferencesFacade& facade) const
{
    // A panel without its slider stores no greeking.
    const InterfacePtr<IRealValueData> slider(FindField(kGreekingSlider, nullptr).get());
    const int32_t mode = slider ? GreekingMode(slider->GetValue()) : IGreekingPreference::kNoGreeking;
    if (mode != facade.GetGreekingPreference())
        facade.SetGreekingPreference(mode);
}

void UserInterfacePrefsDialogController::EndPreview()
{
    // End has to come before the reset, because a reset alone aborts the preview. A second call
    // finds none and does nothing.
    if (preview_)
        preview_->End();
    preview_.reset();
}

void UserInterfacePrefsDialogController::UserCancelled()
{
    // Aborting takes back every live change, theme included.
    preview_.reset();

    // Should anything still differ, as when the panel was filled without its preview, it is put back one by one.
    const auto prefs = FromWorkspace<Prefs>();
    const PreferencesFacade facade;
    if (!prefs || !facade)
        return;
    // Read after the preview is gone, so that they show what aborting has left.
    const ZqReal brightness = prefs->GetUIBrightness();
    const int32_t color = prefs->GetPasteboardColor();
    if (Differs(brightness, savedBrightness_)) {
        facade->SetUIBrightness(savedBrightness_);
        // Saved and current value change places: with 0.5 saved and 1.0 current, 0.5 is set and
        // 1.0 is saved.
        savedBrightness_ = brightness;
    }
    if (color != savedPasteboardColor_) {
        facade->SetPasteboardColor(savedPasteboardColor_);
        savedPasteboardColor_ = color;
    }
    // Shown among the check boxes, but restored here with the other saved settings.
    const bool large = prefs->GetPanelTabHeight();
    if (large != savedPanelTabHeight_) {
        facade->SetPanelTabHeight(savedPanelTabHeight_);
        savedPanelTabHeight_ = large;
    }
}

REGISTER_IMPLEMENTATION(UserInterfacePrefsDialogController, kUserInterfacePrefsDialogControllerImpl);
