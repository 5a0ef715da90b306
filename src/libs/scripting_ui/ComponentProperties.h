#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LivePropertyManager.h"

namespace Velt {

/// What every element has: its alignment in the parent, enabled state, help tip, indentation, layout and text
/// directions, type, creation properties and its place in the tree (children, parent, window), and toSource.
class ComponentProperties : public SharedPropertyManager<ComponentProperties> {
public:
    VELT_MANAGER_MEMBERS;
    VELT_MANAGER_CALL;

    /// An alignment as it is stored: an array keeps its first two entries as names (a number becomes the name of
    /// its Alignment constant); anything else becomes its text. Throws 19 for a short array or an entry that names
    /// no constant, -33 without the Alignment constants.
    virtual void convertAlignment(JqCore::Variant& value, JqCore::Error* error);
    /// A writing direction as it is stored: a name ("ltr", "RTL") or number of a WritingDirection constant
    /// becomes that number; undefined and null become null, which inherits the parent's. Throws 19 and -33.
    virtual void convertWritingDirection(JqCore::Variant& value, JqCore::Error* error);
    /// The direction that applies: `value`, or for null the nearest ancestor's (the platform's for a window).
    virtual void effectiveDirection(JqCore::Variant& out, ElementBase& element, std::uint32_t id,
                                    const JqCore::Variant& value);
};

} // namespace Velt
