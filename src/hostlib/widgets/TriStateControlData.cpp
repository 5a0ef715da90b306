#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/CheckBox.h"

using namespace lumoui::controls;

namespace {

/// The state of a check box, kept in the box itself; unknown is its mixed state.
class TriStateControlData final : public CZqUnknown<ITriStateControlData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetState(TriState state, bool invalidate, bool notify) override
    {
        auto* box = Box();
        if (!box)
            return;
        box->SetState(state == kSelected  ? CheckBox::State::kChecked
                      : state == kUnknown ? CheckBox::State::kMixed
                                          : CheckBox::State::kUnchecked);
        if (invalidate)
            box->Invalidate();
        if (notify)
            BroadcastChange(this, state == kSelected ? kTrueStateMessage : kFalseStateMessage,
                            ITriStateControlData::kIID);
    }

    [[nodiscard]] TriState GetState() const override
    {
        const auto* box = Box();
        if (!box)
            return kUnselected;
        switch (box->GetState()) {
        case CheckBox::State::kChecked:
            return kSelected;
        case CheckBox::State::kMixed:
            return kUnknown;
        case CheckBox::State::kUnchecked:
            break;
        }
        return kUnselected;
    }

private:
    [[nodiscard]] CheckBox* Box() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<CheckBox>() : nullptr;
    }
};

REGISTER_IMPLEMENTATION(TriStateControlData, kTriStateControlDataImpl);

} // namespace
