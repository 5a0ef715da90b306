#include "host/services/LocalCookies.h"

#include "hostlib/base/CookiesManager.h"
#include "hostlib/base/FileUtils.h"

#include <charconv>
#include <fstream>
#include <string>

void ReadFeatureCookies()
{
    CookiesManager& cookies = *CookiesManager::GetInstance();
    cookies.ClearCookies();
    std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Cookies.txt")).GetPath());
    std::string line;
    while (std::getline(file, line)) {
        line = line.substr(0, line.find('#'));
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        const auto last = line.find_last_not_of(" \t\r");
        int32_t cookie = 0;
        const auto [end, error] = std::from_chars(line.data() + first, line.data() + last + 1, cookie);
        // A line that is not one number, as a misspelt one, is passed over.
        if (error == std::errc() && end == line.data() + last + 1)
            cookies.SetCookiePresent(cookie, true);
    }
}
