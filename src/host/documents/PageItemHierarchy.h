#pragma once

#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

#include <vector>

/// Parent and children are saved on both sides, so that either can be found from the other without a search.
class PageItemHierarchy final : public CZqUnknown<IPageItemHierarchy> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] UID GetParentUID() const override { return parent_; }
    [[nodiscard]] int32_t GetChildCount() const override { return static_cast<int32_t>(children_.size()); }
    [[nodiscard]] UID GetChildUID(int32_t index) const override;
    [[nodiscard]] int32_t GetChildIndex(UID child) const override;
    void AddChild(UID child, int32_t position = kAtEnd) override;
    void RemoveChild(UID child) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(parent_, children_); }

private:
    [[nodiscard]] PageItemHierarchy* HierarchyOf(UID item) const;
    void SetParent(UID parent);

    UID parent_ = kInvalidUID;
    std::vector<UID> children_;
};
