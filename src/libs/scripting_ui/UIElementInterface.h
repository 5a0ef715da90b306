#pragma once

#include "platform/jq/HashTable.h"
#include "platform/jq/SimpleArray.h"
#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <cstdint>

namespace JqCore {
class Error;
class Listener;
class LiveObject;
} // namespace JqCore

namespace Velt {

class ElementBase;
class UIWidget;

/// Makes the platform widget of an element (the second argument is always 0), or null.
using WidgetCreator = UIWidget* (*)(ElementBase* element, int reserved);

/// What the application's widget set asks of an element, with codes instead of exceptions: its registrations,
/// the ids it keeps read-only, hidden or in the widget, and its place and size. Every element answers it
/// (interface 'M  9').
class UIElementInterface {
public:
    virtual ~UIElementInterface() = default;

    [[nodiscard]] virtual JqCore::LiveObject* getLiveObject() = 0;
    [[nodiscard]] virtual JqCore::HashTable<JqCore::Variant>& getCreationProperties() = 0;
    /// A new class of custom elements named `className`, of type `type` under any parent. The option bits choose
    /// its kind: 0x01 container, 0x02 control, 0x04 text, 0x08 text selection, 0x10 bounded value, 0x20 boolean
    /// value, 0x40 focusable.
    virtual int createCustomElement(const JqCore::String& className, const JqCore::String& type, std::uint32_t options,
                                    JqCore::Listener* observer, JqCore::Error* error) = 0;
    virtual int registerElementType(const JqCore::String& type, const JqCore::String* parentClass,
                                    JqCore::Listener* observer, JqCore::Error* error) = 0;
    /// Windows register at top level, every other class under any parent.
    virtual int registerOwnType(const JqCore::String& type, JqCore::Listener* observer, JqCore::Error* error) = 0;
    virtual int unregisterOwnType(const JqCore::String& type, JqCore::Error* error) = 0;
    [[nodiscard]] virtual bool isTypeRegistered(const JqCore::String& type, const JqCore::String& parentClass) = 0;
    /// The registered prototype of a class name or a type key, or null.
    [[nodiscard]] virtual JqCore::LiveObject* findPrototype(const JqCore::String& key) = 0;
    /// Sets the creator of the element's class for a theme ("" is the class's default); the previous one.
    virtual WidgetCreator setWidgetCreator(const JqCore::String& theme, WidgetCreator creator) = 0;
    [[nodiscard]] virtual WidgetCreator getWidgetCreator(const JqCore::String& theme) = 0;

    /// An empty list ends the rule.
    virtual void setReadOnlyProperties(const JqCore::SimpleArray& ids) = 0;
    virtual void setHiddenProperties(const JqCore::SimpleArray& ids) = 0;
    /// These ids live in the widget: they are never stored, and a set does not read the old value first.
    virtual void markWidgetOwnedProperties(const JqCore::SimpleArray& ids) = 0;
    virtual int putProperty(std::uint32_t id, const JqCore::Variant& value) = 0;
    virtual int setLocation(std::int32_t x, std::int32_t y) = 0;
    virtual int setSize(std::int32_t width, std::int32_t height) = 0;
    /// 32 for an element that is no container.
    virtual int enableFocusCycling() = 0;
    /// 502 for an element that is no window.
    virtual int notifyActivation(bool active) = 0;
    /// Records "style" or "theme" among the creation properties; 2 for any other key.
    virtual int setStyleOrTheme(const JqCore::String& key, JqCore::Variant value) = 0;
};

} // namespace Velt
