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
};
