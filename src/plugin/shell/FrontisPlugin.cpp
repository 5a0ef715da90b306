#include "plugin/shell/FrontisPlugin.h"

#include "hostlib/session/GRUser.h"
#include "plugin/interface_bus/api/WOQClient.h"
#include "plugin/shell/ModuleEntry.h"

namespace {

// Made while the module's globals are built, before the host can call anything of the module.
FrontisPlugin gFrontisPlugin(PlugInResourceInfo());

} // namespace

bool FrontisPlugin::Load(ISession* session)
{
    if (!PlugIn::Load(session))
        return false;

    const WOQGetAddrProc getAddrProc = GRUser::Instance().GetAddrProc();
    ASSERT_MSG(getAddrProc != nullptr, "getAddrProc != nil");
    return BindWOQClient(getAddrProc);
}

bool FrontisPlugin::Unload()
{
    PlugIn::Unload();
    UnbindWOQClient();
    return true;
}

extern "C" [[gnu::visibility("default")]] IPlugIn* GetPlugIn()
{
    return &gFrontisPlugin;
}
