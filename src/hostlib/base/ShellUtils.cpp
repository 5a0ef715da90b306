#include "hostlib/base/ShellUtils.h"

#include "platform/lumo/core/Unicode.h"
#include "platform/windows/system/Shell.h"

namespace ShellUtils {

void OpenInBrowser(std::string_view address)
{
    constexpr int kShowNormal = 1;
    const std::u16string wide = lumocore::ToUTF16(address);
    ShellExecuteW(nullptr, u"open", wide.c_str(), nullptr, nullptr, kShowNormal);
}

} // namespace ShellUtils
