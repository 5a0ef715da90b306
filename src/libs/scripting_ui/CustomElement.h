#pragma once

#include "libs/scripting_ui/ElementBase.h"

#include "platform/jq/Refcountable.h"

#include <cstdint>

namespace Velt {

class UIElementProperties;

/// The element of controls whose look and behaviour the script or the application supplies: the script class
/// "Custom" with its types "customView", "customButton" and "customBoundedValue", and every class that the
/// application registers through createCustomElement. Its property managers follow its kind flags; for "Custom"
/// the kind flags follow the type.
class CustomElement : public ElementBase {
public:
    /// The prototype of the class "Custom", whose widgets `widgetCreator` makes; it registers the class and its
    /// three types under any parent.
    explicit CustomElement(WidgetCreator widgetCreator);
    /// The prototype of an application's class; it registers the class and `type` under any parent with
    /// `observer`. Throws RuntimeError (516 for a type already registered).
    CustomElement(const JqCore::String& className, const JqCore::String& type, std::uint32_t kindFlags,
                  JqCore::Listener* observer);
    /// An element made from a prototype of `className`.
    CustomElement(const JqCore::String& className, const JqCore::String& type, std::uint32_t kindFlags,
                  ElementBase* parent, const JqCore::Array& creationArguments);
    ~CustomElement() override;

    void setType(const JqCore::String& type) override;
    JqCore::RefPtr<ElementBase> createElement(ElementBase* parent, const JqCore::String& type,
                                              const JqCore::Array& creationArguments) override;

    /// The kind flags of "Custom" elements of a type.
    [[nodiscard]] static std::uint32_t kindFlagsForType(const JqCore::String& type);
    /// The kind flags of an application class from createCustomElement's option bits.
    [[nodiscard]] static std::uint32_t kindFlagsForOptions(std::uint32_t options);
    /// The widget creator of the application classes' elements; the library never sets it.
    static void setDefaultWidgetCreator(WidgetCreator creator);
    [[nodiscard]] static WidgetCreator getDefaultWidgetCreator();
    /// Live custom elements.
    [[nodiscard]] static std::int32_t instanceCount();

private:
    void initialize();
    void configure(const JqCore::String& type);
    void addManager(JqCore::RefPtr<UIElementProperties>& field, JqCore::RefPtr<UIElementProperties> manager);

    JqCore::RefPtr<UIElementProperties> containerManager_;
    JqCore::RefPtr<UIElementProperties> controlManager_;
    JqCore::RefPtr<UIElementProperties> imageManager_;
    JqCore::RefPtr<UIElementProperties> textManager_;
    JqCore::RefPtr<UIElementProperties> textSelectionManager_;
    JqCore::RefPtr<UIElementProperties> valueManager_;
};

} // namespace Velt
