#pragma once

#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageList.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

#include <any>
#include <vector>

// A document's pages as objects: where each page stands, the document's list of them through its spreads, its master
// spreads and its place gun.

/// A page's place: the spread that holds it is its parent. A page has no children.
class PageHierarchy final : public CZqUnknown<IPageItemHierarchy> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] UID GetParentUID() const override { return spread_; }
    [[nodiscard]] int32_t GetChildCount() const override { return 0; }
    [[nodiscard]] UID GetChildUID(int32_t) const override { return kInvalidUID; }
    [[nodiscard]] int32_t GetChildIndex(UID) const override { return -1; }
    void AddChild(UID, int32_t) override { }
    void RemoveChild(UID) override { }
    void SetSpread(UID spread);

    void ReadWrite(IZqStream& stream) { stream.Xfer(spread_); }

private:
    UID spread_ = kInvalidUID;
};

/// Walks the spreads for the pages, so that the list never disagrees with them; keeps only the binding direction.
class DocumentPages final : public CZqUnknown<IPageList> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetPageCount() const override { return static_cast<int32_t>(Pages().size()); }
    [[nodiscard]] UID GetNthPageUID(int32_t index) const override;
    [[nodiscard]] int32_t GetPageIndex(UID page) const override;
    [[nodiscard]] int32_t GetPageDirection() const override { return direction_; }
    void SetPageDirection(int32_t direction) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(direction_); }

private:
    [[nodiscard]] std::vector<UID> Pages() const;

    int32_t direction_ = 0;
};

class MasterSpreadList final : public CZqUnknown<IMasterSpreadList> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetMasterSpreadCount() const override { return static_cast<int32_t>(masters_.size()); }
    [[nodiscard]] UID GetNthMasterSpreadUID(int32_t index) const override;
    [[nodiscard]] int32_t GetMasterSpreadIndex(UID spread) const override;
    void AppendMasterSpread(UID spread) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(masters_); }

private:
    std::vector<UID> masters_;
};

class MasterSpreadMark final : public CZqUnknown<IMasterSpreadMark> {
public:
    using CZqUnknown::CZqUnknown;
};

/// What the place gun holds lasts only while the document is open.
class PlaceGunState final : public CZqUnknown<IPlaceGunState> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsLoadedFrom(UID spread) const override { return spread != kInvalidUID && spread == from_; }
    void LoadFrom(UID spread) override { from_ = spread; }
    void Unload() override
    {
        from_ = kInvalidUID;
        items_.reset();
    }

    /// The items it is loaded with, in the form that the code loading it chose; empty when it holds none.
    [[nodiscard]] const std::any& GetItems() const { return items_; }
    void SetItems(std::any items) { items_ = std::move(items); }

private:
    UID from_ = kInvalidUID;
    std::any items_;
};
