#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the session: keeps the right and bottom edges of the largest document window where the work area puts them,
/// whatever floats beside them, for a host that places its own interface there.
class IDocumentEdgeLock : public IZqUnknown {
public:
    static constexpr ZqIID kIID{55556};

    [[nodiscard]] virtual bool AreEdgesLocked() const = 0;
};
