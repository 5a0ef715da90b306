#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IZqUnknown.h"

/// On the layout selection's target, beside its `ICSBSelection`: the page items that are selected, in the order in
/// which they were selected.
class ISelectedPageItems : public IZqUnknown {
public:
    static constexpr ZqIID kIID{383};

    /// `options` and `moreOptions` are for kinds of selection that can list more than their own items; the layout
    /// selection has none, and lists what it holds whatever they are.
    [[nodiscard]] virtual UIDList GetPageItems(int32_t options, int32_t moreOptions) const = 0;
};
