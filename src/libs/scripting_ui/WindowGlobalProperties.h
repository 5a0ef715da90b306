#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/Array.h"

namespace Velt {

/// What scripts reach through the Window class itself: the dialogs alert, confirm and prompt, the window search
/// find, and the global object's compatibility, frameworkName, version, coreVersion and getResourceText. The root
/// window, which stands for the class, carries the one instance.
class WindowGlobalProperties : public SharedPropertyManager<WindowGlobalProperties> {
public:
    static const JqCore::LivePropertyInfo kTable[];

    WindowGlobalProperties() = default;
    ~WindowGlobalProperties() override = default;

    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    VELT_MANAGER_CALL;

    /// The factory's prompt of (message, text, title): the entered text, or null when cancelled.
    virtual int prompt(const JqCore::Array& args, JqCore::Variant& result);
    /// The first window among the object's children named `title`, or with a type first, of that text and type;
    /// else the factory's own search. 20 without a first argument.
    virtual int find(JqCore::LiveObject& object, const JqCore::Array& args, JqCore::Variant& result);
};

} // namespace Velt
