#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/buttons/IconButton.h"

namespace {

/// Whether a button is selected, as a toggle of a cluster is; a plain button reports its clicks only. An icon button
/// shows its state as on or off, and the user's toggling is its state too.
class BooleanControlData final : public CZqUnknown<IBooleanControlData> {
public:
    using CZqUnknown::CZqUnknown;

    void Select(bool invalidate, bool notify) override { Set(true, invalidate, notify); }
    void Deselect(bool invalidate, bool notify) override { Set(false, invalidate, notify); }
    [[nodiscard]] bool IsSelected() const override
    {
        const auto* icon = Icon();
        return icon ? icon->IsOn() : selected_;
    }

private:
    [[nodiscard]] lumoui::controls::IconButton* Icon() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<lumoui::controls::IconButton>() : nullptr;
    }

    void Set(bool selected, bool invalidate, bool notify)
    {
        selected_ = selected;
        if (auto* icon = Icon())
            icon->SetOn(selected);
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        if (auto* node = hosted ? hosted->GetNode() : nullptr; node && invalidate)
            node->Invalidate();
        if (notify)
            BroadcastChange(this, selected ? kTrueStateMessage : kFalseStateMessage, IBooleanControlData::kIID);
    }

    bool selected_ = false;
};

REGISTER_IMPLEMENTATION(BooleanControlData, kBooleanControlDataImpl);

} // namespace
