#include "plugin/shell/ModuleEntry.h"

#include <dlfcn.h>

namespace {

// The loader runs it once the module's globals are built; it stands where a DLL entry would on Windows.
[[gnu::constructor]] void OnModuleAttached()
{
    WBaseResourceAccess::SetResourceFile(PlugInResourceInfo(), ThisModuleFile());
}

} // namespace

ResourceFileInfo& PlugInResourceInfo()
{
    static ResourceFileInfo info;
    return info;
}

TyFile ThisModuleFile()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&PlugInResourceInfo), &info) == 0 || !info.dli_fname)
        return {};
    return TyFile(std::filesystem::path(info.dli_fname));
}
