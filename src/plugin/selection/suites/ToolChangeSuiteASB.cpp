#include "hostlib/base/Reversed.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IToolChangeSuite.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

/// Tells every concrete selection, from the last to the first, that the tool changed.
class ToolChangeSuiteASB final : public CZqUnknown<IToolChangeSuite> {
public:
    using CZqUnknown::CZqUnknown;

    void ToolChanged(ITool* tool, const IZqUnknown* view) override
    {
        for (const auto& entry : Reversed(SuiteImplementationsOf(this, kIID)))
            SuiteOf<IToolChangeSuite>(entry.get())->ToolChanged(tool, view);
    }

    void ToolChangedForSelection(ITool* tool, ISelectionManager* manager) override
    {
        for (const auto& entry : Reversed(SuiteImplementationsOf(this, kIID)))
            SuiteOf<IToolChangeSuite>(entry.get())->ToolChangedForSelection(tool, manager);
    }
};

REGISTER_IMPLEMENTATION(ToolChangeSuiteASB, kToolChangeSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kToolChangeSuiteASBImpl}};

} // namespace
