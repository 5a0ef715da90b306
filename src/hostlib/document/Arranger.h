#pragma once

#include "hostlib/database/UIDList.h"

#include <cstdint>

/// Puts page items of one spread into their stacking order: the lowest layer's back-most item first, a group before
/// what it holds. An item outside the document's tree goes last, in the order it had.
class Arranger {
public:
    /// Works on `items` in place; `flags` are for kinds of ordering that this program does not have.
    Arranger(UIDList& items, int32_t flags);

    void SortItems();

private:
    UIDList& items_;
};
