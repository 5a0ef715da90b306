/*
 * Reads the stack of one thread of this process and writes a text line for each frame: module
 * file, offset in the module and, when known, the function. A SymbolSession spans the whole
 * collection, because the module and name lookups depend on it. GetThreadStackFrames returns true
 * when it had to give up, with the failing call and its error code as the last line.
 */
#include "plugin/shell/hang_monitor/ThreadStackCollectorWin.h"

#include "plugin/shell/hang_monitor/DbgUtils.h"

#include "platform/windows/debughelp/Symbols.h"
#include "platform/windows/system/System.h"

#include <array>
#include <cstdio>
#include <memory>

namespace StackTraceLogging {
namespace {

constexpr DWORD kSymbolOptions = SYMOPT_DEBUG | SYMOPT_DISABLE_SYMSRV_AUTODETECT | SYMOPT_DEFERRED_LOADS;
constexpr DWORD kModulePathCapacity = 259;

std::string Failure(std::string_view call)
{
    // To be called right after the failing call, since a later system call can replace the error
    // code.
    return std::string(call) + " Failed " + std::to_string(GetLastError());
}

// The path is narrowed by keeping the low byte of each unit, as the report has always shown it.
std::string Narrowed(const WCHAR* text)
{
    std::string narrow;
    for (; *text != 0; ++text)
        narrow += static_cast<char>(*text & 0xFF);
    // Units above 0xFF lose their high byte: 0x0141 becomes 0x41, the letter A.
    return narrow;
}

std::string Hex(std::uint64_t value)
{
    // Room for "0x", the 16 digits of the largest value and the NUL, 19 characters in all.
    std::array<char, 24> text{};
    std::snprintf(text.data(), text.size(), "0x%llx", static_cast<unsigned long long>(value));
    return text.data();
}

// Ends the symbol session however collecting ends.
class SymbolSession {
public:
    explicit SymbolSession(std::vector<std::string>& lines)
        : process_(GetCurrentProcess())
    {
        SymSetOptions(kSymbolOptions);
        initialized_ = SymInitialize(process_, nullptr, TRUE) != FALSE;
        // A failed start only adds a line; collecting goes on, and the destructor then skips the
        // cleanup.
        if (!initialized_)
            lines.push_back("SymInitialize Failed " + std::to_string(GetLastError()));
    }
    ~SymbolSession()
    {
        if (initialized_)
            SymCleanup(process_);
    }
    // A copy would end the same session a second time.
    SymbolSession(const SymbolSession&) = delete;
    SymbolSession& operator=(const SymbolSession&) = delete;

    [[nodiscard]] HANDLE Process() const { return process_; }

private:
    HANDLE process_;
    bool initialized_ = false;
};

} // namespace

bool ThreadStackCollectorWin::GetThreadStackFrames(std::vector<std::string>& lines, unsigned frameLimit) const
{
    const SymbolSession symbols(lines);

    const HANDLE thread = OpenThread(THREAD_ALL_ACCESS, FALSE, threadId_);
    const auto context = std::make_unique<CONTEXT>();
    // Must be set before the call below, which reads from it which registers to fetch.
    context->ContextFlags = CONTEXT_FULL;
    if (thread == nullptr || !GetThreadContext(thread, context.get())) {
        lines.push_back(Failure("GetThreadContext"));
        return true;
    }

    std::vector<DWORD64> frames(std::min(frameLimit, kMaxContextFrames));
    // Cut to the frames really found; leftover zero addresses would otherwise fail the module
    // lookup.
    frames.resize(StackWalkFrames(*context, frames.data(), static_cast<DWORD>(frames.size())));
    for (const DWORD64 address : frames) {
        const DWORD64 base = SymGetModuleBase64(symbols.Process(), address);
        if (base == 0) {
            lines.push_back(Failure("SymGetModuleBase"));
            return true;
        }
        WCHAR path[kModulePathCapacity]{};
        // A module's handle is its load address, so the base can serve as the handle.
        if (GetModuleFileNameW(reinterpret_cast<HMODULE>(base), path, kModulePathCapacity) == 0) {
            lines.push_back(Failure("GetModuleFileNameW"));
            return true;
        }
        // The offset does not depend on where the module was loaded: base 0x10000000 and address
        // 0x10001234 give "0x1234".
        std::string line = DbgUtils::basename(Narrowed(path)) + " - " + Hex(address - base);
        if (const auto name = DbgUtils::func_name_from_address(symbols.Process(), address); !name.empty())
            line += " - " + name;
        lines.push_back(std::move(line));
    }
    return false;
}

} // namespace StackTraceLogging
