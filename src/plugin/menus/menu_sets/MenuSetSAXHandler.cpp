#include "plugin/menus/menu_sets/api/MenuSetSAXHandler.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"

#include <charconv>

namespace {

/// Hexadecimal, with or without "0x", in either case; 0 when no digit can be read.
ActionID ParseActionID(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    std::uint32_t number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number, 16).ec != std::errc{})
        return ActionID{};
    return ActionID{number};
}

std::int32_t ParseInt(std::string_view text)
{
    std::int32_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool ParseBool(const std::optional<std::string>& text, bool fallback)
{
    if (!text)
        return fallback;
    return *text != "false" && *text != "0";
}

bool IsList(std::string_view name)
{
    return name == "hidden-submenu-list" || name == "hidden-menuitem-list" || name == "colored-submenu-list"
           || name == "colored-menuitem-list";
}

} // namespace

void MenuSetSAXHandler::StartMenuSet(const SAXAttributes& attributes)
{
    sawMenuSet_ = true;
    if (attributes.Get("file-version").value_or("") != "1") {
        wrongVersion_ = true;
        ErrorUtils::ZqSetGlobalErrorCode(kMenuSetVersionError);
        Reject("the menu set is of another file version");
        return;
    }
    const ZqString name = ZqString::Literal(attributes.Get("name").value_or(""));
    // A name is also the set's file name, and one that leads out of the set folder is no name.
    if (!FileUtils::IsValidFileName(name))
        return;
    tookName_ = receiver_.SetCurrentMenuSetInfo(name, false, ParseBool(attributes.Get("is-preset"), true), false);
}

void MenuSetSAXHandler::StartElement(std::string_view name, const SAXAttributes& attributes)
{
    if (name == "menu-set") {
        StartMenuSet(attributes);
    } else if (IsList(name)) {
        action_ = ActionID{};
        path_ = {};
        color_ = -1;
    } else if (name == "action-id") {
        action_ = ParseActionID(attributes.Get("value").value_or(""));
    } else if (name == "path") {
        path_ = ZqString::Literal(attributes.Get("value").value_or(""));
    } else if (name == "color-index") {
        color_ = ParseInt(attributes.Get("value").value_or("0"));
    }
}

void MenuSetSAXHandler::EndElement(std::string_view name)
{
    if (wrongVersion_)
        return;
    // The current values carry over from one item to the next, as the format always had them.
    if (name == "hidden-menuitem")
        receiver_.HideMenuItem(action_);
    else if (name == "hidden-submenu")
        receiver_.HideSubMenu(path_);
    else if (name == "colored-submenu")
        receiver_.SetSubMenuColor(path_, static_cast<std::uint32_t>(color_));
    else if (name == "colored-menuitem")
        receiver_.SetMenuActionColor(action_, static_cast<std::uint32_t>(color_));
}
