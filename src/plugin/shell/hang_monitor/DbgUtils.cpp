/*
 * Turns module paths and code addresses into the short texts of a stack line; the name lookup
 * needs a symbol session already opened for the process.
 */
#include "plugin/shell/hang_monitor/DbgUtils.h"

#include "platform/windows/debughelp/Symbols.h"

#include <memory>

namespace DbgUtils {

std::string basename(std::string_view path)
{
    // Either slash ends the directory part, so "a/b\c.dll" gives "c.dll"; a path without one comes
    // back whole.
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string func_name_from_address(HANDLE process, std::uint64_t address)
{
    const auto symbol = std::make_unique<SYMBOL_INFO>();
    DWORD64 displacement = 0;
    if (!SymFromAddr(process, address, &displacement, symbol.get()))
        return {};
    // The name as the module stores it, mangled unless the symbol options say otherwise.
    std::string plain(MAX_SYM_NAME, '\0');
    const DWORD length = UnDecorateSymbolName(symbol->Name, plain.data(), MAX_SYM_NAME, UNDNAME_COMPLETE);
    if (length == 0)
        return std::string(symbol->Name, symbol->NameLen);
    // The length leaves out the final NUL, so this cuts the buffer to the name itself.
    plain.resize(length);
    return plain;
}

} // namespace DbgUtils
