#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/IStringRowsData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/utilities/page_sizes/PageSizePresetDialogIDs.h"
#include "plugin/utilities/page_sizes/PageSizePresetInfoDialogController.h"

namespace {

struct Watched {
    WidgetID widget;
    ZqIID protocol;
};

/// The widgets whose changes the dialog answers: the list's selection, the two buttons, the orientation and the
/// fields.
constexpr Watched kWatched[] = {
    {kPresetListWidget, IStringRowsData::kIID},          {kDeleteButtonWidget, IBooleanControlData::kIID},
    {kAddChangeButtonWidget, IBooleanControlData::kIID}, {kPresetNameWidget, ITextControlData::kIID},
    {kPortraitWidget, ITriStateControlData::kIID},       {kPresetHeightWidget, ITextControlData::kIID},
    {kPresetWidthWidget, ITextControlData::kIID},
};

/// The list's selections that show another preset in the fields.
constexpr ClassID kSelectionChanges[] = {kListSelectionChangedMessage, ClassID{1900}, ClassID{1901}};

/// Hands the user's changes in the presets dialog to its controller.
class PageSizePresetInfoDialogObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        CDialogObserver::AutoAttach();
        for (const auto& [widget, protocol] : kWatched) {
            if (!AttachToWidget(widget, protocol))
                ASSERT_FAIL("::AutoAttach: Couldn't find widget.");
        }
    }

    void AutoDetach() override
    {
        for (const auto& [widget, protocol] : kWatched)
            DetachFromWidget(widget, protocol);
        CDialogObserver::AutoDetach();
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        auto* controller = Controller();
        if (!controller)
            return;
        if (protocol == IBooleanControlData::kIID && change == kTrueStateMessage) {
            if (const InterfacePtr<IControlView> view{subject})
                controller->PresetButtonClicked(view->GetWidgetID());
        } else if (protocol == IStringRowsData::kIID
                   && std::ranges::find(kSelectionChanges, change) != std::end(kSelectionChanges)) {
            controller->PresetSelectionChanged();
        } else if (protocol == ITriStateControlData::kIID) {
            controller->OrientationChanged();
            controller->UpdatePresetButtons(subject);
        } else if (protocol == ITextControlData::kIID) {
            controller->UpdatePresetButtons(subject);
        }
    }

private:
    /// The dialog's own controller: the boss carries it.
    [[nodiscard]] PageSizePresetInfoDialogController* Controller() const
    {
        const InterfacePtr<IDialogController> controller(this);
        return dynamic_cast<PageSizePresetInfoDialogController*>(controller.get());
    }
};

REGISTER_IMPLEMENTATION(PageSizePresetInfoDialogObserver, kPageSizePresetInfoDialogObserverImpl);

} // namespace
