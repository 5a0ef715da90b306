#include "host/documents/DocumentSpreads.h"

UID DocumentSpreads::GetNthSpreadUID(int32_t index) const
{
    return index >= 0 && index < GetSpreadCount() ? spreads_[static_cast<size_t>(index)] : kInvalidUID;
}

void DocumentSpreads::AppendSpread(UID spread)
{
    PreDirty();
    spreads_.push_back(spread);
}
