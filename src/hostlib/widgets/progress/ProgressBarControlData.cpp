/*
 * Turns a whole-number range and value into the fraction that a framework bar draws, and passes
 * four texts on to labels found elsewhere in the same panel. The range, value and texts are kept
 * here, so their getters answer even when there is no control or label to show them; the busy flag
 * alone lives in the control. Control and labels are looked up afresh on each call.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/controls/values/ProgressBar.h"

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
        // The kept value goes through SetValue again so that it fits the new range and the bar's
        // fraction follows: with a value of 80, a change from 0..100 to 0..50 leaves 50 and a full
        // bar.
        SetValue(value_);
    }

    void SetValue(int32_t value) override
    {
        // The range is tested first because std::clamp needs its lower bound not to be above its
        // upper one. For an empty or reversed range the value becomes the minimum.
        value_ = maximum_ > minimum_ ? std::clamp(value, minimum_, maximum_) : minimum_;
        auto* bar = Bar();
        if (!bar)
            return;
        // In a range of 20 to 70 a value of 45 gives 25 / 50, half the bar. The casts come before
        // the division, as whole-number division would give 0 for everything below the maximum.
        bar->SetValue(maximum_ > minimum_ ? float(value_ - minimum_) / float(maximum_ - minimum_) : 0.f);
    }

    [[nodiscard]] int32_t GetValue() const override { return value_; }

    void SetModeFlag(bool busy) override
    {
        // The flag is not kept here: without a control it is dropped, and GetModeFlag answers
        // false.
        if (auto* bar = Bar())
            bar->SetBusy(busy);
    }

    [[nodiscard]] bool GetModeFlag() const override
    {
        const auto* bar = Bar();
        return bar && bar->IsBusy();
    }

    void SetTitle(const ZqString& title, bool, bool invalidate) override
    {
        ShowText(title_, title, kTitleWidget, invalidate);
    }
    [[nodiscard]] ZqString GetTitle() const override { return title_; }
    void SetFirstLine(const ZqString& text, bool, bool invalidate) override
    {
        ShowText(firstLine_, text, kFirstLineWidget, invalidate);
    }
    [[nodiscard]] ZqString GetFirstLine() const override { return firstLine_; }
    void SetSecondLine(const ZqString& text, bool, bool invalidate) override
    {
        ShowText(secondLine_, text, kSecondLineWidget, invalidate);
    }
    [[nodiscard]] ZqString GetSecondLine() const override { return secondLine_; }
    void SetDetailLine(const ZqString& text, bool, bool invalidate) override
    {
        ShowText(detailLine_, text, kDetailLineWidget, invalidate);
    }
    [[nodiscard]] ZqString GetDetailLine() const override { return detailLine_; }

private:
    /// Keeps the text and puts it in the panel's label for it, if the panel has one.
    void ShowText(ZqString& kept, const ZqString& text, WidgetID label, bool invalidate)
    {
        // Stored before the lookup, so that the getter returns the text even where no label takes
        // it.
        kept = text;
        const auto panel = OutermostPanel();
        const auto view = panel ? panel->FindWidget(label, kSearchAllLevels) : InterfacePtr<IControlView>();
        const InterfacePtr<ITextControlData> data(view.get());
        if (!data)
            return;
        data->SetString(text, false, false);
        if (invalidate)
            view->Invalidate(true);
    }

    /// The labels may sit in other rows than the bar: they are looked for in the whole of its dialog or panel.
    [[nodiscard]] InterfacePtr<IPanelControlData> OutermostPanel() const
    {
        InterfacePtr<IPanelControlData> outermost;
        InterfacePtr<IWidgetParent> parent(this);
        while (parent) {
            auto panel = parent->QueryParent<IPanelControlData>();
            if (!panel)
                break;
            // Each round climbs from the panel just found to the next one around it. The parent
            // must be taken before `panel` is moved from.
            parent = InterfacePtr<IWidgetParent>(panel.get());
            outermost = std::move(panel);
        }
        // Null when no panel holds the bar.
        return outermost;
    }

    [[nodiscard]] ProgressBar* Bar() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<ProgressBar>() : nullptr;
    }

    int32_t minimum_ = 0;
    int32_t maximum_ = 100;
    int32_t value_ = 0;
    ZqString title_;
    ZqString firstLine_;
    ZqString secondLine_;
    ZqString detailLine_;
};

REGISTER_IMPLEMENTATION(ProgressBarControlData, kProgressBarControlDataImpl);

} // namespace
