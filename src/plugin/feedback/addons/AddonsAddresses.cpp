#include "plugin/feedback/addons/AddonsAddresses.h"

#include "platform/lumo/core/Unicode.h"
#include "platform/windows/Shell.h"

namespace addons {

void AppendQueryParameter(std::string& address, std::string_view key, std::string_view value)
{
    if (value.empty())
        return;
    address += address.find('?') == std::string::npos ? '?' : '&';
    address.append(key).append("=").append(value);
}

void OpenInBrowser(const std::string& address)
{
    const std::u16string wide = lumocore::ToUTF16(address);
    ShellExecuteW(nullptr, u"open", wide.c_str(), nullptr, nullptr, 1);
}

} // namespace addons
