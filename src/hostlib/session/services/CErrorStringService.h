#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/CZqUnknown.h"

inline constexpr auto kErrorStringService = IdFromName<ServiceID>("ErrorStringService");

/// Knows what to tell the user about a module's error codes.
class IErrorStringService : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IErrorStringService");

    /// None for a code that is not this module's.
    [[nodiscard]] virtual std::optional<ZqString> GetUserErrorString(ErrorCode error) const = 0;
};

/// Finds the texts in the string tables, under the keys "Error.<plug-in>.<table>.<code>".
class CErrorStringService : public CZqUnknown<IErrorStringService> {
public:
    CErrorStringService(IZqUnknown* boss, PluginID plugIn, ResourceID table);

    [[nodiscard]] std::optional<ZqString> GetUserErrorString(ErrorCode error) const override;

private:
    std::string keyPrefix_;
};

/// The text from the first service that knows the code; empty when none does.
[[nodiscard]] ZqString LookUpErrorString(ErrorCode error);
