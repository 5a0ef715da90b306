// The source of a drag of frames: it puts the selected frames into the drag as a scrap, and takes them out of their
// document when they have moved to another.
#include "host/dragdrop/FrameDragSource.h"

#include "host/selection/FrameScrap.h"
#include "host/selection/SelectionCommands.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/object_model/CZqUnknown.h"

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
    /// The controller's cursors: move, copy or no drop.
    void GetDragCursor(CursorSpec&, int32_t, bool) override { }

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
