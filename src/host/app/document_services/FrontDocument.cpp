// Tells plug-ins which document and view the user works in.
#include "host/app/menus/DocumentMenus.h"
#include "host/layout/LayoutView.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"

namespace {

class HostFrontDocumentUtils final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const IZqUnknown* GetFrontView() const override
    {
        const LayoutView* view = LayoutView::Front();
        return view ? view->GetBoss() : nullptr;
    }
    [[nodiscard]] const IZqUnknown* GetFrontDocument() const override
    {
        const DocumentMenus* menus = DocumentMenus::Current();
        return menus ? menus->Front() : nullptr;
    }
    void RedrawFrontView() override
    {
        if (LayoutView* view = LayoutView::Front())
            view->Invalidate();
    }
    void RedrawFrontDocumentViews() override
    {
        const LayoutView* front = LayoutView::Front();
        if (!front)
            return;
        for (LayoutView* view : LayoutView::Views())
            if (view->GetDocument() == front->GetDocument())
                view->Invalidate();
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<HostFrontDocumentUtils>()}};

} // namespace
