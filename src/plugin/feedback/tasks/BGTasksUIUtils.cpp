// Warns the user, before an operation on a document goes ahead, that background work for it still runs.
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/tasks/IBGTasksUIUtils.h"
#include "hostlib/tasks/IBackgroundWorkUtils.h"
#include "plugin/utilities/alert_dialogs/api/AlertDialogIDs.h"

namespace {

/// The high byte of the interface locale's feature-set word: which product runs.
uint16_t RunningProduct()
{
    return WLocaleSetting::GetLocale().featureSet >> 8;
}

bool ProductWarnsOfBackgroundWork(uint16_t product)
{
    constexpr uint16_t kAllProducts = uint16_t(ProductFeatureSet::kAllProducts) >> 8;
    constexpr uint16_t kServer = uint16_t(ProductFeatureSet::kTessaryServer) >> 8;
    return product != kAllProducts && product != kServer;
}

/// The paragraph after the error: what happens while the warning is up. The editorial product says it in its own name.
ZqString WhatHappensMeanwhile(uint16_t product)
{
    constexpr uint16_t kEditorial = uint16_t(ProductFeatureSet::kQuirel) >> 8;
    return ZqString::Key(product == kEditorial ? "BackgroundTaskError_Part2_Qrl" : "BackgroundTaskError_Part2_Tez")
        .Translated();
}

class BGTasksUIUtils final : public CZqUnknown<IBGTasksUIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool ShowBackgroundTaskError(const UIDRef& document, ErrorCode error, int32_t mode) override
    {
        const uint16_t product = RunningProduct();
        if (!ProductWarnsOfBackgroundWork(product) || !DocumentHasBackgroundTasks(document))
            return false;
        const Utils<IBackgroundWorkUtils> work;
        const ZqString why = work ? work->GetErrorString(document, error) : ZqString{};
        if (mode != kWarnAndWait)
            return true;
        return !WarnAndWait(document, why + ZqString::Literal(u"\n\n") + WhatHappensMeanwhile(product));
    }

    bool ShowBackgroundTaskErrorDefault(int32_t mode) override
    {
        return ShowBackgroundTaskError(kInvalidUIDRef, kBackgroundWorkRunningError, mode);
    }

    [[nodiscard]] bool DocumentHasBackgroundTasks(const UIDRef& document) const override
    {
        const Utils<IBackgroundWorkUtils> work;
        return work && work->DocumentHasBackgroundWork(document, false);
    }

private:
    /// Shows the warning until the user answers it or the work ends, and answers whether the work ended first: the
    /// warning then closes by itself and writes 1; OK writes 0, and Cancel leaves the 0 put there beforehand.
    static bool WarnAndWait(const UIDRef& document, const ZqString& message)
    {
        const auto manager = FromApplication<IDialogManager>();
        const auto dialog =
            manager ? manager->CreateNewDialog(kFrontisPluginID, kWarningWithCancelView, IDialog::Kind::kModal)
                    : InterfacePtr<IDialog>{};
        if (!dialog)
            return false;
        (void)SetData<IStringValue>(dialog.get(), message);
        (void)SetData<IObjectReferenceValue>(dialog.get(), document);
        (void)SetData<IIntegerValue>(dialog.get(), 0);
        dialog->Open();
        return GetData<IIntegerValue>(dialog.get()) != 0;
    }
};

constexpr ImplementationOf<IBGTasksUIUtils> kBGTasksUIUtilsImpl{91373};
REGISTER_IMPLEMENTATION(BGTasksUIUtils, kBGTasksUIUtilsImpl);
const AddIn kBGTasksUIUtilsOnUtils{kUtilsBoss, {kBGTasksUIUtilsImpl}};

} // namespace
