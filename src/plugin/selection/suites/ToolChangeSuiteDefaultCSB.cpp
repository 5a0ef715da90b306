#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/CToolChangeSuite.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

/// The products in which a tool that works on the current object marks the view's current object.
bool MarksCurrentObject()
{
    const auto product = static_cast<uint16_t>(WLocaleSetting::GetLocale().featureSet & 0xFF00);
    return product == 0x0100 || product == 0xFF00;
}

/// The tool-change suite of an empty selection: tells the host's hook, marks the view's current object for a tool
/// that works on it, and puts the tool's target in the mode of a tool change.
class ToolChangeSuiteDefaultCSB final : public CToolChangeSuite {
public:
    using CToolChangeSuite::CToolChangeSuite;

    void ToolChanged(ITool* tool, const IZqUnknown* view) override
    {
        TellHook(tool);
        if (tool && tool->HasFlag(ITool::kCurrentObjectFlag) && MarksCurrentObject())
            MarkCurrentObject(view);
        HandlePointerTools(tool, view);
    }

    void HandleToolTarget(const IZqUnknown* target) override
    {
        const Utils<ISelectionAccessUtils> access;
        const auto mode =
            access ? InterfacePtr<IToolTargetMode>(access->QueryTargetInterface(target, IToolTargetMode::kIID).get())
                   : nullptr;
        if (mode && mode->GetMode() != IToolTargetMode::kToolChanged)
            mode->SetMode(IToolTargetMode::kToolChanged);
    }

private:
    static void TellHook(ITool* tool)
    {
        const Utils<IToolChangeHookUtils> hook;
        if (!hook || !hook->IsListening())
            return;
        if (tool && tool->HasFlag(ITool::kPointerFlag))
            hook->PointerToolChosen();
        else
            hook->OtherToolChosen();
    }

    static void MarkCurrentObject(const IZqUnknown* view)
    {
        const InterfacePtr<ILayoutViewData> viewData(view);
        const Utils<ISelectionAccessUtils> access;
        if (!viewData || !access)
            return;
        const auto shown = access->QueryViewObject(view);
        const InterfacePtr<IItemMarkingSuite> marking(shown.get());
        if (!marking)
            return;
        marking->MarkItems(UIDList(viewData->GetDataBase(), {viewData->GetCurrentObject()}), 0, 0);
    }
};

REGISTER_IMPLEMENTATION(ToolChangeSuiteDefaultCSB, kToolChangeSuiteDefaultCSBImpl);

const AddIn kOnDefaultSelection{kDefaultCSBBoss, {kToolChangeSuiteDefaultCSBImpl}};

} // namespace
