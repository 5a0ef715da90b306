#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/lists/ListView.h"

#include <optional>

using namespace lumoui::controls;

namespace {

/// Holds a list's rows while its updates are suspended, and hands them to the list as they resume.
class ListWidgetData final : public CZqUnknown<IListWidgetData> {
public:
    using CZqUnknown::CZqUnknown;

    void SuspendUpdates(bool suspend) override
    {
        auto* list = List();
        if (!list)
            return;
        if (suspend) {
            if (depth_++ == 0)
                pending_ = list->GetItems();
            return;
        }
        if (depth_ == 0 || --depth_ > 0)
            return;
        // Rows that went may take the selection with them; that is the program's change, not the user's.
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        const MutedWidget quiet(*hosted);
        list->SetItems(std::move(*pending_));
        pending_.reset();
        list->Invalidate();
    }

    [[nodiscard]] bool AreUpdatesSuspended() const override { return depth_ > 0; }

    [[nodiscard]] std::vector<std::u16string>* GetPendingRows() override { return pending_ ? &*pending_ : nullptr; }

private:
    [[nodiscard]] ListView* List() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<ListView>() : nullptr;
    }

    int depth_ = 0;
    std::optional<std::vector<std::u16string>> pending_;
};

REGISTER_IMPLEMENTATION(ListWidgetData, kListWidgetDataImpl);

} // namespace
