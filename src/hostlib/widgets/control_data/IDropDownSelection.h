#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// Which entry of a drop-down list is chosen.
class IDropDownSelection : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1590};

    /// -1, or an index outside the entries, chooses none. `notify` tells the drop-down's observers as the user's
    /// choice would; choosing the entry already chosen tells nobody.
    virtual void Select(int32_t index, bool invalidate = true, bool notify = true) = 0;
    /// -1 when none is chosen.
    [[nodiscard]] virtual int32_t GetSelected() const = 0;
};

/// On a drop-down whose list has a default row, an `IIntegerValue`: the index of the row that it shows until one is
/// chosen. The first holds for the products whose feature sets are 0x02 and 0xFF, the second for the others.
inline constexpr ZqIID kAlternateDefaultRowIndexIID{98854};
inline constexpr ZqIID kDefaultRowIndexIID{24867};
