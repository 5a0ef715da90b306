/*
 * Answers the session's questions about the active context from the layout view in front. The view
 * is looked up afresh on each call, so no answer outlives a change of front window; the one thing
 * kept between calls is the open context menu. Rectangles and the menu's position are in the
 * coordinates of the window's root node, not of the view.
 */
#include "host/layout/LayoutView.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/PopupMenuNode.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/ui/UI_RootNode.h"

namespace {

/// The layout view in front is the active context.
class LayoutActiveContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    // Null also while the front view has no document, so a caller that gets a view can count on a
    // document behind it at that moment.
    [[nodiscard]] IZqUnknown* GetContextView() const override
    {
        const LayoutView* view = LayoutView::Front();
        return view && view->GetDocument() ? view->GetBoss() : nullptr;
    }

    [[nodiscard]] IDocument* GetContextDocument() const override
    {
        const LayoutView* view = LayoutView::Front();
        return view ? view->GetDocument() : nullptr;
    }

    [[nodiscard]] InterfacePtr<ISelectionManager> GetContextSelection() const override
    {
        return LayoutView::FrontSelectionManager();
    }

    [[nodiscard]] ZqRect GetContextViewBounds() const override
    {
        const LayoutView* view = LayoutView::Front();
        if (!view)
            return kEmptyRect;
        const lumoui::RectF bounds = view->GetBoundsInRoot();
        return {bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height};
    }

    [[nodiscard]] ZqRect PasteboardToWindow(const ZqRect& rect) const override
    {
        const LayoutView* view = LayoutView::Front();
        if (!view)
            return kEmptyRect;
        // Two steps: the viewport's matrix takes the rectangle to the view's pixels, then the
        // view's own origin in the root shifts it. With that origin at (50, 80), a left edge at 10
        // in the view comes out at 60.
        ZqRect inView = view->Viewport().PasteboardToView().Transform(rect);
        const lumoui::PointF origin = view->ConvertToRoot({0, 0});
        inView.MoveRel({origin.x, origin.y});
        return inView;
    }

    [[nodiscard]] lumoui::ui::UI_RootNode* GetContextRoot() const override
    {
        const LayoutView* view = LayoutView::Front();
        return view ? view->GetRootNode() : nullptr;
    }

    void PopUpContextMenu(const ZqString& name, ZqPoint at) override
    {
        LayoutView* view = LayoutView::Front();
        ApplicationMenus* application = ApplicationMenus::Current();
        lumoui::ui::UI_RootNode* root = view ? view->GetRootNode() : nullptr;
        const std::string path = name.GetUTF8String();
        // Without a view in a window, or a menu of that name, the call does nothing and a menu
        // already open stays.
        if (!root || !application || !application->menus.HasMenu(path))
            return;
        // The earlier menu is closed before its reference is replaced, so that two are not open
        // together.
        if (open_)
            open_->Close();
        open_ = PopupMenuNode::OpenAtPointer(*root, application->menus, path, {float(at.x), float(at.y)},
                                             [this](PopupMenuNode::Exit) { open_.reset(); });
    }

private:
    // Holds the menu while it is open; its exit callback lets go of it.
    lumoui::IntrusivePtr<PopupMenuNode> open_;
};

constexpr ImplementationOf<IActiveContext> kLayoutActiveContextImpl{"LayoutActiveContext"};

} // namespace

REGISTER_IMPLEMENTATION(LayoutActiveContext, kLayoutActiveContextImpl);
const AddIn kLayoutActiveContextOnSession{kSessionBoss, {kLayoutActiveContextImpl}};
