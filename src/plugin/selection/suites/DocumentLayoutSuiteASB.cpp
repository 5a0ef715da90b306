#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IDocumentLayoutSuite.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"

namespace {

/// The layout-control suite of an abstract selection: every concrete selection that holds a selection gets the data.
class DocumentLayoutSuiteASB final : public CZqUnknown<IDocumentLayoutSuite> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode ProcessLayoutControlData(ILayoutControlData* data) override
    {
        return ProcessOnEachCSB(
            [&data](IZqUnknown* csb) { return SuiteOf<IDocumentLayoutSuite>(csb)->ProcessLayoutControlData(data); },
            this, IDocumentLayoutSuite::kIID);
    }
};

constexpr ImplementationOf<IDocumentLayoutSuite> kDocumentLayoutSuiteASBImpl{67467};
REGISTER_IMPLEMENTATION(DocumentLayoutSuiteASB, kDocumentLayoutSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kDocumentLayoutSuiteASBImpl}};

} // namespace
