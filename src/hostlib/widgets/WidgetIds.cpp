/*
 * Turns the symbolic ids of view resources into widget ids, trying a plain number first, then the
 * fixed dialog buttons, then an id derived from the name.
 */
#include "hostlib/widgets/WidgetIds.h"

#include <charconv>

WidgetID WidgetIdFromName(std::string_view name)
{
    if (name.empty())
        return kInvalidWidgetID;
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The number must fill the whole name: "12" gives 12, while "12a" stops early and is treated
    // as a name.
    if (error == std::errc() && end == name.data() + name.size())
        return WidgetID{number};
    if (name == "ok")
        return kOKButtonWidgetID;
    if (name == "cancel")
        return kCancelButtonWidgetID;
    return IdFromName<WidgetID>(name);
}
