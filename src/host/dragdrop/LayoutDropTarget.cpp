// A layout view as a drop target of frames: a drop moves them within their document, or adds a copy of them to the
// view's document where they are dropped. Data that is not a whole scrap of frames is refused, and nothing changes.
#include "host/documents/DocumentList.h"
#include "host/documents/FrameCommands.h"
#include "host/dragdrop/FrameDrag.h"
#include "host/dragdrop/FrameDragSource.h"
#include "host/layout/DocumentWindow.h"
#include "host/layout/LayoutView.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/dataexchange/CDragDropTarget.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/dataexchange/IDropTargetFinder.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/window/Regions.h"
#include "platform/windows/window/Windows.h"

#include <cmath>
#include <map>

namespace {

/// On the target's boss: the view that it is the target of.
class ILayoutDropView : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ILayoutDropView");

    virtual void SetView(LayoutView* view, HWND window) = 0;
    [[nodiscard]] virtual LayoutView* GetView() const = 0;
    [[nodiscard]] virtual HWND GetWindow() const = 0;
};

// The target's state, set by the finder at each query. It sits on the target's boss because the
// target itself is created without arguments.
class LayoutDropView final : public CZqUnknown<ILayoutDropView> {
public:
    using CZqUnknown::CZqUnknown;

    void SetView(LayoutView* view, HWND window) override
    {
        view_ = view;
        window_ = window;
    }
    [[nodiscard]] LayoutView* GetView() const override { return view_; }
    [[nodiscard]] HWND GetWindow() const override { return window_; }

private:
    LayoutView* view_ = nullptr;
    HWND window_ = nullptr;
};

/// The point of the pasteboard under a point of the screen.
ZqPoint PasteboardPoint(const LayoutView& view, HWND window, POINT screen)
{
    // The point is a copy, so the conversion in place does not reach the caller.
    ScreenToClient(window, &screen);
    RECT client{};
    GetClientRect(window, &client);
    // The view is laid out in units of the interface, the window in pixels.
    const float width = view.GetBounds().width;
    // A view 800 units wide in a client area of 1200 pixels gives 2/3, so pixel 300 becomes unit
    // 200. The factor from the width serves both axes. Without a width on either side it falls
    // back to 1, which also avoids dividing by zero.
    const ZqReal units = width > 0 && client.right > 0 ? width / static_cast<ZqReal>(client.right) : 1.0;
    return view.Viewport().ViewToPasteboard().Transform(ZqPoint{screen.x * units, screen.y * units});
}

// Null for no source, and for a source whose boss carries no frame origin.
const IFrameDragOrigin* OriginOf(IDragDropSource* source)
{
    return source ? InterfacePtr<IFrameDragOrigin>(source).get() : nullptr;
}

// The items must not be empty, since the first one starts the search. Left and top are taken
// separately: items at 10, 40 and 30, 20 give 10, 20, which is the corner of neither.
ZqPoint TopLeftOf(const std::vector<ScrapItem>& items)
{
    ZqPoint corner{items.front().bounds.left, items.front().bounds.top};
    for (const auto& item : items)
        corner = {std::min(corner.x, item.bounds.left), std::min(corner.y, item.bounds.top)};
    return corner;
}

// Answers for one view, which it reads from its boss at each call. Moves within a document act on
// the frames themselves; other drops are rebuilt from the scrap's bytes.
class LayoutDropTarget final : public CDragDropTarget {
public:
    using CDragDropTarget::CDragDropTarget;

    /// The whole of the view, on the screen.
    [[nodiscard]] HRGN DoMakeDropHiliteRegion() override
    {
        const LayoutView* view = View();
        const lumoui::ui::UI_RootNode* root = view ? view->GetRootNode() : nullptr;
        const HWND window = InterfacePtr<ILayoutDropView>(this)->GetWindow();
        if (!root || !window)
            return nullptr;
        // The bounds are in the root's units, while regions are in pixels: each corner is scaled
        // and rounded, then shifted from the client area to the screen. A scale that is not
        // positive counts as 1.
        const float scale = root->GetScale() > 0 ? root->GetScale() : 1.f;
        const lumoui::RectF bounds = view->GetBoundsInRoot();
        POINT topLeft{static_cast<LONG>(std::lround(bounds.x * scale)),
                      static_cast<LONG>(std::lround(bounds.y * scale))};
        POINT bottomRight{static_cast<LONG>(std::lround(bounds.Right() * scale)),
                          static_cast<LONG>(std::lround(bounds.Bottom() * scale))};
        ClientToScreen(window, &topLeft);
        ClientToScreen(window, &bottomRight);
        return CreateRectRgn(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }

    [[nodiscard]] bool AffectsSameDataAsDragSource(IDragDropSource* source) override
    {
        // Documents are compared, not views, so a drag between two views of one document counts as
        // the same data. A missing origin or view on either side gives false.
        const auto* origin = OriginOf(source);
        return origin && origin->GetView() && View() && origin->GetView()->GetDocument() == View()->GetDocument();
    }

protected:
    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator& items, IDragDropSource*,
                                              IDragDropController*) override
    {
        // Only the flavor is tested here. The bytes are parsed at the drop, in InsertDropped,
        // which can still refuse them.
        if (!View() || !View()->GetDocument() || !items.AllItemsHaveFlavor(kPageItemFlavor))
            return DragDrop::kWontAcceptTargetResponse;
        return {{1, kPageItemFlavor, 0, 2}, DragDrop::kCopyAction | DragDrop::kMoveAction};
    }

    ErrorCode ProcessDragDropCommand(IDragDropController* controller, DropCommand command) override
    {
        LayoutView* view = View();
        IDataBase* dataBase = view && view->GetDocument() ? DocumentList::DataBaseOf(*view->GetDocument()) : nullptr;
        if (!controller || !dataBase)
            return kFailure;
        // The mouse location is in screen coordinates, while the grab and the frames' boxes are on
        // the pasteboard, so it is converted before the two are compared.
        const ZqPoint at =
            PasteboardPoint(*view, InterfacePtr<ILayoutDropView>(this)->GetWindow(), controller->GetMouseLocation());
        // Only this program's own drags have an origin; its frames keep the point where they were grabbed under the
        // pointer.
        if (command == kMoveWithinSameData && currentOrigin)
            return FrameCommands::MoveItems(currentOrigin->GetItems(), at - currentOrigin->GetGrab());
        // Reached by a copy within the same document, by a drop from another document and by a
        // drag without an origin. The move above needs no scrap: frames grabbed at 50, 50 and
        // dropped at 80, 40 shift by 30, -10.
        return InsertDropped(*controller, *dataBase, at);
    }

private:
    [[nodiscard]] LayoutView* View() const { return InterfacePtr<ILayoutDropView>(this)->GetView(); }

    // Checks the scrap as a whole before the document is touched: no item, no bytes of the flavor,
    // unreadable bytes and an empty scrap each end in kFailure first.
    ErrorCode InsertDropped(IDragDropController& controller, IDataBase& dataBase, ZqPoint at)
    {
        const IZqDataObject* item = controller.GetDropItem(1);
        const auto bytes = item ? item->GetExternalData(kPageItemFlavor) : std::nullopt;
        const auto items = bytes ? FrameScrap::Read(*bytes) : std::nullopt;
        if (!items || items->empty())
            return kFailure;
        // With an origin, the grabbed point lands under the pointer. Without one, the top left
        // corner of all the items does, as no grab point is known.
        const ZqPoint grab = currentOrigin ? currentOrigin->GetGrab() : TopLeftOf(*items);
        // Belongs to the target's database, and Repeat fills it with the new frames. The dragged
        // frames' own list refers to the source's database and could not be selected here.
        UIDList placed(&dataBase);
        if (const ErrorCode result = SelectionCommands::Repeat(dataBase, {{at - grab, *items}}, placed);
            result != kSuccess)
            return result;
        // The selection is replaced only after the insertion succeeded, so a failed drop leaves it
        // as it was. A view without a selection still gets its frames.
        if (const InterfacePtr<ILayoutSelection> selection{View()->GetBoss()})
            selection->Select(placed, ILayoutSelection::Mode::kReplace);
        return kSuccess;
    }

public:
    /// The origin of the drag that runs from this program, for as long as it runs.
    static inline IFrameDragOrigin* currentOrigin = nullptr;
};

constexpr auto kLayoutDropTargetBoss = IdFromName<ClassID>("LayoutDropTargetBoss");
// The target reads its view from the second class without testing for it, so the two must stay
// together on this boss.
const BossClass kLayoutDropTarget{
    kLayoutDropTargetBoss, {Implementation<LayoutDropTarget>(IDragDropTarget::kIID), Implementation<LayoutDropView>()}};

/// Finds the layout view under the mouse through the document window there; one target for each view.
class LayoutDropTargetFinder final : public CZqUnknown<IDropTargetFinder> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<IDragDropTarget> QueryTargetAt(POINT screen, ZqPoint& local) override
    {
        DocumentWindow* window = DocumentWindow::FromSysWindow(WindowFromPoint(screen));
        if (!window || !window->GetDocument())
            return nullptr;
        LayoutView* view = &window->View();
        // The lookup adds an empty entry for a view seen for the first time. If creating the
        // target fails, the entry stays empty and the next query tries again.
        auto& target = targets_[view];
        if (!target)
            target = CreateObject<IDragDropTarget>(kLayoutDropTargetBoss);
        if (!target)
            return nullptr;
        // Set at each query and not only on creation, so a target found again under a view's
        // address holds the current view and window.
        InterfacePtr<ILayoutDropView>(target)->SetView(view, window->GetSysWindow());
        local = PasteboardPoint(*view, window->GetSysWindow(), screen);
        return target;
    }

private:
    std::map<const LayoutView*, InterfacePtr<IDragDropTarget>> targets_;
};

const AddIn kFinderOnSession{kSessionBoss, {Implementation<LayoutDropTargetFinder>()}};

} // namespace

ErrorCode StartFrameDrag(LayoutView& from, const UIDList& items, ZqPoint grab)
{
    const auto controller = FromSession<IDragDropController>();
    const auto source = CreateObject<IDragDropSource>(kFrameDragSourceBoss);
    const InterfacePtr<IFrameDragOrigin> origin(source);
    if (!controller || !origin)
        return kFailure;
    // Must come before StartDrag: the source refuses to start while its list of items is empty,
    // and the list is empty until this call.
    origin->Set(&from, items, grab);
    // Set just for the length of StartDrag, which returns when the drag is over. The drop runs
    // inside that call and reads the grab point from here; cleared afterwards, a later drag from
    // elsewhere is not taken for this one.
    LayoutDropTarget::currentOrigin = origin.get();
    const bool dropped = controller->StartDrag(source.get(), nullptr, 0);
    LayoutDropTarget::currentOrigin = nullptr;
    return dropped ? kSuccess : kCancel;
}
