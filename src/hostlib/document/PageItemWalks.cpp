// The walks of a document's tree that need no more than its hierarchy: an item's layer and descendants, the items of a
// spread's layers, and the stacking order.
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/Arranger.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

/// How deep the walks go at most: a document that is no tree must not make them run on.
constexpr int32_t kMaxDepth = 256;

UID ParentOf(IDataBase* dataBase, UID item)
{
    const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(dataBase, item));
    return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
}

void AppendDescendants(const UIDRef& item, UIDList& items, ZqIID iid, bool nested, int32_t depth)
{
    const InterfacePtr<IPageItemHierarchy> hierarchy(item);
    if (!hierarchy || depth > kMaxDepth)
        return;
    for (int32_t i = 0; i < hierarchy->GetChildCount(); ++i) {
        const UIDRef child(item.GetDataBase(), hierarchy->GetChildUID(i));
        if (InterfacePtr<IZqUnknown>(child, iid))
            items.Append(child.GetUID());
        if (nested)
            AppendDescendants(child, items, iid, nested, depth + 1);
    }
}

/// The item's indices from its layer's place in the spread down to its own place; empty outside a layer.
std::vector<int32_t> StackingPath(IDataBase* dataBase, UID item)
{
    std::vector<int32_t> path;
    for (UID at = item; at != kInvalidUID && static_cast<int32_t>(path.size()) <= kMaxDepth;) {
        const UID parent = ParentOf(dataBase, at);
        const InterfacePtr<IPageItemHierarchy> parentHierarchy(UIDRef(dataBase, parent));
        if (!parentHierarchy)
            break;
        const int32_t index = parentHierarchy->GetChildIndex(at);
        if (index < 0)
            return {};
        path.push_back(index);
        if (parentHierarchy->GetParentUID() == kInvalidUID) {
            // `parent` is the spread: the path is whole.
            std::reverse(path.begin(), path.end());
            return path;
        }
        at = parent;
    }
    return {};
}

} // namespace

UID IPageItemHierarchy::GetLayerUID() const
{
    IDataBase* dataBase = ::GetDataBase(this);
    UID at = GetUID(this);
    for (int32_t depth = 0; at != kInvalidUID && depth <= kMaxDepth; ++depth) {
        const UID parent = ParentOf(dataBase, at);
        if (parent == kInvalidUID)
            return kInvalidUID;
        // The layer is the one whose parent, the spread, has no parent.
        if (ParentOf(dataBase, parent) == kInvalidUID)
            return at == GetUID(this) ? kInvalidUID : at;
        at = parent;
    }
    return kInvalidUID;
}

void IPageItemHierarchy::GetDescendants(UIDList& items, ZqIID iid, bool nested) const
{
    const UIDRef self(::GetDataBase(this), GetUID(this));
    AppendDescendants(self, items, iid, nested, 0);
    items.Append(self.GetUID());
}

void ISpreadContents::WalkPageItems(ItemManipulator& manipulator, const LayerMask& mask) const
{
    IDataBase* dataBase = ::GetDataBase(this);
    const InterfacePtr<IPageItemHierarchy> spread(this);
    if (!spread)
        return;
    for (int32_t l = 0; l < spread->GetChildCount(); ++l) {
        const UIDRef layer(dataBase, spread->GetChildUID(l));
        if (mask.IsMasked(layer))
            continue;
        const InterfacePtr<IPageItemHierarchy> items(layer);
        for (int32_t i = 0; items && i < items->GetChildCount(); ++i) {
            if (!manipulator.Manipulate(UIDRef(dataBase, items->GetChildUID(i))))
                return;
        }
    }
}

Arranger::Arranger(UIDList& items, int32_t /*flags*/)
    : items_(items)
{
}

void Arranger::SortItems()
{
    IDataBase* dataBase = items_.GetDataBase();
    std::map<UID, std::vector<int32_t>> paths;
    for (const UID item : items_)
        paths.emplace(item, StackingPath(dataBase, item));
    std::vector<UID> sorted(items_.begin(), items_.end());
    std::stable_sort(sorted.begin(), sorted.end(), [&paths](UID a, UID b) {
        const auto& pa = paths.at(a);
        const auto& pb = paths.at(b);
        if (pa.empty() || pb.empty())
            return !pa.empty() && pb.empty();
        return pa < pb;
    });
    items_ = UIDList(dataBase, std::move(sorted));
}
