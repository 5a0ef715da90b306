#include "platform/windows/system/Shell.h"

#include "platform/lumo/core/Unicode.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

bool gOpens = false;

std::vector<std::string>& Opened()
{
    static std::vector<std::string> opened;
    return opened;
}

/// "scheme://...", with a scheme of a letter and then letters, digits, "+", "-" or ".".
bool IsAddress(std::string_view text)
{
    const auto end = text.find("://");
    if (end == std::string_view::npos || end == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

/// Runs the desktop's opener, which hands the address on and returns; waiting for it leaves no zombie behind.
bool Launch(const std::string& address)
{
    char opener[] = "xdg-open";
    std::string argument = address;
    char* arguments[] = {opener, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0)
        return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What ShellExecuteW answers: above 32 for success, SE_ERR_NOASSOC and ERROR_FILE_NOT_FOUND otherwise.
HINSTANCE Result(intptr_t code)
{
    return reinterpret_cast<HINSTANCE>(code);
}

} // namespace

HINSTANCE ShellExecuteW(HWND, const char16_t* verb, const char16_t* file, const char16_t*, const char16_t*, int)
{
    if (!verb || std::u16string_view(verb) != u"open" || !file)
        return Result(31);
    const std::string address = lumocore::ToUTF8(std::u16string_view(file));
    if (!IsAddress(address))
        return Result(2);
    Opened().push_back(address);
    if (gOpens && !Launch(address))
        return Result(31);
    return Result(42);
}

namespace windows {

void SetShellOpensAddresses(bool opens)
{
    gOpens = opens;
}

const std::vector<std::string>& ShellOpenedAddresses()
{
    return Opened();
}

} // namespace windows
