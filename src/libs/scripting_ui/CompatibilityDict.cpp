/*
 * Stores flags that can be given a value once and answers whether one is on. An id that is missing
 * or still undefined can be assigned; after that, put refuses it.
 */
#include "libs/scripting_ui/CompatibilityDict.h"

#include "platform/jq/Error.h"
#include "platform/jq/Variant.h"

namespace Velt {

int CompatibilityDict::put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error)
{
    JqCore::Variant current;
    if (genericGet(id, current, nullptr) == 0 && current.isDefined()) {
        JqCore::String name;
        getNameForID(id, name);
        if (error)
            error->push(JqCore::ErrorCode::kGeneral, JqCore::String::print("Cannot redefine %ls", name));
        return JqCore::ErrorCode::kGeneral;
    }
    return JqCore::LiveObject::put(id, value, error);
}

bool CompatibilityDict::isEnabled(const JqCore::String& name)
{
    // A failed lookup or an undefined value counts as off, so callers need not test for existence
    // first.
    JqCore::Variant value;
    return get(name, value, nullptr) == 0 && value.isDefined() && value.getBool();
}

} // namespace Velt
