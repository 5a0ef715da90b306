#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On the document: its spreads, in page order.
class IDocumentSpreads : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1281};

    [[nodiscard]] virtual int32_t GetSpreadCount() const = 0;
    /// `kInvalidUID` outside the list.
    [[nodiscard]] virtual UID GetNthSpreadUID(int32_t index) const = 0;
    virtual void AppendSpread(UID spread) = 0;
    /// Before the spread at `index`; at the end for an index outside the list.
    virtual void InsertSpread(UID spread, int32_t index) = 0;
    /// Nothing for a spread that is not in the list.
    virtual void RemoveSpread(UID spread) = 0;
    /// -1 for a spread that is not in the list.
    [[nodiscard]] virtual int32_t GetSpreadIndex(UID spread) const = 0;
};
