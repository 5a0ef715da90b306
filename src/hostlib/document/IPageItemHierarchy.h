#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// Where a spread, layer, group or frame stands in its document: its parent and its children, the back-most child
/// first. A spread's children are its layers; a layer's and a group's are page items.
class IPageItemHierarchy : public IZqUnknown {
public:
    static constexpr ZqIID kIID{11268};
    static constexpr int32_t kAtEnd = -1;

    /// `kInvalidUID` for a spread, and for an item that is in no layer.
    [[nodiscard]] virtual UID GetParentUID() const = 0;
    [[nodiscard]] virtual int32_t GetChildCount() const = 0;
    /// `kInvalidUID` outside the list.
    [[nodiscard]] virtual UID GetChildUID(int32_t index) const = 0;
    /// -1 when it is not a child.
    [[nodiscard]] virtual int32_t GetChildIndex(UID child) const = 0;

    /// Moves the child here from wherever it stood, `kAtEnd` being the front.
    virtual void AddChild(UID child, int32_t position = kAtEnd) = 0;
    virtual void RemoveChild(UID child) = 0;

    /// The layer that holds the item, through the groups around it; `kInvalidUID` for a spread, a layer, and an item
    /// that is in no layer.
    [[nodiscard]] virtual UID GetLayerUID() const;
    /// Appends to `items` the descendants that have the interface `iid`, back to front, and then the item itself:
    /// its children only, or with `nested` the children of its groups too, each group before what it holds.
    virtual void GetDescendants(UIDList& items, ZqIID iid, bool nested) const;
};
