/*
 * Serves an element's visibility, both as a property and as the methods show and hide. With a live
 * widget the methods change the widget and then record the value; without one they store it for
 * later. A write of visible to the widget is sent back through the element's own show or hide,
 * which ends here again in call. The graphics object is listed as read-only and put refuses it.
 */
#include "libs/scripting_ui/DisplayProperties.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/UIWidget.h"

namespace Velt {

namespace {

using namespace manager;
namespace Code = JqCore::ErrorCode;

} // namespace

const JqCore::LivePropertyInfo DisplayProperties::kTable[] = {
    {"graphics", kVeProperty_Graphics, kReadOnly, "object"},
    {"visible", kVeProperty_Visible, kReadWrite, "boolean;;;true"},
    {"show", kVeProperty_Show, kMethod, "any"},
    {"hide", kVeProperty_Hide, kMethod, "undefined"},
    {nullptr, 0, 0, nullptr},
};

int DisplayProperties::put(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    return convertAndPut(object, id, value, error, [&](Variant& converted) {
        if (id != kVeProperty_Visible)
            throw RuntimeError(Code::kNotHandled);
        converted = Variant(converted.getBool());
    });
}

int DisplayProperties::call(LiveObject& object, std::uint32_t id, const Array&, Variant& result, JqCore::Error* error)
{
    if (id != kVeProperty_Show && id != kVeProperty_Hide)
        return object.setError(Code::kNoSuchMethod, id, error);
    const bool show = id == kVeProperty_Show;
    int code = guardedCall(object, id, result, error, [&] {
        ElementBase* element = elementOf(object);
        if (!element)
            throw RuntimeError(Code::kMissingObject);
        if (UIWidget* widget = widgetOf(*element)) {
            // The value is recorded without applying it. Applying would lead to writeToWidget,
            // which calls this method again.
            widget->setVisible(show);
            element->setProperty(kVeProperty_Visible, Variant(show), false);
        } else if (const int putCode = DisplayProperties::put(object, kVeProperty_Visible, Variant(show), nullptr)) {
            // The code from put is thrown so that guardedCall reports it like other failures of
            // the method.
            throw RuntimeError(putCode);
        }
    });
    // A successful show answers 0, while hide sets no result here.
    if (code == 0 && show)
        result = Variant(0);
    return code;
}

void DisplayProperties::initDefaults(ElementBase&)
{
    setDefault(kVeProperty_Visible, Variant(true));
}

void DisplayProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidget* widget = widgetOf(element);
    if (widget && id == kVeProperty_Visible)
        widgetHolds([&] { out = Variant(widget->isVisible()); });
}

bool DisplayProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    if (!widgetOf(element))
        return false;
    if (id == kVeProperty_Visible) {
        Variant ignored;
        // Going through the element instead of the widget lets ElementBase::call hide or show the
        // children of a container that is no window.
        element.call(value.getBool() ? kVeProperty_Show : kVeProperty_Hide, Array(), ignored);
    }
    return true;
}

} // namespace Velt
