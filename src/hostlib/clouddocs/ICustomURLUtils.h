#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <string_view>

/// A utility of the plug-in: answers the application's own URLs ("vlmid://app?action=..."), from the command line,
/// a later launch or the operating system.
class ICustomURLUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ICustomURLUtils");

    /// `url` is UTF-8 text from outside the program; anything it holds is handled safely.
    virtual void HandleCustomURL(std::string_view url) = 0;
};
