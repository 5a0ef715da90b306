/*
 * Redraws the UI Scaling panel's preview and size text when the scale slider reports a new value,
 * and refreshes the cursors when the cursor option is switched. AutoAttach brings the panel up to
 * date and then subscribes to the two widgets, Update handles their messages, and AutoDetach ends
 * the subscriptions. Nothing is stored in the preferences here; the slider's position is read from
 * the widget each time.
 */
#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/scaling/ScalingUtils.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/control_data/IRealValueData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "plugin/workspaces/preferences_panel/RunningScale.h"
#include "plugin/workspaces/preferences_panel/ScalingPrefsPanelIDs.h"
#include "plugin/workspaces/preferences_panel/ScalingPreview.h"

namespace {

using namespace ScalingPanel;

/// Keeps the UI Scaling panel's preview and restart note in step with its scale slider.
class UIScalingPrefsDialogObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        CDialogObserver::AutoAttach();
        if (!GetPanel())
            return;
        // At opening, the note depends on the scales: it shows when the slider's position stands
        // for another scale than the running one, as while a restart is awaited.
        ShowRestartNote(ScalingUtils::SliderValToAppScale(ChosenPosition()) != RunningScale());
        InstallPreview();
        AttachToWidget(kCursorOption, ITriStateControlData::kIID);
        AttachToWidget(kScaleSlider, IRealValueData::kIID);
    }

    void AutoDetach() override
    {
        CDialogObserver::AutoDetach();
        if (!GetPanel())
            return;
        // The same pairs of widget and interface as in AutoAttach; a pair added there needs its
        // counterpart here.
        DetachFromWidget(kCursorOption, ITriStateControlData::kIID);
        DetachFromWidget(kScaleSlider, IRealValueData::kIID);
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        // The cursors follow the cursor option at once, while the panel is still open.
        if (protocol == ITriStateControlData::kIID && (change == kTrueStateMessage || change == kFalseStateMessage)) {
            if (const auto cursors = FromApplication<ICursorMgr>())
                cursors->RefreshCursor();
            return;
        }
        // Both conditions are needed to single out a new slider value; other messages leave the
        // note and the preview alone.
        if (protocol != IRealValueData::kIID || change != kRealValueChangedMessage)
            return;
        // Once the slider has moved, a restart is mentioned even when it came back to the running scale.
        ShowRestartNote(true);
        InstallPreview();
    }

private:
    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const
    {
        const auto panel = GetPanel();
        return panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
    }

    [[nodiscard]] ZqReal ChosenPosition() const
    {
        const InterfacePtr<IRealValueData> slider(Widget(kScaleSlider).get());
        // Position 0 stands in for a missing slider, as it does in ShowScalingPreview.
        return slider ? slider->GetValue() : 0.0;
    }

    void ShowRestartNote(bool show) const
    {
        if (const auto note = Widget(kRestartNote))
            note->Show(show);
    }

    void InstallPreview() const
    {
        if (const auto panel = GetPanel()) {
            ShowScalingPreview(*panel);
            ShowScaleValue(*panel);
        }
    }
};

} // namespace

REGISTER_IMPLEMENTATION(UIScalingPrefsDialogObserver, kUIScalingPrefsDialogObserverImpl);
