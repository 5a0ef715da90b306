#pragma once

#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/object_model/CZqUnknown.h"

#include <vector>

// The parts of a frame that keep what they are given and nothing more, for a test whose document holds page items
// without the host's stored ones. A test names them in its own bosses.

/// What a frame holds: its kind and content, empty at first.
class InMemoryFrameContent : public CZqUnknown<IFrameContent> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] Kind GetKind() const override { return kind_; }
    [[nodiscard]] const ZqString& GetContent() const override { return content_; }
    void SetContent(Kind kind, const ZqString& content) override
    {
        kind_ = kind;
        content_ = content;
    }

private:
    Kind kind_ = Kind::kEmpty;
    ZqString content_;
};

class InMemoryFrameTextStyle final : public CZqUnknown<IFrameTextStyle> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const TextStyle& GetStyle() const override { return style_; }
    void SetStyle(const TextStyle& style) override { style_ = style; }

private:
    TextStyle style_;
};

/// Bounds that are the same in every space.
class InMemoryPageItemGeometry final : public CZqUnknown<IPageItemGeometry> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqRect GetBoundingBox() const override { return bounds_; }
    [[nodiscard]] ZqRect GetBoundingBox(const ZqMatrix&) const override { return bounds_; }
    void SetBoundingBox(const ZqRect& bounds) override { bounds_ = bounds; }

private:
    ZqRect bounds_;
};

/// A page item with no parent, whose children are added at the end and never taken away: a group is one with some.
class InMemoryPageItemHierarchy final : public CZqUnknown<IPageItemHierarchy> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] UID GetParentUID() const override { return kInvalidUID; }
    [[nodiscard]] int32_t GetChildCount() const override { return static_cast<int32_t>(children_.size()); }
    [[nodiscard]] UID GetChildUID(int32_t index) const override
    {
        return index >= 0 && index < GetChildCount() ? children_[static_cast<std::size_t>(index)] : kInvalidUID;
    }
    [[nodiscard]] int32_t GetChildIndex(UID) const override { return -1; }
    void AddChild(UID child, int32_t) override { children_.push_back(child); }
    void RemoveChild(UID) override { }

private:
    std::vector<UID> children_;
};
