#include "hostlib/commands/IData.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "plugin/generative/orakuworkflow/OrakuWorkflowIDs.h"

// The AI workflow dialog's boss: its controller, observer and data, and the outcome it leaves for its opener.

namespace {

/// The dialog's own text: the opener's message, which the dialog shows on its generic error page.
class OrakuWorkflowDialogText final : public CZqUnknown<ITextControlData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetString(const ZqString& text, bool invalidate, bool notify, bool translate) override
    {
        if (const auto shown = Shown())
            shown->SetString(text, invalidate, notify, translate);
    }
    [[nodiscard]] ZqString GetString() const override
    {
        const auto shown = Shown();
        return shown ? shown->GetString() : ZqString();
    }

private:
    [[nodiscard]] InterfacePtr<ITextControlData> Shown() const
    {
        const InterfacePtr<IPanelControlData> panel(this);
        return InterfacePtr<ITextControlData>(
            panel ? panel->FindWidget(OrakuWorkflowWidgets::kExtraWidget, kSearchAllLevels).get() : nullptr);
    }
};

const BossClass kOrakuWorkflowDialog{
    kOrakuWorkflowDialogBoss,
    kDialogBoss,
    {kOrakuWorkflowDialogControllerImpl, kOrakuWorkflowDialogObserverImpl, kOrakuWorkflowUIDataImpl,
     Implementation<DataHolder<IDialogCancelledFlag>>(), Implementation<DataHolder<IWorkflowCompletedFlag>>(),
     Implementation<DataHolder<IWorkflowErrorCode>>(), Implementation<OrakuWorkflowDialogText>()}};

} // namespace
