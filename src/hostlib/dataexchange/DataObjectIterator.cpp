/*
 * Steps through a borrowed list of drag items with a single index, which the checks over the whole
 * list share with `First` and `Next`. Those checks set it back to 0, so a walk in progress does
 * not survive one and has to begin again with `First`.
 */
#include "hostlib/dataexchange/DataObjectIterator.h"

IZqDataObject* CDataObjectIterator::At(int32_t index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < items_.size() ? items_[index].get() : nullptr;
}

IZqDataObject* CDataObjectIterator::First()
{
    index_ = 0;
    return At(index_);
}

IZqDataObject* CDataObjectIterator::Next()
{
    return At(++index_);
}

bool CDataObjectIterator::AllItemsHaveFlavor(PMFlavor flavor)
{
    // An empty list has no first item and so answers false.
    bool all = First() != nullptr;
    for (IZqDataObject* item = First(); item && all; item = Next())
        all = item->HasFlavor(flavor);
    index_ = 0;
    return all;
}

bool CDataObjectIterator::AllItemsPreferFlavor(PMFlavor flavor)
{
    bool all = First() != nullptr;
    for (IZqDataObject* item = First(); item && all; item = Next()) {
        const auto flavors = item->GetFlavors();
        all = !flavors.empty() && flavors.front() == flavor;
    }
    index_ = 0;
    return all;
}

void CDataObjectIterator::CombinedResponse(DataExchangeResponse& response, PMFlavor flavor)
{
    // This refusal, with the flavour filled in, is also the answer for an empty list.
    response = {0, flavor, 0, 0};
    std::optional<DataExchangeResponse> kept;
    for (IZqDataObject* item = First(); item; item = Next()) {
        const DataExchangeResponse answer = item->GetResponse(flavor);
        if (answer.accept == 0) {
            index_ = 0;
            response = {0, flavor, 0, 0};
            return;
        }
        // A kept answer of rank 0 gives way to any later one, even of rank 0; otherwise only a
        // higher rank replaces it. Ranks 0, 0, 4, 4 keep the third.
        if (!kept || kept->rank == 0 || kept->rank < answer.rank)
            kept = answer;
    }
    index_ = 0;
    if (kept)
        response = *kept;
}
