/*
 * Builds a query pair by pair; the address itself shows which separator comes next, so no state is
 * kept.
 */
#include "plugin/feedback/addons/AddonsAddresses.h"

namespace addons {

void AppendQueryParameter(std::string& address, std::string_view key, std::string_view value)
{
    if (value.empty())
        return;
    address += address.find('?') == std::string::npos ? '?' : '&';
    address.append(key).append("=").append(value);
}

} // namespace addons
