#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/trees/CTreeBasedListBoxController.h"
#include "plugin/utilities/page_sizes/PageSizePresetDialogIDs.h"

namespace {

/// The presets list's rows stand for the dialog's preset names, which it reads from the dialog.
class PageSizePresetItemListBoxCtrl final : public CTreeBasedListBoxController {
public:
    using CTreeBasedListBoxController::CTreeBasedListBoxController;

    [[nodiscard]] ZqString GetRowText(int32_t row) const override
    {
        const InterfacePtr<IWidgetParent> parent(this);
        const auto dialog = parent ? parent->QueryParent<IDialogController>() : InterfacePtr<IDialogController>{};
        const auto names = GetData<IStringVectorData>(dialog.get());
        return row >= 0 && size_t(row) < names.size() ? names[size_t(row)] : ZqString{};
    }
};

REGISTER_IMPLEMENTATION(PageSizePresetItemListBoxCtrl, kPageSizePresetItemListBoxCtrlImpl);

} // namespace
