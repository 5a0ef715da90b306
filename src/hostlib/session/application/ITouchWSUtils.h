#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// What the touch workspace tells the rest of the interface. A utility: `Utils<ITouchWSUtils>()`; where there is no
/// touch workspace there is none.
class ITouchWSUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91228};

    /// Whether this installation can show the touch workspace at all.
    [[nodiscard]] virtual bool IsTouchWorkspaceAvailable() const = 0;
};
