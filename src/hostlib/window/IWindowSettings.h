#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

/// Two whole-number settings of a window and its bounds, kept with the session from one run to the next. What the
/// two settings mean is their user's.
class IWindowSettings : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IWindowSettings");

    virtual void SetFirstSetting(std::int32_t value) = 0;
    [[nodiscard]] virtual std::int32_t GetFirstSetting() const = 0;
    virtual void SetSecondSetting(std::int32_t value) = 0;
    [[nodiscard]] virtual std::int32_t GetSecondSetting() const = 0;
    virtual void SetWindowBounds(const RECT& bounds) = 0;
    [[nodiscard]] virtual RECT GetWindowBounds() const = 0;
};
