/*
 * Sends a window's show and hide calls on to the static show and hide of WindowElementBase, and
 * makes hidden the default state of a window.
 */
#include "libs/scripting_ui/WindowDisplayProperties.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/WindowElement.h"

#include "platform/jq/Error.h"

namespace Velt {

int WindowDisplayProperties::call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array&,
                                  JqCore::Variant& result, JqCore::Error* error)
{
    ElementBase* element = elementOf(object);
    // An object that is no element, or any other id, ends as kNoSuchMethod.
    if (!element || (id != kVeProperty_Show && id != kVeProperty_Hide))
        return object.setError(JqCore::ErrorCode::kNoSuchMethod, id, error);
    const int code = id == kVeProperty_Show ? WindowElementBase::show(*element, result, error)
                                            : WindowElementBase::hide(*element, result, error);
    return object.setError(code, id, error);
}

void WindowDisplayProperties::initDefaults(ElementBase& element)
{
    DisplayProperties::initDefaults(element);
    // Set after the base's defaults, so that false stands whatever they gave.
    setDefault(kVeProperty_Visible, JqCore::Variant(false));
}

} // namespace Velt
