#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/buttons/RadioGroup.h"

using namespace lumoui::controls;

namespace {

/// The state of a check box, kept in the box itself, where unknown is its mixed state; or whether a radio button is
/// the chosen one of its group.
class TriStateControlData final : public CZqUnknown<ITriStateControlData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetState(TriState state, bool invalidate, bool notify) override
    {
        if (auto* radio = Radio()) {
            ChooseRadio(*radio, state == kSelected);
            if (invalidate)
                radio->Invalidate();
            if (notify)
                BroadcastChange(this, state == kSelected ? kTrueStateMessage : kFalseStateMessage,
                                ITriStateControlData::kIID);
            return;
        }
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
        if (const auto* radio = Radio())
            return radio->IsChosen() ? kSelected : kUnselected;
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
    /// A radio button is unselected only by choosing another; alone in its group, it stays.
    static void ChooseRadio(RadioButton& radio, bool selected)
    {
        const auto& group = *radio.GetGroup();
        for (std::size_t index = 0; index < group.GetSize(); ++index) {
            if (selected ? group.GetButton(index) == &radio : group.GetButton(index) != &radio) {
                radio.GetGroup()->Choose(index);
                return;
            }
        }
    }

    [[nodiscard]] RadioButton* Radio() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<RadioButton>() : nullptr;
    }

    [[nodiscard]] CheckBox* Box() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<CheckBox>() : nullptr;
    }
};

REGISTER_IMPLEMENTATION(TriStateControlData, kTriStateControlDataImpl);

} // namespace
