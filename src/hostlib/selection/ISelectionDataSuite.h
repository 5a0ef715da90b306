#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

#include <cstdint>

/// A selection suite: where the selection lies and what it holds. `view` is the boss of the view; it may be null.
class ISelectionDataSuitePrivate : public IZqUnknown {
public:
    static constexpr ZqIID kIID{459};

    /// The bounds of what is selected, in pasteboard points; `kEmptyRect` when nothing is.
    virtual ZqRect GetBounds(ZqRect& bounds, const IZqUnknown* view) const = 0;
    /// The bounds of what is drawn of the selection, strokes and all; unless a kind of item draws outside its
    /// bounds, the bounds themselves.
    virtual ZqRect GetVisibleBounds(ZqRect& bounds, const IZqUnknown* view) const { return GetBounds(bounds, view); }
    /// Where the selection lies, as a region that the caller owns and deletes; null when it covers nothing there.
    [[nodiscard]] virtual HRGN GetRegion(const IZqUnknown*) const { return nullptr; }
    /// The point about which the selection turns: unless a kind of item knows better, the centre of its bounds.
    virtual ZqPoint GetCenter(ZqPoint& center, const IZqUnknown* view) const
    {
        ZqRect bounds;
        return center = GetBounds(bounds, view).GetCenter();
    }
    /// The centre of what is drawn: unless a kind of item knows better, that of its visible bounds.
    virtual ZqPoint GetVisibleCenter(ZqPoint& center, const IZqUnknown* view) const
    {
        ZqRect bounds;
        return center = GetVisibleBounds(bounds, view).GetCenter();
    }
    /// Whether the selection covers something that the view can show: unless a kind of item knows better, whether its
    /// bounds there are not empty.
    [[nodiscard]] virtual bool IsShownIn(const IZqUnknown* view) const
    {
        ZqRect bounds;
        return GetBounds(bounds, view) != kEmptyRect;
    }
    /// Whether anything is selected.
    [[nodiscard]] virtual bool HoldsItems() const
    {
        UIDList items;
        GetItems(items);
        return items.Length() != 0;
    }
    /// What kind of items the selection holds, 0 for none that it names.
    [[nodiscard]] virtual int16_t GetItemKind() const { return 0; }
    /// Fills the list with the selected items.
    virtual void GetItems(UIDList& items) const = 0;
};
