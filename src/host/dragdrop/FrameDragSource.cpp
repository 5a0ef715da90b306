// The source of a drag of frames: it puts the selected frames into the drag as a scrap, and takes them out of their
// document when they have moved to another.
#include "host/dragdrop/FrameDragSource.h"

#include "host/layout/LayoutView.h"
#include "host/selection/FrameScrap.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/window/Regions.h"

#include <cmath>

namespace {

// Keeps the view, frames and grab point on the same boss as the source, so that the target can
// reach them from the source it is handed.
class FrameDragOrigin final : public CZqUnknown<IFrameDragOrigin> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(LayoutView* view, UIDList items, ZqPoint grab) override
    {
        view_ = view;
        items_ = std::move(items);
        grab_ = grab;
    }
    [[nodiscard]] LayoutView* GetView() const override { return view_; }
    [[nodiscard]] const UIDList& GetItems() const override { return items_; }
    [[nodiscard]] ZqPoint GetGrab() const override { return grab_; }

private:
    // Not owned. Null until Set, and CreateDragImage then gives no image.
    LayoutView* view_ = nullptr;
    UIDList items_;
    ZqPoint grab_;
};

class FrameDragSource final : public CZqUnknown<IDragDropSource> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanStartDrag(IEvent*) override { return !Origin().GetItems().IsEmpty(); }
    /// What the drop will do: the pointer's targets take both a copy and a move, and Ctrl at the start chooses.
    void GetDragCursor(CursorSpec& spec, int32_t dropEffect, bool) override
    {
        // A target whose effect lacks the move action makes the drag a copy even without Ctrl. An
        // effect of 0 shows the no-drop cursor before that choice counts.
        const auto controller = FromSession<IDragDropController>();
        const bool copy =
            (controller && controller->IsCopyModifierAtStart()) || (dropEffect & DragDrop::kMoveAction) == 0;
        spec = CursorSpec{};
        spec.cursorID = dropEffect == 0 ? kDragNoDropCursor : copy ? kDragCopyCursor : kDragMoveCursor;
    }

    /// The frames' boxes as their view shows them, placed round the pointer as they were round the grab.
    HGDIOBJ CreateDragImage() override
    {
        const LayoutView* view = Origin().GetView();
        const lumoui::ui::UI_RootNode* root = view ? view->GetRootNode() : nullptr;
        if (!root)
            return nullptr;
        const double scale = root->GetScale() > 0 ? root->GetScale() : 1.0;
        const ZqMatrix toView = view->Viewport().PasteboardToView();
        const ZqPoint grab = toView.Transform(Origin().GetGrab());
        // Pixels relative to the grab, which puts the pointer at 0, 0: with a scale of 1.5, a left
        // edge at 80 and a grab at 100 give -30. Parts left of or above the pointer are therefore
        // negative.
        const auto pixels = [&](ZqReal at, ZqReal from) { return static_cast<int>(std::lround((at - from) * scale)); };
        HRGN image = CreateRectRgn(0, 0, 0, 0);
        const UIDList& items = Origin().GetItems();
        for (int32_t i = 0; i < items.Length(); ++i) {
            const InterfacePtr<IPageItemGeometry> geometry(items.GetRef(i));
            if (!geometry)
                continue;
            const ZqRect box = toView.Transform(geometry->GetBoundingBox());
            HRGN frame = CreateRectRgn(pixels(box.left, grab.x), pixels(box.top, grab.y), pixels(box.right, grab.x),
                                       pixels(box.bottom, grab.y));
            CombineRgn(image, image, frame, RGN_OR);
            DeleteObject(frame);
        }
        RECT bounds{};
        // No frame with a geometry, or only boxes without area, leaves the region empty; it is
        // deleted here. Otherwise the caller receives the region and this method no longer deletes
        // it.
        if (GetRgnBox(image, &bounds) == NULLREGION) {
            DeleteObject(image);
            return nullptr;
        }
        return image;
    }

    // The frames are written out as bytes when the content is asked for, so a drop that inserts
    // reads those bytes and not the source document. Nothing is added when the scrap comes out
    // empty. The item is number 1, the number under which the drop target asks for it.
    bool AddDragContent(IDragDropController* controller) override
    {
        const auto items = FrameScrap::Take(Origin().GetItems());
        if (items.empty())
            return false;
        const auto item = controller->AddDragItem(1);
        if (!item)
            return false;
        item->SetExternalData(kPageItemFlavor, FrameScrap::Write(items));
        return true;
    }

    // The second half of a move between documents: the target has inserted its copy from the
    // scrap, and here the originals go. A move within one document does not need it, as the target
    // shifts the frames themselves.
    ErrorCode CompleteMoveAtSource(IDragDropController*) override
    {
        return SelectionCommands::RemoveItems(Origin().GetItems(), ZqString::Literal("Move"));
    }

private:
    // Relies on the registration below, which puts both classes on one boss. The result is not
    // tested, so a boss with the source but without the origin would break the methods that read
    // it.
    [[nodiscard]] IFrameDragOrigin& Origin() const { return *InterfacePtr<IFrameDragOrigin>(this); }
};

const BossClass kFrameDragSource{kFrameDragSourceBoss,
                                 {Implementation<FrameDragSource>(), Implementation<FrameDragOrigin>()}};

} // namespace
