#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

/// The reference point of an abstract selection. Its place belongs to one kind of selection: a question that any
/// may answer goes to each, the rest only to the one concrete selection that carries the suite. A selection of
/// several kinds has no reference point of its own, and gets the fallbacks.
class ReferencePointSuiteASB final : public CZqUnknown<IReferencePointSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanShowReferencePoint(const IZqUnknown* view) const override
    {
        return ForEachCSBUntilTrue(
            [&view](IZqUnknown* csb) { return SuiteOf<IReferencePointSuite>(csb)->CanShowReferencePoint(view); }, this,
            IReferencePointSuite::kIID);
    }

    int32_t GetReferencePoint(const IZqUnknown* view) override
    {
        return Single(0, [&](IReferencePointSuite& s) { return s.GetReferencePoint(view); });
    }
    int32_t GetPositionCount(const IZqUnknown* view) override
    {
        return Single(10, [&](IReferencePointSuite& s) { return s.GetPositionCount(view); });
    }
    int32_t IsLine(const IZqUnknown* view) override
    {
        return Single(5, [&](IReferencePointSuite& s) { return s.IsLine(view); });
    }
    ZqLine GetReferenceLine(const IZqUnknown* view) override
    {
        ASSERT_MSG(IsLine(view) == kLine,
                   "Meaningless return value from ReferencePointSuiteASB::GetReferenceLine (selection not a line)");
        return Single(ZqLine(1.0, 0.0), [&](IReferencePointSuite& s) { return s.GetReferenceLine(view); });
    }
    bool CanMoveReferencePoint(const IZqUnknown* view) const override
    {
        return ForEachCSBUntilTrue(
            [&view](IZqUnknown* csb) { return SuiteOf<IReferencePointSuite>(csb)->CanMoveReferencePoint(view); }, this,
            IReferencePointSuite::kIID);
    }
    ZqPoint GetReferencePosition(const IZqUnknown* view, int32_t position) override
    {
        return Single(ZqPoint{0, 0}, [&](IReferencePointSuite& s) { return s.GetReferencePosition(view, position); });
    }
    int32_t MoveReferencePointTo(const IZqUnknown* view, int32_t position, const ZqPoint* to, ZqPoint* moved) override
    {
        return Single(0, [&](IReferencePointSuite& s) { return s.MoveReferencePointTo(view, position, to, moved); });
    }
    int32_t SetReferencePoint(const IZqUnknown* view, int32_t position) override
    {
        return Single(0, [&](IReferencePointSuite& s) { return s.SetReferencePoint(view, position); });
    }

private:
    /// The one implementation's answer, or the fallback.
    template <class Result, class Call>
    Result Single(Result fallback, const Call& call)
    {
        const InterfacePtr<ISuiteImplementationLister> integrator(this);
        if (!integrator)
            return fallback;
        const SuiteImplementationList list = integrator->QuerySuiteImplementations(IReferencePointSuite::kIID);
        ASSERT_MSG(list.size() <= 1, "ReferencePointSuiteASB: a selection of several kinds has no reference point");
        if (list.size() != 1 || !list.front())
            return fallback;
        return call(*SuiteOf<IReferencePointSuite>(list.front().get()));
    }
};

REGISTER_IMPLEMENTATION(ReferencePointSuiteASB, kReferencePointSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kReferencePointSuiteASBImpl}};

} // namespace
