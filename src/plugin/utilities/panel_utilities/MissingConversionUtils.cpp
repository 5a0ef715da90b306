#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "plugin/feedback/document/api/MissingPlugInsIds.h"
#include "plugin/utilities/panel_utilities/api/IMissingConversionUtils.h"

namespace {

/// Shows the message in the missing conversions dialog, the one a document that cannot be converted is refused with,
/// and waits for the user to close it; nothing shows without a dialog manager or the dialog's view.
class MissingConversionUtils final : public CZqUnknown<IMissingConversionUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void ShowMissingConversionMessage(const ZqString& message) override
    {
        const auto manager = FromApplication<IDialogManager>();
        const auto dialog =
            manager ? manager->CreateNewDialog(kFrontisPluginID, kMissingConversionsView) : InterfacePtr<IDialog>{};
        if (!dialog)
            return;
        if (const auto panel = dialog->GetDialogPanel())
            if (const InterfacePtr<ITextControlData> text{
                    panel->FindWidget(MissingConversionsDialog::kMessage, kSearchAllLevels).get()})
                text->SetString(message);
        dialog->Open();
    }
};

constexpr ImplementationOf<IMissingConversionUtils> kMissingConversionUtilsImpl{91261};

REGISTER_IMPLEMENTATION(MissingConversionUtils, kMissingConversionUtilsImpl);

const AddIn kUtilsMissingConversion{kUtilsBoss, {kMissingConversionUtilsImpl}};

} // namespace
