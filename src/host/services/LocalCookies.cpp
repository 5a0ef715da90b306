#include "host/services/LocalCookies.h"

#include "host/services/LocalGenerativeService.h"
#include "hostlib/base/CookiesManager.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFeatureManager.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>

namespace {

/// A line of a profile's list without its comment and the blanks around it; empty when nothing is left.
std::string Entry(std::string line)
{
    line = line.substr(0, line.find('#'));
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

} // namespace

void ReadFeatureCookies()
{
    CookiesManager& cookies = *CookiesManager::GetInstance();
    cookies.ClearCookies();
    std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Cookies.txt")).GetPath());
    std::string line;
    while (std::getline(file, line)) {
        const std::string entry = Entry(line);
        if (entry.empty())
            continue;
        // The cookie's number, and after a blank the text it carries, if any.
        const std::size_t blank = std::min(entry.find_first_of(" \t"), entry.size());
        int32_t cookie = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + blank, cookie);
        // A line that does not begin with one number, as a misspelt one, is passed over.
        if (error != std::errc() || end != entry.data() + blank)
            continue;
        if (blank == entry.size())
            cookies.SetCookiePresent(cookie, true);
        else
            cookies.SetCookieValue(cookie, Entry(entry.substr(blank)));
    }
}

void ReadTextToCopyState()
{
    uint32_t& state = LocalGenerativeService::Instance().textToCopyState;
    state = 0;
    std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("TextToCopy.txt")).GetPath());
    std::string line;
    while (std::getline(file, line)) {
        const std::string entry = Entry(line);
        if (entry.empty())
            continue;
        uint32_t value = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        if (error == std::errc() && end == entry.data() + entry.size()) {
            state = value;
            return;
        }
    }
}

void ReadFeatureFlags()
{
    std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Features.txt")).GetPath());
    std::string line;
    while (std::getline(file, line)) {
        const std::string entry = Entry(line);
        if (entry.empty())
            continue;
        // The flag's name, and after a blank the settings that come with it, if any.
        const std::size_t blank = std::min(entry.find_first_of(" \t"), entry.size());
        TyFeatureManager::SetFeature(entry.substr(0, blank), {.metaData = Entry(entry.substr(blank))});
    }
}
