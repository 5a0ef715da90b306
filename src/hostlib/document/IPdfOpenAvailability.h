#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the session of a host that opens PDF files from its open dialog: whether it does so now. There, the dialog's
/// choices of how to open a document do not apply to PDF files. A host that opens no PDF files has none.
class IPdfOpenAvailability : public IZqUnknown {
public:
    static constexpr ZqIID kIID{72764};

    [[nodiscard]] virtual bool IsPdfOpenAvailable() const = 0;
};
