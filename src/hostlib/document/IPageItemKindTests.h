#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"

/// A utility: yes/no questions about a page item.
class IPageItemKindTests : public IZqUnknown {
public:
    static constexpr ZqIID kIID{11320};

    /// Whether the item stands apart from the page items that the user arranges: one that is no longer in the
    /// document's tree, or that is not a page item at all.
    [[nodiscard]] virtual bool IsExcluded(const UIDRef& item) const = 0;

    /// A frame that shows a placed picture.
    [[nodiscard]] virtual bool IsPictureFrame(const UIDRef& item) const = 0;
    /// A graphic frame that holds nothing yet: no picture, no text and no media.
    [[nodiscard]] virtual bool IsEmptyGraphicFrame(const UIDRef& item) const = 0;
    /// A frame that holds text.
    [[nodiscard]] virtual bool IsTextFrame(const UIDRef& item) const = 0;
    /// A frame for graphics: one that holds a picture or nothing yet; neither a text frame nor an item that is no
    /// frame, such as a group.
    [[nodiscard]] virtual bool IsGraphicFrame(const UIDRef&) const { return false; }
};
