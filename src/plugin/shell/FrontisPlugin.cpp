#include "plugin/shell/FrontisPlugin.h"

#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/GRUser.h"
#include "plugin/interface_bus/api/WOQClient.h"
#include "plugin/shell/ModuleEntry.h"

namespace {

/// The folders of resources/ that hold the views of the plug-in's dialogs.
constexpr const char* kDialogFolders[] = {"alert_dialogs", "document_feedback", "feedback",   "generative",
                                          "gen_widgets",   "orakuworkflow",     "page_sizes", "settings"};

void AddDialogResources()
{
    const auto dialogs = FromApplication<IDialogManager>();
    if (!dialogs)
        return;
    for (const char* folder : kDialogFolders)
        dialogs->AddResourceFolder(kFrontisPluginID, folder);
}

// Made while the module's globals are built, before the host can call anything of the module.
FrontisPlugin gFrontisPlugin(PlugInResourceInfo());

} // namespace

bool FrontisPlugin::Load(ISession* session)
{
    if (!PlugIn::Load(session))
        return false;

    const WOQGetAddrProc getAddrProc = GRUser::Instance().GetAddrProc();
    ASSERT_MSG(getAddrProc != nullptr, "getAddrProc != nil");
    if (!BindWOQClient(getAddrProc))
        return false;
    AddDialogResources();
    return true;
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
