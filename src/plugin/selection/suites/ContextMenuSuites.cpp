#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

/// The concrete selections' context-menu suites, in the integrator's order.
SuiteImplementationList ContextMenuSuitesOf(const IZqUnknown* asb)
{
    const InterfacePtr<ISuiteImplementationLister> integrator(asb);
    return integrator ? integrator->QuerySuiteImplementations(IContextMenuSuite::kIID) : SuiteImplementationList();
}

/// The context menu of an abstract selection: the first concrete selection that offers one, in the integrator's
/// order, decides. Unlike the other suites it walks from the first entry, so that the selection listed first wins.
class ContextMenuSuiteASB final : public CZqUnknown<IContextMenuSuite> {
public:
    using CZqUnknown::CZqUnknown;

    int16_t HasContextMenu() override
    {
        for (const auto& entry : ContextMenuSuitesOf(this)) {
            if (SuiteOf<IContextMenuSuite>(entry.get())->HasContextMenu() == 1)
                return 1;
        }
        return 0;
    }

    ZqString GetContextMenuName() override
    {
        ZqString name;
        for (const auto& entry : ContextMenuSuitesOf(this)) {
            name = SuiteOf<IContextMenuSuite>(entry.get())->GetContextMenuName();
            if (!name.IsNull())
                break;
        }
        return name;
    }
};

/// The context menu of an empty selection.
class ContextMenuSuiteDefaultCSB final : public CZqUnknown<IContextMenuSuite> {
public:
    using CZqUnknown::CZqUnknown;

    int16_t HasContextMenu() override { return 1; }
    ZqString GetContextMenuName() override { return ZqString::Literal(kDefaultContextMenu); }
};

REGISTER_IMPLEMENTATION(ContextMenuSuiteASB, kContextMenuSuiteASBImpl);
REGISTER_IMPLEMENTATION(ContextMenuSuiteDefaultCSB, kContextMenuSuiteDefaultCSBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kContextMenuSuiteASBImpl}};
const AddIn kOnDefaultSelection{kDefaultCSBBoss, {kContextMenuSuiteDefaultCSBImpl}};

} // namespace
