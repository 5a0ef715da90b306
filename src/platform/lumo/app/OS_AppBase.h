#pragma once

#include "platform/lumo/app/AppBase.h"

namespace nalu::app {

/// What an application does on this operating system: the end of its event loop and the default start and end.
class OS_AppBase : public AppBase {
public:
    /// Asks the running loop to end, as the user's quit does.
    virtual void EndEventLoop();

protected:
    bool InitApplication(AppInitArgs& /*args*/) override { return true; }
    void TerminateApplication() override { }
};

} // namespace nalu::app
