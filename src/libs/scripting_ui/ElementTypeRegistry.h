#pragma once

#include "libs/scripting_ui/UIElementInterface.h"

#include "platform/jq/HashTable.h"
#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"

namespace JqCore {
class Listener;
class LiveObject;
} // namespace JqCore

namespace Velt {

/// The process-wide tables that turn a type name into an element: type key or class name to prototype, type key
/// to the observer of its elements, and "Class:theme" to the widget creator. Keys of types are the parent class, a
/// colon and the type; parent "*" means any parent and an empty parent a top-level element.
struct ElementTypeRegistry {
    JqCore::HashTable<JqCore::RefPtr<JqCore::LiveObject>> prototypes;
    JqCore::HashTable<JqCore::Listener*> observers;
    JqCore::HashTable<WidgetCreator> widgetCreators;

    [[nodiscard]] static ElementTypeRegistry& get();
    /// "Parent:type", or "*:type" without a parent class.
    [[nodiscard]] static JqCore::String typeKey(const JqCore::String* parentClass, const JqCore::String& type);
    /// Forgets every registration: prototypes that are still factories stop being factories and are invalidated.
    void clear();
};

} // namespace Velt
