#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/ProgressBar.h"

#include <algorithm>

using namespace lumoui::controls;

namespace {

/// A range of whole numbers over a bar that shows a fraction.
class ProgressBarControlData final : public CZqUnknown<IProgressBarControlData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetRange(int32_t minimum, int32_t maximum) override
    {
        minimum_ = minimum;
        maximum_ = maximum;
        SetValue(value_);
    }

    void SetValue(int32_t value) override
    {
        value_ = maximum_ > minimum_ ? std::clamp(value, minimum_, maximum_) : minimum_;
        auto* bar = Bar();
        if (!bar)
            return;
        bar->SetValue(maximum_ > minimum_ ? float(value_ - minimum_) / float(maximum_ - minimum_) : 0.f);
    }

    [[nodiscard]] int32_t GetValue() const override { return value_; }

    void SetModeFlag(bool busy) override
    {
        if (auto* bar = Bar())
            bar->SetBusy(busy);
    }

    [[nodiscard]] bool GetModeFlag() const override
    {
        const auto* bar = Bar();
        return bar && bar->IsBusy();
    }

private:
    [[nodiscard]] ProgressBar* Bar() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<ProgressBar>() : nullptr;
    }

    int32_t minimum_ = 0;
    int32_t maximum_ = 100;
    int32_t value_ = 0;
};

REGISTER_IMPLEMENTATION(ProgressBarControlData, kProgressBarControlDataImpl);

} // namespace
