/*
 * Moves items between parents while keeping both sides of the link in step. AddChild takes the
 * item out of its old parent before it lists it here, and RemoveChild clears the item's parent as
 * it drops it from the list.
 */
#include "host/documents/PageItemHierarchy.h"

#include "hostlib/database/IDataBase.h"

#include <algorithm>

UID PageItemHierarchy::GetChildUID(int32_t index) const
{
    return index >= 0 && index < GetChildCount() ? children_[static_cast<size_t>(index)] : kInvalidUID;
}

int32_t PageItemHierarchy::GetChildIndex(UID child) const
{
    const auto found = std::ranges::find(children_, child);
    return found == children_.end() ? -1 : static_cast<int32_t>(found - children_.begin());
}

void PageItemHierarchy::AddChild(UID child, int32_t position)
{
    PageItemHierarchy* hierarchy = HierarchyOf(child);
    if (!hierarchy || child == GetUID(this))
        return;
    if (const UID oldParent = hierarchy->GetParentUID(); oldParent != kInvalidUID)
        if (PageItemHierarchy* old = HierarchyOf(oldParent))
            old->RemoveChild(child);

    PreDirty();
    // Checked after the removal above, which shortens this very list when an item moves within its
    // parent: in [a, b, c], moving a to 2 gives [b, c, a]. A position out of range appends.
    const bool inRange = position >= 0 && position <= GetChildCount();
    children_.insert(inRange ? children_.begin() + position : children_.end(), child);
    hierarchy->SetParent(GetUID(this));
}

void PageItemHierarchy::RemoveChild(UID child)
{
    const int32_t index = GetChildIndex(child);
    if (index < 0)
        return;
    PreDirty();
    children_.erase(children_.begin() + index);
    if (PageItemHierarchy* hierarchy = HierarchyOf(child))
        hierarchy->SetParent(kInvalidUID);
}

PageItemHierarchy* PageItemHierarchy::HierarchyOf(UID item) const
{
    const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(::GetDataBase(this), item));
    // SetParent is not part of the interface, hence the cast; another implementation gives null,
    // which callers must test for.
    return dynamic_cast<PageItemHierarchy*>(hierarchy.get());
}

void PageItemHierarchy::SetParent(UID parent)
{
    PreDirty();
    parent_ = parent;
}
