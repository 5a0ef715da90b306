#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On a clipboard target that is text: whether its text holds back edits through the clipboard (cut, paste, clear).
class IClipboardTextTarget : public IZqUnknown {
public:
    static constexpr ZqIID kIID{6418};

    /// With `which` 0: whether edits of this text are held back unless the edit gate lets them through.
    [[nodiscard]] virtual bool QueryEditGate(int32_t which) const = 0;
};

/// A utility: whether edits that a text target holds back may proceed all the same.
class IEditGateUtility : public IZqUnknown {
public:
    static constexpr ZqIID kIID{132883};

    [[nodiscard]] virtual bool LetsGatedEditsThrough() const = 0;
};
