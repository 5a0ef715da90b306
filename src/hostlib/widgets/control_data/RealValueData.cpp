/*
 * Passes a slider's value and maximum through to the hosted control. Both setters go through
 * Change, which compares the value before and after the edit to decide whether observers are told.
 * Without a control, setters do nothing and getters give 0.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/values/Slider.h"

using namespace lumoui::controls;

namespace {

/// The value of a slider, kept in the control itself.
class RealValueData final : public CZqUnknown<IRealValueData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetValue(ZqReal value, bool invalidate, bool notify) override
    {
        Change([&](Slider& slider) { slider.SetValue(value); }, invalidate, notify);
    }

    [[nodiscard]] ZqReal GetValue() const override
    {
        const auto* slider = Control();
        return slider ? slider->GetValue() : 0;
    }

    void SetMaximum(ZqReal maximum, bool invalidate, bool notify) override
    {
        // The minimum is passed back unchanged, since the control takes its range as a pair.
        Change([&](Slider& slider) { slider.SetRange(slider.GetMinimum(), maximum); }, invalidate, notify);
    }

    [[nodiscard]] ZqReal GetMaximum() const override
    {
        const auto* slider = Control();
        return slider ? slider->GetMaximum() : 0;
    }

private:
    [[nodiscard]] Slider* Control() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<Slider>() : nullptr;
    }

    /// Only a change of the value is told.
    template <class Edit>
    void Change(Edit edit, bool invalidate, bool notify)
    {
        auto* slider = Control();
        if (!slider)
            return;
        const double was = slider->GetValue();
        edit(*slider);
        if (invalidate)
            slider->Invalidate();
        // The value is read back from the slider, not taken from the caller, because the control
        // may adjust it. If lowering the maximum from 100 to 50 pulls the value from 80 to 50,
        // that is told; a value of 30 that stays put is not.
        if (notify && slider->GetValue() != was)
            BroadcastChange(this, kRealValueChangedMessage, IRealValueData::kIID);
    }
};

REGISTER_IMPLEMENTATION(RealValueData, kRealValueDataImpl);

} // namespace
