#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the application: the host's run of the application, which the plug-in's delegate asks for once it has started
/// the interface framework. It drives the delegate from the frame to the shutdown, and returns when the application
/// has quit.
class IApplicationRun : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IApplicationRun");

    virtual void Run() = 0;
};
