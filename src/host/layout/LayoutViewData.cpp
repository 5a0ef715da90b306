// What a layout view tells of the document it shows.
#include "host/layout/LayoutView.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/selection/SelectionIds.h"

namespace {

class LayoutViewData final : public CZqUnknown<ILayoutViewData> {
public:
    using CZqUnknown::CZqUnknown;

    /// The spread it shows is where a tool's work goes.
    [[nodiscard]] UID GetCurrentObject() const override { return GetSpreadRef().GetUID(); }
    [[nodiscard]] IDataBase* GetDataBase() const override { return GetSpreadRef().GetDataBase(); }
    [[nodiscard]] UIDRef GetSpreadRef() const override
    {
        const LayoutView* view = LayoutView::FromBoss(this);
        return view && view->GetDocument() ? view->GetSpread() : UIDRef();
    }
};

const AddIn kLayoutViewDataOnLayoutView{kLayoutViewBoss, {Implementation<LayoutViewData>()}};

} // namespace
