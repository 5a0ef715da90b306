#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// The interface-scaling preferences of the session workspace: which of the host's scale steps the interface runs at
/// from the next start, the cursor option, the bounding-box size and whether a chosen scale still awaits a restart.
/// The host reads the slider at start-up to choose its scale, and tells the step count it offers.
///
/// Change the session workspace's instance only through its command; the command carries another instance as its
/// data. Setters do nothing when the value is unchanged (reals within 1e-8).
class IUIScalingPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91273};

    [[nodiscard]] virtual ZqReal GetScaleSlider() const = 0;
    [[nodiscard]] virtual bool GetCursorOption() const = 0;
    [[nodiscard]] virtual ZqReal GetBoundingBoxSlider() const = 0;
    /// −1 until the host has told how many steps it offers.
    [[nodiscard]] virtual int32_t GetStepCount() const = 0;
    [[nodiscard]] virtual bool GetRestartPending() const = 0;
    virtual void SetScaleSlider(const ZqReal& position) = 0;
    virtual void SetCursorOption(const bool& on) = 0;
    virtual void SetBoundingBoxSlider(const ZqReal& position) = 0;
    virtual void SetStepCount(const int32_t& count) = 0;
    virtual void SetRestartPending(const bool& pending) = 0;
};
