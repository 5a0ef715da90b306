/*
 * Keeps a frame's box normalized and derives a group's box from its children, through one helper
 * that visits each child that has a geometry. A child that is a group answers through the same
 * interface, so both measuring and resizing go down the hierarchy.
 */
#include "host/documents/PageItemGeometry.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageItemHierarchy.h"

void FrameGeometry::SetBoundingBox(const ZqRect& bounds)
{
    PreDirty();
    bounds_ = bounds;
    bounds_.Normalize();
}

namespace {

template <class Visit>
void ForEachChildGeometry(const IZqUnknown* group, Visit visit)
{
    const InterfacePtr<IPageItemHierarchy> hierarchy(group);
    if (!hierarchy)
        return;
    IDataBase* dataBase = ::GetDataBase(group);
    for (int32_t i = 0; i < hierarchy->GetChildCount(); ++i)
        if (const InterfacePtr<IPageItemGeometry> child(UIDRef(dataBase, hierarchy->GetChildUID(i))); child)
            visit(*child);
}

} // namespace

ZqRect GroupGeometry::GetBoundingBox() const
{
    // The first child's box starts the union, so no empty box is mixed in; a group without child
    // geometries gives kEmptyRect.
    std::optional<ZqRect> bounds;
    ForEachChildGeometry(this, [&bounds](const IPageItemGeometry& child) {
        const ZqRect box = child.GetBoundingBox();
        bounds = bounds ? Union(*bounds, box) : box;
    });
    return bounds.value_or(kEmptyRect);
}

void GroupGeometry::SetBoundingBox(const ZqRect& bounds)
{
    const ZqRect old = GetBoundingBox();
    // Without a width and a height there is no scale to derive, and the divisions below would be
    // by zero.
    if (old.Width() <= 0 || old.Height() <= 0)
        return;
    const ZqReal scaleX = bounds.Width() / old.Width();
    const ZqReal scaleY = bounds.Height() / old.Height();
    // With an old left of 10 and width of 100, and a new left of 0 and width of 200, x = 60 goes
    // to 0 + (60 - 10) * 2 = 100.
    const auto map = [&](ZqPoint point) {
        return ZqPoint{bounds.left + (point.x - old.left) * scaleX, bounds.top + (point.y - old.top) * scaleY};
    };
    ForEachChildGeometry(this, [&map](IPageItemGeometry& child) {
        const ZqRect box = child.GetBoundingBox();
        child.SetBoundingBox(ZqRect::FromCorners(map(box.LeftTop()), map(box.RightBottom())));
    });
}
