#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string_view>

/// On the session: hands a message to another of the maker's applications on this machine, such as its desktop
/// application, which may answer it in its own time.
class IApplicationMessenger : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90449};

    /// Sends `payload` under the message type `type` to the application that `target` names. Whether it arrives is
    /// not told.
    virtual void SendApplicationMessage(std::string_view type, std::string_view payload, std::string_view target) = 0;
};
