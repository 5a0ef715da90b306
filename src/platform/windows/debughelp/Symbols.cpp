/*
 * Answers questions about code addresses from what the dynamic loader knows of the running
 * process. dladdr finds the module and the nearest exported symbol, the C++ runtime demangles
 * names, and a walk over the loaded objects turns a module's base back into its path. The options
 * and the count of initializations are the only state, both atomic. The lookups do not check the
 * count, and of the options only SYMOPT_UNDNAME changes a result. Failures leave their reason in
 * the last error.
 */
#include "platform/windows/debughelp/Symbols.h"

#include "platform/windows/codepages/CodePages.h"
#include "platform/windows/system/System.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::atomic<DWORD> options = SYMOPT_UNDNAME | SYMOPT_DEFERRED_LOADS;
std::atomic<int> initializations = 0;

bool IsCurrentProcess(HANDLE process)
{
    return process == GetCurrentProcess();
}

struct ModuleSearch {
    std::uintptr_t base = 0;
    std::string path;
    bool found = false;
};

// The object whose lowest loaded segment starts at the base.
int MatchModule(dl_phdr_info* info, size_t, void* data)
{
    auto& search = *static_cast<ModuleSearch*>(data);
    std::uintptr_t lowest = UINTPTR_MAX;
    // Segment addresses are relative to the load address. A program linked at a fixed place has
    // load address 0 and a first segment at, say, 0x400000, so its base is 0x400000.
    for (int index = 0; index < info->dlpi_phnum; ++index)
        if (info->dlpi_phdr[index].p_type == PT_LOAD)
            lowest = std::min<std::uintptr_t>(lowest, info->dlpi_addr + info->dlpi_phdr[index].p_vaddr);
    // Base 0 stands for the program itself, which the loader lists first and with an empty name. A
    // nonzero answer ends the walk.
    if (lowest != search.base && !(search.base == 0 && info->dlpi_name[0] == '\0'))
        return 0;
    search.found = true;
    search.path = info->dlpi_name;
    return 1;
}

std::string ProgramPath()
{
    char path[4096];
    // readlink does not terminate the text, so the string is built from the length. A failure
    // gives an empty path.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path));
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

std::string Demangled(const char* name)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. A name it cannot read, such
    // as a C function's, comes back unchanged.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                            &std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

} // namespace

DWORD SymSetOptions(DWORD newOptions)
{
    return options.exchange(newOptions);
}

DWORD SymGetOptions()
{
    return options.load();
}

BOOL SymInitialize(HANDLE process, const char*, BOOL)
{
    if (!IsCurrentProcess(process)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    ++initializations;
    return TRUE;
}

BOOL SymCleanup(HANDLE process)
{
    int count = initializations.load();
    if (!IsCurrentProcess(process) || count == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // A failed exchange reloads count, so the loop tries again with the new value and stops at 0.
    // Cleanups that race cannot take the counter below zero.
    while (count > 0 && !initializations.compare_exchange_weak(count, count - 1)) { }
    return TRUE;
}

DWORD64 SymGetModuleBase64(HANDLE process, DWORD64 address)
{
    Dl_info info{};
    if (!IsCurrentProcess(process) || dladdr(reinterpret_cast<void*>(address), &info) == 0
        || info.dli_fbase == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    return reinterpret_cast<DWORD64>(info.dli_fbase);
}

DWORD UnDecorateSymbolName(const char* name, char* undecorated, DWORD size, DWORD)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                            &std::free);
    // A size of 0 is refused here because size - 1 below would wrap round to a huge length.
    if (status != 0 || !plain || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const auto length = static_cast<DWORD>(std::min<size_t>(std::strlen(plain.get()), size - 1));
    std::memcpy(undecorated, plain.get(), length);
    undecorated[length] = '\0';
    return length;
}

BOOL SymFromAddr(HANDLE process, DWORD64 address, DWORD64* displacement, SYMBOL_INFO* symbol)
{
    Dl_info info{};
    if (!IsCurrentProcess(process) || symbol == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (dladdr(reinterpret_cast<void*>(address), &info) == 0 || info.dli_sname == nullptr) {
        SetLastError(ERROR_INVALID_ADDRESS);
        return FALSE;
    }
    const std::string name = (SymGetOptions() & SYMOPT_UNDNAME) ? Demangled(info.dli_sname) : info.dli_sname;
    // The capacity includes the terminator: a MaxNameLen of 10 keeps 9 characters, and 0 still
    // writes an empty name. NameLen is the length after the cut.
    const DWORD capacity = std::min(symbol->MaxNameLen, MAX_SYM_NAME);
    const auto length = static_cast<DWORD>(std::min<size_t>(name.size(), capacity > 0 ? capacity - 1 : 0));
    std::memcpy(symbol->Name, name.data(), length);
    symbol->Name[length] = '\0';
    symbol->NameLen = length;
    symbol->Address = reinterpret_cast<DWORD64>(info.dli_saddr);
    symbol->ModBase = reinterpret_cast<DWORD64>(info.dli_fbase);
    if (displacement != nullptr)
        *displacement = address - symbol->Address;
    return TRUE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size)
{
    ModuleSearch search{.base = reinterpret_cast<std::uintptr_t>(module)};
    dl_iterate_phdr(MatchModule, &search);
    if (!search.found) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (search.path.empty())
        search.path = ProgramPath();

    // UTF-16 never needs more units than UTF-8 has bytes, so the path's size is enough room. The
    // string then shrinks to what was converted, or to nothing on failure.
    std::u16string wide(search.path.size(), u'\0');
    const int converted = MultiByteToWideChar(CP_UTF8, 0, search.path.data(), static_cast<int>(search.path.size()),
                                              wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<size_t>(std::max(converted, 0)));
    if (size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // As on Windows: a path that does not fit is cut, still terminated, and the answer is the size.
    const bool fits = wide.size() < size;
    // A path of 10 units needs a size of 11. With 11 the answer is 10 and ERROR_SUCCESS; with 10,
    // 9 units and the terminator are written and the answer is again 10, so only the last error
    // tells them apart.
    const auto length = static_cast<DWORD>(fits ? wide.size() : size - 1);
    std::copy_n(wide.data(), length, fileName);
    fileName[length] = u'\0';
    if (!fits) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    SetLastError(ERROR_SUCCESS);
    return length;
}
