#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

/// The class of a page: an object of the document's database that stays the same page while pages come and go around
/// it. Its `IPageItemHierarchy` names the spread that holds it as its parent; the spread lists its pages in
/// `ISpreadContents`, not among its children, which are its layers.
inline constexpr auto kPageBoss = IdFromName<ClassID>("PageBoss");

/// On the document: its pages, in order through its spreads.
class IPageList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1324};

    [[nodiscard]] virtual int32_t GetPageCount() const = 0;
    /// `kInvalidUID` outside the list.
    [[nodiscard]] virtual UID GetNthPageUID(int32_t index) const = 0;
    /// -1 for what is no page of the document.
    [[nodiscard]] virtual int32_t GetPageIndex(UID page) const = 0;

    /// 0 binds the pages left to right; any other value right to left, where the next page lies to the left.
    [[nodiscard]] virtual int32_t GetPageDirection() const = 0;
    virtual void SetPageDirection(int32_t direction) = 0;
};

/// On the document: its master spreads, whose pages lend their items to the pages based on them. A master spread is a
/// spread that is in this list, not in `IDocumentSpreads`.
class IMasterSpreadList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{5121};

    [[nodiscard]] virtual int32_t GetMasterSpreadCount() const = 0;
    /// `kInvalidUID` outside the list.
    [[nodiscard]] virtual UID GetNthMasterSpreadUID(int32_t index) const = 0;
    /// -1 for what is not in the list.
    [[nodiscard]] virtual int32_t GetMasterSpreadIndex(UID spread) const = 0;
    virtual void AppendMasterSpread(UID spread) = 0;
};

/// Present on a spread that is a master spread, and on nothing else.
class IMasterSpreadMark : public IZqUnknown {
public:
    static constexpr ZqIID kIID{5122};
};
/// The class of a master spread: a spread with `IMasterSpreadMark`.
inline constexpr auto kMasterSpreadBoss = IdFromName<ClassID>("MasterSpreadBoss");

/// On the document: the place gun, loaded with what a place is about to put down, and the spread it was taken from
/// when it was loaded from the document's own items. (The items that imports loaded and placed at once are
/// `ILoadedPlaceItems`'.)
class IPlaceGunState : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPlaceGunState");

    /// Whether the gun is loaded with items taken from `spread`.
    [[nodiscard]] virtual bool IsLoadedFrom(UID spread) const = 0;
    virtual void LoadFrom(UID spread) = 0;
    virtual void Unload() = 0;
};

/// A utility: how a document's pages stand.
class IDocumentPageUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{2098};

    /// The document's `IPageList::GetPageDirection`; 0 for what is no document.
    [[nodiscard]] virtual int32_t GetPageDirection(const UIDRef& document) const = 0;
    /// The spread that holds the page; `kInvalidUID` for what is no page.
    [[nodiscard]] virtual UID GetSpreadOfPage(const UIDRef& page) const = 0;
    /// Whether the page is one of a master spread.
    [[nodiscard]] virtual bool IsMasterPage(const UIDRef& page) const = 0;
};
