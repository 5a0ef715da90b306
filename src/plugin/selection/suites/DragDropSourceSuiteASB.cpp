#include "hostlib/base/Reversed.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

/// The drag source of an abstract selection: it can be dragged when one concrete selection can, and each adds its
/// part to the drag until one fails. Adding to a drag is no edit, so it opens no command sequence.
class DragDropSourceSuiteASB final : public CZqUnknown<IDragDropSourceSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanDragSelection() const override
    {
        return ForEachCSBUntilTrue(
            [](IZqUnknown* csb) { return SuiteOf<IDragDropSourceSuite>(csb)->CanDragSelection(); }, this,
            IDragDropSourceSuite::kIID);
    }

    ErrorCode AddSelectionToDrag(IDataExchangeHandler* handler, ZqRect& bounds) override
    {
        const InterfacePtr<ISuiteImplementationLister> integrator(this);
        if (!integrator)
            return kSuccess;
        // The whole 32-bit code counts: the integer form of the question walk would cut it to 16 bits.
        for (const auto& entry : Reversed(integrator->QuerySuiteImplementations(IDragDropSourceSuite::kIID))) {
            if (const ErrorCode result =
                    SuiteOf<IDragDropSourceSuite>(entry.get())->AddSelectionToDrag(handler, bounds))
                return result;
        }
        return kSuccess;
    }
};

REGISTER_IMPLEMENTATION(DragDropSourceSuiteASB, kDragDropSourceSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kDragDropSourceSuiteASBImpl}};

} // namespace
