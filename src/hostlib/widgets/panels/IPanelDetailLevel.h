#pragma once

// A panel that shows more or less of itself in steps, as the user switches its palette's layout.

#include "hostlib/object_model/IZqUnknown.h"

class IPanelDetailLevel : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1608};

    /// Goes to the next level, after the last back to the first.
    virtual void StepDetailLevel() = 0;
    [[nodiscard]] virtual std::int32_t GetDetailLevel() const = 0;
    virtual void SetDetailLevel(std::int32_t level) = 0;
    [[nodiscard]] virtual std::int32_t GetDetailLevelCount() const = 0;
};
