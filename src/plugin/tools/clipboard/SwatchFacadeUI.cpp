// Runs a swatch dialog of the swatches plug-in over the two lists of objects it works on.
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/dialogs/ISwatchFacadeUI.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"

namespace {

class SwatchFacadeUI final : public CZqUnknown<ISwatchFacadeUI> {
public:
    using CZqUnknown::CZqUnknown;

    bool RunSwatchDialog(const UIDList& first, const UIDList& second, const ResourceID* view, const IZqUnknown* object,
                         const UID* uid, ErrorCode& error) override
    {
        if (!view || *view == kInvalidResourceID)
            return false;
        const auto manager = FromApplication<IDialogManager>();
        const auto dialog =
            manager ? manager->CreateNewDialog(kSwatchesPluginID, *view, IDialog::Kind::kModal) : nullptr;
        if (!dialog) {
            // The caller learns that nothing ran, rather than reading an error left over from before.
            error = kFailure;
            return false;
        }
        // The dialog's controller works on the lists, held beside it on the dialog, while the dialog runs.
        const IZqUnknown* holder = dialog.get();
        (void)SetData<IObjectListValue>(holder, first);
        (void)SetData<ISecondItemListHolder>(holder, second);
        (void)SetData<IObjectReferenceValue>(
            dialog.get(), UIDRef(object ? ::GetDataBase(object) : nullptr, uid ? *uid : kInvalidUID));
        dialog->Open();
        (void)SetData<IObjectListValue>(holder, UIDList{});
        (void)SetData<ISecondItemListHolder>(holder, UIDList{});
        error = ErrorUtils::ZqGetGlobalErrorCode();
        return true;
    }
};

} // namespace

constexpr ImplementationOf<ISwatchFacadeUI> kSwatchFacadeUIImpl{91255};
REGISTER_IMPLEMENTATION(SwatchFacadeUI, kSwatchFacadeUIImpl);
const AddIn kSwatchFacadeOnUtils{kUtilsBoss, {kSwatchFacadeUIImpl}};
