// A layout view's scale, as the plug-in reads and sets it.
#include "host/layout/LayoutView.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/widgets/graphics/IViewScale.h"

namespace {

class ViewScale final : public CZqUnknown<IViewScale> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqReal GetScale() const override
    {
        const LayoutView* view = LayoutView::FromBoss(this);
        return view ? view->Viewport().GetZoom() : 1;
    }

    void SetScale(ZqReal scale) override
    {
        if (LayoutView* view = LayoutView::FromBoss(this); view && scale > 0)
            view->SetZoom(scale);
    }
};

// The subject tells those who show the scale that it has changed.
const AddIn kViewScaleOnLayoutView{kLayoutViewBoss, {Implementation<ViewScale>(), kSubjectImpl}};

} // namespace
