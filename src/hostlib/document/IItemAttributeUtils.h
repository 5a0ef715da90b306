#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <optional>

/// The attribute of a page item that is the swatch filling it.
inline constexpr ClassID kFillSwatchAttribute{28264};

/// On the utilities boss: reads page items' graphic attributes and applies swatches to them.
class IItemAttributeUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{5849};

    /// The class that the item's data of `iid` reports (`IFrameGraphicAttributes` is the one known); nothing for an
    /// item without it.
    [[nodiscard]] virtual std::optional<ClassID> GetAttributeClass(const UIDRef& item, ZqIID iid) const = 0;
    /// Gives the items the swatch as the attribute, as one undoable step. Fails for an attribute other than
    /// `kFillSwatchAttribute`, a swatch of another database or none, or no item that takes it.
    virtual ErrorCode ApplySwatch(const UIDList& items, const UIDRef& swatch, ClassID attribute) = 0;
};
