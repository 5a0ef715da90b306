// How the plug-in reaches the selection of the view in front.
#include "host/layout/LayoutView.h"
#include "host/selection/ILayoutSelection.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/selection/SelectionIds.h"

namespace {

// Answers questions about views and selections with whatever the object at hand offers. A null
// argument or a missing interface gives an empty pointer, so callers test the result instead of
// checking beforehand.
class SelectionAccessUtils final : public CZqUnknown<ISelectionAccessUtils> {
public:
    using CZqUnknown::CZqUnknown;

    /// A layout view shows its spread.
    InterfacePtr<IZqUnknown> QueryViewObject(const IZqUnknown* view) override
    {
        // The data interface sits on the view's boss. Its spread reference is empty while the view
        // has no document, and then there is no object to return.
        const InterfacePtr<ILayoutViewData> data(view);
        const UIDRef spread = data ? data->GetSpreadRef() : UIDRef();
        return spread ? InterfacePtr<IZqUnknown>(spread) : InterfacePtr<IZqUnknown>{};
    }

    InterfacePtr<IZqUnknown> QueryTargetInterface(const IZqUnknown* target, ZqIID iid) override
    {
        return target ? InterfacePtr<IZqUnknown>(target, iid) : InterfacePtr<IZqUnknown>{};
    }

    // The active selection is the front layout view's, looked up anew on each call, so the answer
    // changes as another view comes to the front.
    InterfacePtr<ISelectionManager> QueryActiveSelection() override { return LayoutView::FrontSelectionManager(); }

    InterfacePtr<IZqUnknown> QuerySelectionSuite(const ISelectionManager* selection, ZqIID iid) override
    {
        // Adopt takes over the reference that QuerySuite hands out; taking a further one here
        // would keep the suite alive too long.
        return selection ? InterfacePtr<IZqUnknown>::Adopt(selection->QuerySuite(iid, false))
                         : InterfacePtr<IZqUnknown>{};
    }

    InterfacePtr<IZqUnknown> QueryImportProvider(ClassID providerClass, const IZqUnknown* /*context*/) override
    {
        const auto provider = CreateBoss(providerClass);
        // The result is made while provider still holds the new boss, so the boss does not go away
        // in between.
        return provider ? InterfacePtr<IZqUnknown>(provider.get()) : InterfacePtr<IZqUnknown>{};
    }

    /// The page items of a view's selection are its layout selection's.
    InterfacePtr<IZqUnknown> QuerySelectionTarget(const ISelectionManager* selection) override
    {
        if (!selection)
            return {};
        // A selection without the layout part, such as one that holds no page items, has no
        // target.
        const auto csb = selection->QueryCSB(kLayoutCSBBoss);
        return csb ? InterfacePtr<IZqUnknown>(csb.get()) : InterfacePtr<IZqUnknown>{};
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<SelectionAccessUtils>()}};

} // namespace
