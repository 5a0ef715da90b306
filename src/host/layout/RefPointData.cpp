// A layout view's reference point, and the command that sets it.
#include "host/layout/LayoutView.h"
#include "hostlib/commands/Command.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/reference_point/IRefPointUIUtils.h"
#include "hostlib/selection/SelectionIds.h"

namespace {

/// Kept by the view's boss; the view draws its marker again after every change, where it was and where it is.
class RefPointData final : public CZqUnknown<IRefPointData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetShown(bool shown) override { Change(shown_, shown); }
    [[nodiscard]] bool IsShown() const override { return shown_; }
    void Store(uint32_t position, ZqPoint point) override
    {
        position_ = position;
        Change(point_, point);
    }
    [[nodiscard]] uint32_t GetPosition() const override { return position_; }
    [[nodiscard]] ZqPoint GetPoint() const override { return point_; }
    void SetHeld(bool held) override { held_ = held; }
    [[nodiscard]] bool IsHeld() const override { return held_; }
    void SetEnabled(bool enabled) override { Change(enabled_, enabled); }
    [[nodiscard]] bool IsEnabled() const override { return enabled_; }
    [[nodiscard]] ZqPoint GetOffset() const override { return offset_; }
    void SetOffset(ZqPoint offset) override { offset_ = offset; }
    [[nodiscard]] ZqRect GetFrame() const override { return frame_; }
    void SetFrame(const ZqRect& frame) override { frame_ = frame; }

private:
    template <class Value>
    void Change(Value& field, const Value& value)
    {
        if (field == value)
            return;
        const ZqPoint before = point_;
        field = value;
        if (LayoutView* view = LayoutView::FromBoss(this)) {
            view->InvalidateReferencePoint(before);
            view->InvalidateReferencePoint(point_);
        }
    }

    bool shown_ = false;
    bool enabled_ = true;
    bool held_ = false;
    uint32_t position_ = kNoReferencePosition;
    ZqPoint point_;
    ZqPoint offset_;
    ZqRect frame_ = kEmptyRect;
};

class SetReferencePointCmdData final : public CZqUnknown<ISetReferencePointCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(IZqUnknown* view, uint32_t position, ZqPoint point, const ZqRect& frame) override
    {
        view_ = InterfacePtr<IZqUnknown>::Retain(view);
        position_ = position;
        point_ = point;
        frame_ = frame;
    }
    [[nodiscard]] IZqUnknown* GetView() const override { return view_.get(); }
    [[nodiscard]] uint32_t GetPosition() const override { return position_; }
    [[nodiscard]] ZqPoint GetPoint() const override { return point_; }
    [[nodiscard]] ZqRect GetFrame() const override { return frame_; }

private:
    InterfacePtr<IZqUnknown> view_;
    uint32_t position_ = kNoReferencePosition;
    ZqPoint point_;
    ZqRect frame_ = kEmptyRect;
};

/// Sets a view's reference point. It is the view's state, not the document's: it makes no step of its own.
class SetReferencePointCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

    void Do() override
    {
        const InterfacePtr<ISetReferencePointCmdData> request(this);
        const InterfacePtr<IRefPointData> data(request ? request->GetView() : nullptr);
        if (!data)
            return;
        data->Store(request->GetPosition(), request->GetPoint());
        data->SetFrame(request->GetFrame());
    }
};

} // namespace

const AddIn kRefPointOnLayoutView{kLayoutViewBoss, {Implementation<RefPointData>()}};
const BossClass kSetReferencePointCmd{
    kSetReferencePointCmdBoss, {Implementation<SetReferencePointCmd>(), Implementation<SetReferencePointCmdData>()}};
