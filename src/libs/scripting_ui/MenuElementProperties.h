#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LivePropertyManager.h"
#include "platform/jq/String.h"

namespace Velt {

/// What the menu-element manager asks of a menu element beyond what every element does. A menu element answers
/// it as its interface 'M  .'.
class MenuElementOperations {
public:
    virtual ~MenuElementOperations() = default;
    /// The menu or item of that id or path under this one, or null.
    [[nodiscard]] virtual JqCore::LiveObject* findMenu(const JqCore::String& id) = 0;
    virtual void removeAllItems() = 0;
};

/// The properties and methods of menus and menu items: checked, enabled, text, shortcut key, the read-only id,
/// location, type and separators, and find, notify, remove and show. One manager serves every menu element. A
/// shortcutKey that names no key is refused with 19 before it is stored, so that the value and the key the widget
/// has stay the same.
class MenuElementProperties : public SharedPropertyManager<MenuElementProperties> {
public:
    VELT_MANAGER_MEMBERS;
    VELT_MANAGER_CALL;
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
};

} // namespace Velt
