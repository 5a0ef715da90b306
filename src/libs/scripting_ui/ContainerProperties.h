#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LivePropertyManager.h"

#include <deque>
#include <memory>
#include <string>

namespace Velt {

/// What a container element has beyond the component manager: its layout manager, the settings that the layout
/// reads (alignChildren, margins, orientation, spacing) with the platform's defaults, and add and remove, which
/// build and change the element tree.
class ContainerProperties : public SharedPropertyManager<ContainerProperties> {
public:
    static const JqCore::LivePropertyInfo kTable[];

    ContainerProperties();
    ~ContainerProperties() override;

    /// A setting without a value answers the platform's default, which is not stored.
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    int put(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error) override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
    /// Gives the element a layout manager of its own.
    void initDefaults(ElementBase& element) override;

    /// Appends the child; the element takes over the caller's reference.
    virtual void attachChild(ElementBase& element, ElementBase& child);
    /// Removes and releases the child, with its name.
    virtual void detachChild(ElementBase& element, ElementBase& child);
    /// The child's name, empty when it has none.
    virtual JqCore::String& childName(JqCore::String& out, ElementBase& child);
    [[nodiscard]] virtual bool acceptsChildType(ElementBase& element, const JqCore::String& type);

private:
    void add(ElementBase& element, const JqCore::Array& args, JqCore::Variant& result);
    void remove(ElementBase& element, const JqCore::Array& args, JqCore::Variant& result);
};

/// Makes every named child of a window readable as a property of it: w.okButton. The window keeps the children in
/// its named-child holder; this manager registers each name as it comes, in a registry of its own.
class ChildnameProperties : public UIElementProperties {
public:
    ChildnameProperties();
    ~ChildnameProperties() override;

    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    /// The hidden methods by which the element reports a named child added ('adnm', name and child) and gone
    /// ('rmnm', name).
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;

private:
    std::unique_ptr<JqCore::LivePropertyManager> registry_;
    /// The names the registry's records point at.
    std::deque<std::string> names_;
};

} // namespace Velt
