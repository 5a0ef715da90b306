#include "hostlib/actions/ComponentAction.h"

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/object_model/InterfacePtr.h"

ActionDefinition ComponentAction(IActionComponent& component, ActionID id, std::u16string name, std::string area)
{
    auto held = InterfacePtr<IActionComponent>::Retain(&component);
    return {
        .id = id,
        .name = std::move(name),
        .perform = [held = std::move(held), id] { held->DoAction(nullptr, id, POINT{}, nullptr); },
        .area = std::move(area),
    };
}
