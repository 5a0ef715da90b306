#include "host/app/session/PlugInModule.h"

#include "host/app/startup/StartupError.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "platform/lumo/core/MainThread.h"

#include <dlfcn.h>

namespace {

std::string LastLoaderError()
{
    const char* text = dlerror();
    return text ? text : "unknown reason";
}

} // namespace

PlugInModule::PlugInModule(const std::filesystem::path& file)
    : file_(file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error))
        throw StartupError("the plug-in module " + file_.string() + " is missing");

    // Its symbols stay its own: two modules may use the same names.
    handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw StartupError("cannot load the plug-in module: " + LastLoaderError());

    using Entry = IPlugIn* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle_, "GetPlugIn"));
    plugIn_ = entry ? entry() : nullptr;
    if (!plugIn_) {
        dlclose(handle_);
        throw StartupError("the plug-in module " + file_.string() + " has no plug-in (GetPlugIn)");
    }
}

PlugInModule::~PlugInModule()
{
    // A call that the plug-in posted after the main loop had gone never runs; it goes while its code is still there.
    lumocore::threads::DiscardWaitingCalls();
    dlclose(handle_);
}

std::filesystem::path PlugInModule::DefaultFile()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().parent_path() / "plugins" / "Frontis.qmod";
}
