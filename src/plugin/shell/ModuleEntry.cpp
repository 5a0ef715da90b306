#include "plugin/shell/ModuleEntry.h"

#include "platform/windows/system/Modules.h"

#include <string>

namespace {

HMODULE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&PlugInResourceInfo), &module);
    return module;
}

/// The module's path, however long: a path cut at the buffer's end would name another file.
TyFile FileOfModule(HMODULE module)
{
    std::u16string path(MAX_PATH, u'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return TyFile(std::filesystem::path(path));
        }
        path.resize(path.size() * 2);
    }
}

// The loader runs it once the module's globals are built; it stands where the system's call of a DLL's entry would.
[[gnu::constructor]] void OnModuleAttached()
{
    DllMain(ThisModule(), DLL_PROCESS_ATTACH, nullptr);
}

} // namespace

ResourceFileInfo& PlugInResourceInfo()
{
    static ResourceFileInfo info;
    return info;
}

TyFile ThisModuleFile()
{
    return FileOfModule(ThisModule());
}

BOOL DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
        WBaseResourceAccess::SetResourceFile(PlugInResourceInfo(), FileOfModule(instance));
    return TRUE;
}
