// The source of a drag of frames: it puts the selected frames into the drag as a scrap, and takes them out of their
// document when they have moved to another.
#include "host/dragdrop/FrameDragSource.h"

#include "host/selection/FrameScrap.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"

namespace {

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
        const auto controller = FromSession<IDragDropController>();
        const bool copy =
            (controller && controller->IsCopyModifierAtStart()) || (dropEffect & DragDrop::kMoveAction) == 0;
        spec = CursorSpec{};
        spec.cursorID = dropEffect == 0 ? kDragNoDropCursor : copy ? kDragCopyCursor : kDragMoveCursor;
    }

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

    ErrorCode CompleteMoveAtSource(IDragDropController*) override
    {
        return SelectionCommands::RemoveItems(Origin().GetItems(), ZqString::Literal("Move"));
    }

private:
    [[nodiscard]] IFrameDragOrigin& Origin() const { return *InterfacePtr<IFrameDragOrigin>(this); }
};

const BossClass kFrameDragSource{kFrameDragSourceBoss,
                                 {Implementation<FrameDragSource>(), Implementation<FrameDragOrigin>()}};

} // namespace
