// Tells plug-ins which document and view the user works in.
#include "host/app/menus/DocumentMenus.h"
#include "host/layout/DocumentWindow.h"
#include "host/layout/LayoutView.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "platform/windows/window/Windows.h"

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
    /// The view is laid out in units of the interface, its window in pixels.
    [[nodiscard]] ZqPoint ScreenToLayout(const IZqUnknown* viewBoss, POINT screen) const override
    {
        const LayoutView* view = LayoutView::FromBoss(viewBoss);
        const DocumentMenus* menus = DocumentMenus::Current();
        const DocumentWindows* windows = menus ? menus->Windows() : nullptr;
        if (!view || !windows)
            return {};
        for (const auto& window : windows->Windows()) {
            if (&window->View() != view)
                continue;
            ScreenToClient(window->GetSysWindow(), &screen);
            RECT client{};
            GetClientRect(window->GetSysWindow(), &client);
            const float width = view->GetBounds().width;
            const ZqReal units = width > 0 && client.right > 0 ? width / static_cast<ZqReal>(client.right) : 1.0;
            return view->ToPasteboard(
                lumoui::PointF{static_cast<float>(screen.x * units), static_cast<float>(screen.y * units)});
        }
        return {};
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
