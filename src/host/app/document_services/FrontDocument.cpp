// Tells plug-ins which document and view the user works in.
#include "host/app/menus/DocumentMenus.h"
#include "host/app/menus/FullScreenMode.h"
#include "host/documents/FrameCommands.h"
#include "host/layout/DocumentWindow.h"
#include "host/layout/LayoutView.h"
#include "host/layout/ViewCommands.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IPageList.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>

namespace {

// Each query reads LayoutView and DocumentMenus afresh, so no answer about the front view or
// document is kept between calls. Where there is no view, document or menus, the answer is null,
// kInvalidUID or a default value rather than an error.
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
        // The menus are asked here, not the front view, so this answer and GetFrontView come from
        // two different sources.
        const DocumentMenus* menus = DocumentMenus::Current();
        return menus ? menus->Front() : nullptr;
    }
    [[nodiscard]] bool IsFrontDocumentFullScreen() const override { return full_screen::IsOn(); }
    [[nodiscard]] InterfacePtr<IZqUnknown> QueryWidgetInterface(const IZqUnknown* widget, ZqIID iid) const override
    {
        if (!widget)
            return {};
        // A panel's palette keeps what belongs to it on the wrapper that holds the panel: the nearest widget up the
        // tree that has the interface answers.
        if (InterfacePtr<IZqUnknown> own(widget, iid); own)
            return own;
        // Reached only when the widget itself lacks the interface. The pointer that QueryParentFor
        // returns goes through Adopt, and a widget without IWidgetParent ends the search with an
        // empty pointer.
        const InterfacePtr<IWidgetParent> parent(widget);
        return parent ? InterfacePtr<IZqUnknown>::Adopt(parent->QueryParentFor(iid)) : InterfacePtr<IZqUnknown>{};
    }
    void SetLayoutToolOption(bool on) override { layoutToolOption_ = on; }
    [[nodiscard]] bool GetLayoutToolOption() const override { return layoutToolOption_; }
    /// The view is laid out in units of the interface, its window in pixels.
    [[nodiscard]] ZqPoint ScreenToLayout(const IZqUnknown* viewBoss, POINT screen) const override
    {
        const LayoutView* view = LayoutView::FromBoss(viewBoss);
        const DocumentMenus* menus = DocumentMenus::Current();
        const DocumentWindows* windows = menus ? menus->Windows() : nullptr;
        if (!view || !windows)
            return {};
        // The view holds no link to its window here, so the window is found by comparing the
        // address of the view that each one shows.
        for (const auto& window : windows->Windows()) {
            if (&window->View() != view)
                continue;
            // This overwrites screen with client coordinates. The point was passed by value, so
            // the caller's own is untouched.
            ScreenToClient(window->GetSysWindow(), &screen);
            RECT client{};
            GetClientRect(window->GetSysWindow(), &client);
            const float width = view->GetBounds().width;
            // Units per pixel, from the two widths: a view 800 units wide in a client area of 1200
            // pixels gives about 0.667, so client x 300 becomes 200. The same factor serves y. A
            // width of zero on either side gives 1.0, which avoids a division by zero.
            const ZqReal units = width > 0 && client.right > 0 ? width / static_cast<ZqReal>(client.right) : 1.0;
            return view->ToPasteboard(
                lumoui::PointF{static_cast<float>(screen.x * units), static_cast<float>(screen.y * units)});
        }
        // No window shows this view. The result is the same default point as for a null view, so
        // the caller cannot tell these cases apart.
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
        // Views are matched by document, so a second window on the front document is redrawn too,
        // while views of other documents are left alone.
        for (LayoutView* view : LayoutView::Views())
            if (view->GetDocument() == front->GetDocument())
                view->Invalidate();
    }

    [[nodiscard]] UIDRef GetCurrentVisiblePage(const IZqUnknown* view) const override
    {
        const LayoutView* shown = LayoutView::FromBoss(view);
        return shown ? shown->CurrentVisiblePage() : UIDRef();
    }
    [[nodiscard]] UID GetCurrentSpread(const IZqUnknown* view) const override
    {
        const LayoutView* shown = LayoutView::FromBoss(view);
        // A spread that carries IMasterSpreadMark is a master, which GetCurrentMasterSpread
        // reports instead. The document is checked first, so the spread is queried only for a view
        // that shows one.
        if (!shown || !shown->GetDocument() || InterfacePtr<IMasterSpreadMark>(shown->GetSpread()))
            return kInvalidUID;
        return shown->GetSpread().GetUID();
    }
    [[nodiscard]] UID GetCurrentMasterSpread(const IZqUnknown* view, const IMasterSpreadList* masters) const override
    {
        const LayoutView* shown = LayoutView::FromBoss(view);
        if (!shown || !shown->GetDocument() || !masters)
            return kInvalidUID;
        // Index 0 is a valid master, so only a negative index means that the spread is not in the
        // list.
        return masters->GetMasterSpreadIndex(shown->GetSpread().GetUID()) >= 0 ? shown->GetSpread().GetUID()
                                                                               : kInvalidUID;
    }
    UIDRef AddPageAfter(const UIDRef& page) override
    {
        const UIDRef added = FrameCommands::InsertPageAfter(page);
        // The front view turns to the new page only if it shows the same database; a page added to
        // another document leaves it where it is. The test of added's database comes first because
        // two null databases would compare equal.
        if (LayoutView* view = LayoutView::Front();
            view && added.GetDataBase() && view->GetSpread().GetDataBase() == added.GetDataBase())
            view->ShowPage(added, true);
        return added;
    }
    [[nodiscard]] int32_t GetLayoutWindowCount() const override
    {
        // Views are counted, not documents: two views of one document count as two, and a view
        // without a document does not count.
        const auto views = LayoutView::Views();
        return static_cast<int32_t>(
            std::count_if(views.begin(), views.end(), [](const LayoutView* view) { return view->GetDocument(); }));
    }
    [[nodiscard]] InterfacePtr<ICommand> MakeViewCommand(const IZqUnknown* view, int32_t what,
                                                         int32_t fit) const override
    {
        return MakeViewSpreadCommand(view, what, fit != 0);
    }
    [[nodiscard]] InterfacePtr<ICommand> MakeZoomCommand(const IZqUnknown* view, ZqReal scale) const override
    {
        return MakeViewZoomCommand(view, scale);
    }
    // The argument is ignored: whichever view is passed, all of them are redrawn.
    void SyncPreviewMode(IZqUnknown*) override
    {
        // Each view keeps its own mode once it shows a document; only its drawing may be behind.
        for (LayoutView* view : LayoutView::Views())
            view->Invalidate();
    }

private:
    // Only the setter and getter above touch this; no other method here changes its answer because
    // of it.
    bool layoutToolOption_ = false;
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<HostFrontDocumentUtils>()}};

} // namespace
