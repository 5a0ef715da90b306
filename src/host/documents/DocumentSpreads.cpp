/*
 * Edits and searches the ordered list of a document's spreads; the two lookups answer an unknown
 * index or spread with kInvalidUID or -1.
 */
#include "host/documents/DocumentSpreads.h"

#include <algorithm>

UID DocumentSpreads::GetNthSpreadUID(int32_t index) const
{
    return index >= 0 && index < GetSpreadCount() ? spreads_[static_cast<size_t>(index)] : kInvalidUID;
}

void DocumentSpreads::AppendSpread(UID spread)
{
    PreDirty();
    spreads_.push_back(spread);
}

void DocumentSpreads::InsertSpread(UID spread, int32_t index)
{
    PreDirty();
    // An index outside the list appends: with three spreads, both 3 and -1 put the new one last.
    const auto at = index >= 0 && index < GetSpreadCount() ? spreads_.begin() + index : spreads_.end();
    spreads_.insert(at, spread);
}

void DocumentSpreads::RemoveSpread(UID spread)
{
    const auto found = std::find(spreads_.begin(), spreads_.end(), spread);
    if (found == spreads_.end())
        return;
    // Comes after the search, so a call that removes nothing does not mark the document as
    // changed.
    PreDirty();
    spreads_.erase(found);
}

int32_t DocumentSpreads::GetSpreadIndex(UID spread) const
{
    const auto found = std::find(spreads_.begin(), spreads_.end(), spread);
    return found == spreads_.end() ? -1 : static_cast<int32_t>(found - spreads_.begin());
}
