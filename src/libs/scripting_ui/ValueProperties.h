#pragma once

#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LiveFlags.h"

namespace Velt {

/// A number inside a range (sliders, scroll bars, progress bars): value, minvalue and maxvalue, each kept within
/// the others as they are assigned.
class ValueProperties : public SharedPropertyManager<ValueProperties> {
public:
    VELT_MANAGER_MEMBERS;

private:
    int putInRange(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error);
};

/// A true/false value: check boxes, radio buttons.
class BoolValueProperties : public SharedPropertyManager<BoolValueProperties> {
public:
    VELT_MANAGER_MEMBERS;
};

/// The step and jump increments of a scrolling control.
class ScrollingProperties : public SharedPropertyManager<ScrollingProperties> {
public:
    VELT_MANAGER_MEMBERS;
};

/// The image of an element, also named icon: an image object, or what the global object's newImage makes of
/// a value. It goes to the widget and is never read back.
class ImageProperties : public SharedPropertyManager<ImageProperties> {
public:
    static const JqCore::LivePropertyInfo kTable[];

    int put(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error) override;
    bool writeToWidget(ElementBase& element, std::uint32_t id, const JqCore::Variant& value) override;
};

/// The interface tag of image objects.
inline constexpr std::uint32_t kImageTag = JqCore::FourCC("Uimg");

} // namespace Velt
