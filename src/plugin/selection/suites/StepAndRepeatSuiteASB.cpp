#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

IStepAndRepeatSuite* Repeat(IZqUnknown* csb)
{
    return SuiteOf<IStepAndRepeatSuite>(csb);
}

/// Step and repeat over the whole selection: possible when one concrete selection can, and done by each.
class StepAndRepeatSuiteASB final : public CZqUnknown<IStepAndRepeatSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanStepAndRepeat() override
    {
        return ForEachCSBUntilTrue([](IZqUnknown* csb) { return Repeat(csb)->CanStepAndRepeat(); }, this,
                                   IStepAndRepeatSuite::kIID);
    }

    bool CanRepeatLastStep() override
    {
        return ForEachCSBUntilTrue([](IZqUnknown* csb) { return Repeat(csb)->CanRepeatLastStep(); }, this,
                                   IStepAndRepeatSuite::kIID);
    }

    bool CanKeepGroups() override
    {
        return ForEachCSBUntilTrue([](IZqUnknown* csb) { return Repeat(csb)->CanKeepGroups(); }, this,
                                   IStepAndRepeatSuite::kIID);
    }

    bool CanStepAndRepeatGrid(const IZqUnknown* view, int32_t rows, int32_t columns) override
    {
        return ForEachCSBUntilTrue(
            [&](IZqUnknown* csb) { return Repeat(csb)->CanStepAndRepeatGrid(view, rows, columns); }, this,
            IStepAndRepeatSuite::kIID);
    }

    ErrorCode StepAndRepeat(const IZqUnknown* view, int32_t rows, int32_t columns, const ZqPoint* offset) override
    {
        return ProcessOnEachCSB(
            [&](IZqUnknown* csb) { return Repeat(csb)->StepAndRepeat(view, rows, columns, offset); }, this,
            IStepAndRepeatSuite::kIID);
    }

    ErrorCode RepeatLastStep(const IZqUnknown* view) override
    {
        return ProcessOnEachCSB([&view](IZqUnknown* csb) { return Repeat(csb)->RepeatLastStep(view); }, this,
                                IStepAndRepeatSuite::kIID);
    }
};

REGISTER_IMPLEMENTATION(StepAndRepeatSuiteASB, kStepAndRepeatSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kStepAndRepeatSuiteASBImpl}};

} // namespace
