/*
 * Fills the UI Scaling panel from the workspace's scaling preferences and, on confirmation, stores
 * the panel's values through a command. A ScalingValues snapshot carries the settings between the
 * steps: Read takes it from the preferences, ApplyDialogFields keeps it and edits a copy, Process
 * writes the copy into the command, and LogChanges compares the two. The alert that offers a
 * restart comes last, after the values have been handed over. Widgets are looked up on each use,
 * and a missing slider leaves its setting unchanged.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/scaling/IUIScalingPrefs.h"
#include "hostlib/session/scaling/ScalingUtils.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IRealValueData.h"
#include "plugin/workspaces/preferences/api/ScalingAndTouchPrefsCmds.h"
#include "plugin/workspaces/preferences_panel/RunningScale.h"
#include "plugin/workspaces/preferences_panel/ScalingPrefsPanelIDs.h"
#include "plugin/workspaces/preferences_panel/ScalingPreview.h"

#include <cmath>
#include <cstdio>

namespace {

using namespace ScalingPanel;

/// Reals closer than this are the same setting.
constexpr ZqReal kRealTolerance = 1e-8;

struct ScalingValues {
    ZqReal scaleSlider = 0;
    bool cursorOption = true;
    ZqReal boundingBoxSlider = 0;
    int32_t stepCount = -1;
    bool restartPending = false;
};

ScalingValues Read(const IUIScalingPrefs& prefs)
{
    // Filled by position, so this order must follow the members of ScalingValues; two swapped
    // reals or flags would still compile.
    return {prefs.GetScaleSlider(), prefs.GetCursorOption(), prefs.GetBoundingBoxSlider(), prefs.GetStepCount(),
            prefs.GetRestartPending()};
}

// Only the cursor option and the bounding box are reported; a change of scale alone sends nothing.
void LogChanges(const ScalingValues& before, const ScalingValues& after)
{
    const auto logger = FromSession<IUsageEventLogger>();
    const bool cursorChanged = before.cursorOption != after.cursorOption;
    const bool boxChanged = std::abs(before.boundingBoxSlider - after.boundingBoxSlider) >= kRealTolerance;
    if (!logger || !logger->IsEnabled() || (!cursorChanged && !boxChanged))
        return;
    // The changes of one apply go out together, as one event of their group.
    QK_GroupEvent event;
    std::int32_t group = 0;
    if (!logger->NewDataGroup("UIScaling", "UIScaling", "UIScaling", group, event))
        return;
    if (cursorChanged)
        logger->AddToGroup(group, "CursorCheckboxChangeEvent", after.cursorOption ? "Checked" : "UnChecked", event);
    if (boxChanged) {
        // The positions are reported as 1 to 4.
        char value[32];
        // Position 2 is written as "3.000000".
        std::snprintf(value, sizeof value, "%f", double(float(after.boundingBoxSlider + 1.0)));
        logger->AddToGroup(group, "BoundingBoxSliderChangeEvent", value, event);
    }
}

/// Runs the UI Scaling panel. Its settings apply when the dialog is confirmed; a new scale only at the next start,
/// which the preferences then note as awaiting a restart.
class UIScalingPrefsDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        const auto prefs = FromWorkspace<IUIScalingPrefs>();
        if (!prefs)
            return;
        const ScalingValues values = Read(*prefs);
        // Positions count from 0, so five steps give a maximum of 4; a count of 0 or -1 gives 0
        // rather than a negative maximum.
        ShowSlider(kScaleSlider, std::max(0, values.stepCount - 1), values.scaleSlider);
        ShowSlider(kBoundingBoxSlider, kBoundingBoxMaximum, values.boundingBoxSlider);
        SetTriStateControlData(kCursorOption, values.cursorOption, nullptr, true, false);
        // Only a count of exactly 1 disables the scale widgets, the same test that dims the
        // preview.
        const bool scalable = values.stepCount != 1;
        Enable(kBoundingBoxGroup, true);
        for (const WidgetID widget : kScaleDependents)
            Enable(widget, scalable);
        // Drawn before the window is made, so that the window makes room for it.
        if (const auto panel = GetPanel()) {
            // Both read the slider through the panel, so its value has to be set by now.
            ShowScalingPreview(*panel);
            ShowScaleValue(*panel);
        }
    }

    void ApplyDialogFields(WidgetID) override
    {
        const auto prefs = FromWorkspace<IUIScalingPrefs>();
        if (!prefs)
            return;
        // Taken before the command runs, since the log and the question about restarting need the
        // earlier settings.
        const ScalingValues before = Read(*prefs);
        ScalingValues after = before;
        after.scaleSlider = SliderValue(kScaleSlider, before.scaleSlider);
        after.boundingBoxSlider = SliderValue(kBoundingBoxSlider, before.boundingBoxSlider);
        after.cursorOption = GetTriStateControlData(kCursorOption) == ITriStateControlData::kSelected;
        // Compared with the running scale, not the stored one: with 1.0 running and 1.5 already
        // stored, a restart is still needed although the slider has not moved, and the alert below
        // stays away.
        const bool restartNeeded = ScalingUtils::SliderValToAppScale(after.scaleSlider) != RunningScale();
        // The flag is only raised here; otherwise its stored value is passed on.
        if (restartNeeded)
            after.restartPending = true;
        Process(after);
        LogChanges(before, after);
        // Asked once for each new size: not again at every OK of the preferences while it waits, nor for the size
        // that --scale overrides.
        if (restartNeeded && std::abs(after.scaleSlider - before.scaleSlider) >= kRealTolerance)
            OfferRestart();
    }

private:
    /// Restart Now schedules the restart, so that it comes once the dialog has closed; Later keeps the old scale.
    static void OfferRestart()
    {
        // The numbers follow the order of the buttons below, counted from 1.
        constexpr std::int32_t kRestartNow = 1;
        constexpr std::int32_t kLater = 2;
        const CAlert::Answer answer = CAlert::ModalAlert({
            .message = ZqString::Key("UIScalingRestartAlertString"),
            .buttons = {ZqString::Key("UIScalingRestartNowButtonString"),
                        ZqString::Key("UIScalingRestartLaterButtonString")},
            .defaultButton = kRestartNow,
            .cancelButton = kLater,
        });
        if (answer.button != kRestartNow)
            return;
        if (const auto command = CmdUtils::CreateCommand(kUIScalingPrefsRestartCmd))
            (void)CmdUtils::ScheduleCommand(command.get());
    }

    void ShowSlider(WidgetID widget, double maximum, ZqReal value) const
    {
        const InterfacePtr<IRealValueData> slider(FindField(widget, nullptr).get());
        if (!slider)
            return;
        // The maximum goes first, so that the value is set against the range it belongs to.
        slider->SetMaximum(maximum, true, false);
        slider->SetValue(value, true, false);
    }

    [[nodiscard]] ZqReal SliderValue(WidgetID widget, ZqReal otherwise) const
    {
        const InterfacePtr<IRealValueData> slider(FindField(widget, nullptr).get());
        return slider ? slider->GetValue() : otherwise;
    }

    void Enable(WidgetID widget, bool enable) const
    {
        if (const auto view = FindField(widget, nullptr))
            view->Enable(enable);
    }

    // The command carries its own IUIScalingPrefs. Each setting is written into it, the step count
    // included although the panel does not change it, so that the command holds a complete set.
    static void Process(const ScalingValues& values)
    {
        const auto command = CmdUtils::CreateCommand(kSetUIScalingPrefsCmd);
        const InterfacePtr<IUIScalingPrefs> data(command.get());
        if (!data)
            return;
        data->SetScaleSlider(values.scaleSlider);
        data->SetCursorOption(values.cursorOption);
        data->SetBoundingBoxSlider(values.boundingBoxSlider);
        data->SetStepCount(values.stepCount);
        data->SetRestartPending(values.restartPending);
        CmdUtils::ProcessCommand(command.get());
    }
};

} // namespace

REGISTER_IMPLEMENTATION(UIScalingPrefsDialogController, kUIScalingPrefsDialogControllerImpl);
