#include "libs/scripting_ui/ElementTypeRegistry.h"

#include "platform/jq/LiveObject.h"

namespace Velt {

ElementTypeRegistry& ElementTypeRegistry::get()
{
    static ElementTypeRegistry registry;
    return registry;
}

JqCore::String ElementTypeRegistry::typeKey(const JqCore::String* parentClass, const JqCore::String& type)
{
    if (!parentClass)
        return JqCore::String::print("*:%ls", type);
    return JqCore::String::print("%ls:%ls", *parentClass, type);
}

void ElementTypeRegistry::clear()
{
    // Take the entries first: invalidating a prototype may release elements that look the tables up.
    auto entries = std::move(prototypes);
    prototypes.clear();
    for (auto& [key, prototype] : entries) {
        if (prototype && JqCore::LiveObject::removeFactory(prototype.get()))
            prototype->invalidate();
    }
    entries.clear();
    observers.clear();
    widgetCreators.clear();
}

} // namespace Velt
