#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// The range and value of a progress bar.
class IProgressBarControlData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1545};

    /// A range whose end is not above its start shows an empty bar.
    virtual void SetRange(int32_t minimum, int32_t maximum) = 0;
    /// Held within the range.
    virtual void SetValue(int32_t value) = 0;
    [[nodiscard]] virtual int32_t GetValue() const = 0;

    /// The mode flag: on, the bar shows that work goes on without telling how far; its value is kept meanwhile.
    virtual void SetModeFlag(bool busy) = 0;
    [[nodiscard]] virtual bool GetModeFlag() const = 0;
};
