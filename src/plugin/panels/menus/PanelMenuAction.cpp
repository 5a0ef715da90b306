/*
 * Wraps the panel component's finder in an action definition, handing everything on unchanged.
 */
#include "plugin/panels/menus/PanelMenuAction.h"

ActionDefinition PanelMenuAction(PanelMenuComponent component, ActionID id, std::u16string name, std::string area)
{
    return FoundComponentAction(std::move(component), id, std::move(name), std::move(area));
}
