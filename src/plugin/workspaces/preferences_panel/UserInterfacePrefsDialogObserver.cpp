/*
 * Listens to the panel's tri-state widgets and its greeking slider, and sorts each notification in
 * Update, first by protocol and then by widget. A tri-state change is written to the preferences
 * facade at once, but only where it differs from the stored value. A slider change only renames
 * the label beside it. The attach and detach methods walk the same widget list, so the two must
 * stay in step.
 */
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/control_data/IRealValueData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"
#include "plugin/workspaces/preferences_panel/GreekingSlider.h"
#include "plugin/workspaces/preferences_panel/PreferencesPanelIDs.h"

#include <cmath>

namespace {

using PreferencesFacade = Utils<Facade::IUserInterfacePreferencesFacade>;
using namespace PrefsPanel;

// The brightness buttons are listed by index, so a further entry in kBrightnessButtons would not
// be observed until it is added here. A widget of another kind also needs its own branch in
// Update; without one it falls through to ApplyBrightness, which finds no matching button and does
// nothing.
constexpr WidgetID kLiveWidgets[] = {kBrightnessButtons[0].widget, kBrightnessButtons[1].widget,
                                     kBrightnessButtons[2].widget, kBrightnessButtons[3].widget,
                                     kPasteboardMatchesTheme,      kLargeTabs};

/// Applies the Interface panel's live settings the moment their widgets change: the brightness, the pasteboard
/// colour and the panel-tab size.
class UserInterfacePrefsDialogObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        CDialogObserver::AutoAttach();
        if (!GetPanel())
            return;
        for (const WidgetID widget : kLiveWidgets)
            AttachToWidget(widget, ITriStateControlData::kIID);
        AttachToWidget(kGreekingSlider, IRealValueData::kIID);
    }

    void AutoDetach() override
    {
        CDialogObserver::AutoDetach();
        if (!GetPanel())
            return;
        for (const WidgetID widget : kLiveWidgets)
            DetachFromWidget(widget, ITriStateControlData::kIID);
        DetachFromWidget(kGreekingSlider, IRealValueData::kIID);
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        // The slider is settled first because it reports under a different protocol; the widget
        // branches below read tri-state data, which does not apply to it.
        if (protocol == IRealValueData::kIID)
            return NameGreeking(subject);
        if (protocol != ITriStateControlData::kIID)
            return;
        const InterfacePtr<IControlView> view(subject);
        const PreferencesFacade facade;
        if (!view || !facade)
            return;
        const WidgetID widget = view->GetWidgetID();
        const InterfacePtr<ITriStateControlData> state(subject);
        // A subject without tri-state data counts as not selected.
        const bool selected = state && state->IsSelected();
        if (widget == kPasteboardMatchesTheme) {
            const int32_t color = selected ? 1 : 0;
            // A notification that repeats the stored value ends here: with 1 stored and the box
            // selected, no second write is made.
            if (color != facade->GetPasteboardColor())
                facade->SetPasteboardColor(color);
        } else if (widget == kLargeTabs) {
            if (selected != facade->GetPanelTabHeight())
                facade->SetPanelTabHeight(selected);
        } else if (change == kTrueStateMessage) {
            // Only a button that turns on carries a level. The one that turns off at the same time
            // is ignored, so moving between two buttons writes the brightness once.
            ApplyBrightness(*facade, widget);
        }
    }

private:
    /// The name beside the greeking slider follows it; the mode itself is stored when the dialog is confirmed.
    void NameGreeking(ISubject* subject) const
    {
        // The slider comes from the notifying subject, the controller from this observer itself.
        // If either is lacking, the label keeps its text.
        const InterfacePtr<IRealValueData> slider(subject);
        const InterfacePtr<IDialogController> controller(this);
        if (slider && controller)
            controller->SetTextControlData(kGreekingName, GreekingName(slider->GetValue()));
    }

    static void ApplyBrightness(Facade::IUserInterfacePreferencesFacade& facade, WidgetID widget)
    {
        for (const auto& [button, level] : kBrightnessButtons) {
            // Levels are reals, so they count as equal within 1e-8: a stored 0.5 read back as
            // 0.5000000001 is not set again.
            if (button == widget && std::abs(facade.GetUIBrightness() - level) >= 1e-8)
                facade.SetUIBrightness(level);
        }
    }
};

} // namespace

REGISTER_IMPLEMENTATION(UserInterfacePrefsDialogObserver, kUserInterfacePrefsDialogObserverImpl);
