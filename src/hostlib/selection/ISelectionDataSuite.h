#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/Types.h"

/// A selection suite: where the selection lies and what it holds.
class ISelectionDataSuitePrivate : public IZqUnknown {
public:
    static constexpr ZqIID kIID{459};

    /// The bounds of what is selected, in pasteboard points; `kEmptyRect` when nothing is. `view` may be null.
    virtual ZqRect GetBounds(ZqRect& bounds, const IZqUnknown* view) const = 0;
    /// The point about which the selection turns: unless a kind of item knows better, the centre of its bounds.
    virtual ZqPoint GetCenter(ZqPoint& center, const IZqUnknown* view) const
    {
        ZqRect bounds;
        return center = GetBounds(bounds, view).GetCenter();
    }
    /// Where the selection lies, as a region that the caller owns and deletes; null when it covers nothing there.
    [[nodiscard]] virtual HRGN GetRegion(const IZqUnknown*) const { return nullptr; }
    /// Fills the list with the selected items.
    virtual void GetItems(UIDList& items) const = 0;
};
