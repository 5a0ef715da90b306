/*
 * Answers which module an address belongs to and which file a module came from, by asking the
 * dynamic loader through dladdr. GetModuleHandleExW turns an address into the module's base, and
 * GetModuleFileNameW takes such a handle to a path. The program's own path comes from
 * /proc/self/exe instead. Failures are told through the last error.
 */
#include "platform/windows/system/Modules.h"

#include "platform/lumo/core/Unicode.h"
#include "platform/windows/system/System.h"

#include <dlfcn.h>
#include <sys/auxv.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

std::string ProgramPath()
{
    // A link that can't be read gives an empty path, which GetModuleFileNameW reports as
    // ERROR_INVALID_HANDLE.
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

/// The loader knows the program only by the name that started it, which may be relative to another folder.
bool IsProgram(const Dl_info& module)
{
    // The program headers lie in the program's own image, so their address leads to its base.
    Dl_info program{};
    return dladdr(reinterpret_cast<const void*>(getauxval(AT_PHDR)), &program) != 0
           && program.dli_fbase == module.dli_fbase;
}

std::string PathOf(HMODULE module)
{
    if (!module)
        return ProgramPath();
    Dl_info info{};
    if (dladdr(module, &info) == 0 || !info.dli_fname)
        return {};
    return IsProgram(info) ? ProgramPath() : info.dli_fname;
}

} // namespace

BOOL GetModuleHandleExW(DWORD flags, LPCWSTR name, HMODULE* module)
{
    if (!module || !(flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Dl_info info{};
    if (dladdr(name, &info) == 0 || !info.dli_fbase) {
        *module = nullptr;
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *module = static_cast<HMODULE>(info.dli_fbase);
    return TRUE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size)
{
    const std::u16string path = lumocore::ToUTF16(PathOf(module));
    if (path.empty()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // One place is kept for the terminator: a path of 10 characters with size 5 copies 4 and
    // answers 5, while size 11 takes it whole and answers 10.
    const auto copied = std::min<std::size_t>(path.size(), size - 1);
    std::copy_n(path.begin(), copied, fileName);
    fileName[copied] = u'\0';
    if (copied < path.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(copied);
}
