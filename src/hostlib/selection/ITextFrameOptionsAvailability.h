#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// A suite of the selection: whether the text-frame options can be shown for what is selected.
class ITextFrameOptionsAvailability : public IZqUnknown {
public:
    static constexpr ZqIID kIID{462};

    [[nodiscard]] virtual bool IsTextFrameOptionsAvailable() const = 0;
};
