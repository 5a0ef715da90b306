#pragma once

#include "hostlib/base/ZqPageSize.h"
#include "hostlib/object_model/Ids.h"

/// A dialog that shows a page-size drop-down and hands it to the presets dialog, which has it list the presets again
/// and choose the size that the user typed in.
class IPageSizeListOwner {
public:
    virtual ~IPageSizeListOwner() = default;

    virtual void RebuildPageSizeList(WidgetID list, uint32_t intentMask) = 0;
    /// As a drop-down's own selection: `invalidate` redraws the list, `notify` tells its observers.
    virtual void SelectPageSize(WidgetID list, const ZqPageSize& size, uint32_t intentMask, bool invalidate,
                                bool notify) = 0;
};
