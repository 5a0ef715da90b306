#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string_view>

/// On the session: the log of what the user does, for usage statistics.
class IUsageEventLogger : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90472};

    /// Nothing is logged while it is off.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    virtual void LogEvent(std::string_view category, std::string_view name, std::string_view value) = 0;
};
