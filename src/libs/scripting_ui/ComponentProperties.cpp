/*
 * Converts, stores and describes the properties common to elements, and passes some of them on to
 * the native widget. An assignment enters through put, which turns the script's value into its
 * stored form or throws a RuntimeError inside convertAndPut. writeToWidget then takes a stored
 * value to the widget, and readFromWidget gets the enabled state back from it. Directions may be
 * stored as null, meaning inherited, so they are resolved only when written to the widget.
 */
#include "libs/scripting_ui/ComponentProperties.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/ValueHelpers.h"

#include <cmath>

namespace Velt {

namespace {

using namespace manager;
namespace Code = JqCore::ErrorCode;

constexpr std::uint32_t kLayoutDirection = JqCore::FourCC("ldir");
constexpr std::uint32_t kTextDirection = JqCore::FourCC("tdir");
constexpr std::uint32_t kDirectionKind = JqCore::MemberFlags(0x62, 255);
constexpr std::uint32_t kNamelessKind = 0x21;
constexpr int kLeftToRight = 0;

/// A number that must be an unsigned 32-bit integer; 41 with the value otherwise.
double indentOf(const Variant& value)
{
    const double n = value.getNumber();
    // The test is phrased as a negated conjunction so that NaN, for which each comparison is
    // false, is refused too. 4294967295 passes; 2.5 fails because its floor is 2.
    if (!(n >= 0 && n <= 4294967295.0 && n == std::floor(n)))
        throw RuntimeError(Code::kOutOfRange, value);
    return n;
}

} // namespace

// The row of nulls ends the table. The nameless row gives the name property an id here without a
// script-visible name.
const JqCore::LivePropertyInfo ComponentProperties::kTable[] = {
    {"alignment", kVeProperty_Alignment, kReadWrite, "string;;;center"},
    {"children", kVeProperty_Children, kReadOnly, "object;;;;true"},
    {"properties", kVeProperty_CreationProps, kReadWrite, "object"},
    {"enabled", kVeProperty_Enabled, kReadWrite, "boolean;;;true"},
    {"helpTip", kVeProperty_HelpTip, kReadWrite, "string"},
    {"indent", kVeProperty_Indent, kReadWrite, "number;0;;0"},
    {"layoutDirection", kLayoutDirection, kDirectionKind, "number"},
    {"parent", kVeProperty_Parent, kReadOnly, "object"},
    {"textDirection", kTextDirection, kReadWrite, "number"},
    {"window", kVeProperty_Window, kReadOnly, "object"},
    {"toSource", kVeProperty_ToSource, kMethod, "string"},
    {"type", kVeProperty_Type, kReadWrite, "string"},
    {"", kVeProperty_Name, kNamelessKind, nullptr},
    {nullptr, 0, 0, nullptr},
};

int ComponentProperties::put(LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    ElementBase* element = elementOf(object);
    if (!element)
        return object.setError(Code::kMissingObject, id, error);
    // Creation properties are turned into an object before convertAndPut, so a value that gives
    // none is reported as kObjectExpected. The conversion step is then empty, since the object is
    // stored as it is.
    if (id == kVeProperty_CreationProps) {
        JqCore::RefPtr<LiveObject> properties = toLiveObject(value);
        if (!properties)
            return object.setError(Code::kObjectExpected, id, error);
        return convertAndPut(object, id, Variant(properties), error, [](Variant&) {});
    }
    return convertAndPut(object, id, value, error, [&](Variant& converted) {
        switch (id) {
        case kVeProperty_Indent:
            converted = Variant(indentOf(converted));
            return;
        case kLayoutDirection:
        case kTextDirection:
            convertWritingDirection(converted, error);
            return;
        // The table lists type as writable, but only the first assignment succeeds; once the
        // property is set, a further one throws.
        case kVeProperty_Type:
            if (element->isPropertySet(kVeProperty_Type))
                throw RuntimeError(Code::kGeneral, String(u"Can not redefine an element's type"));
            converted = Variant(converted.getString());
            return;
        case kVeProperty_Alignment:
            convertAlignment(converted, error);
            return;
        case kVeProperty_Enabled:
            converted = Variant(converted.getBool());
            return;
        // Null is turned into an empty tip here, not into whatever text null would convert to.
        case kVeProperty_HelpTip:
            converted = Variant(converted.isNull() ? String() : converted.getString());
            return;
        // Ids without a case, such as children, parent and window, have no conversion and end
        // here.
        default:
            throw RuntimeError(Code::kNotHandled);
        }
    });
}

int ComponentProperties::call(LiveObject& object, std::uint32_t id, const Array&, Variant& result, JqCore::Error* error)
{
    return guardedCall(object, id, result, error, [&] {
        if (id != kVeProperty_ToSource)
            throw RuntimeError(Code::kNoSuchMethod);
        ElementBase* element = elementOf(object);
        if (!element)
            throw RuntimeError(Code::kMissingObject);
        // The source reads as the type, an opening brace, what the element appends for its
        // properties, and a closing brace: "button { ... }" for a button.
        Variant type;
        element->getProperty(kVeProperty_Type, type);
        String source = type.getString() + String(u" { ");
        element->appendPropertySource(source);
        source += String(u" }");
        result = Variant(source);
    });
}

void ComponentProperties::initDefaults(ElementBase&)
{
    // These defaults are set on the manager and not on the element, which is why the parameter is
    // unused.
    setDefault(kVeProperty_Enabled, Variant(true));
    setDefault(kVeProperty_HelpTip, Variant(String()));
}

void ComponentProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidget* widget = widgetOf(element);
    // Only the enabled state is read back. For other ids, or without a widget, out keeps the value
    // it came with.
    if (!widget || id != kVeProperty_Enabled)
        return;
    widgetHolds([&] { out = Variant(widget->isEnabled()); });
}

bool ComponentProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return false;
    switch (id) {
    case kVeProperty_Enabled:
        return widgetHolds([&] { widget->setEnabled(value.getBool()); });
    case kVeProperty_HelpTip:
        return widgetHolds([&] { widget->setHelpTip(value.getString()); });
    case kLayoutDirection:
    case kTextDirection: {
        Variant effective;
        // A stored null is replaced by the inherited direction first. If that yields no number
        // either, the widget is set left to right; a number other than 0 means right to left.
        effectiveDirection(effective, element, id, value);
        const bool leftToRight = !effective.isNumber() || effective.getInteger() == kLeftToRight;
        if (id == kLayoutDirection)
            widget->setLayoutLeftToRight(leftToRight);
        else
            widget->setTextLeftToRight(leftToRight);
        return true;
    }
    // A property the widget has no setter for here still counts as written; false from this
    // function's own checks means there is no widget.
    default:
        return true;
    }
}

void ComponentProperties::convertAlignment(Variant& value, JqCore::Error*)
{
    std::unique_ptr<Array> entries = toArray(value);
    // A value that is not an array is stored as its text, without a check against the Alignment
    // constants.
    if (!entries) {
        value = Variant(value.getString());
        return;
    }
    if (entries->getLength() < 2)
        throw RuntimeError(Code::kBadArgument, value);
    const RefPtr<LiveObject> constants = globalConstants(u"Alignment");
    LiveObject& alignment = *constants;
    for (std::size_t i = 0; i < 2; ++i) {
        const Variant entry = entries->get(i);
        // An entry that is already text is kept unchecked; only the others are looked up.
        if (entry.isString())
            continue;
        const std::int32_t n = constantValue(alignment, entry);
        String name;
        // The constant's number serves as its id in the Alignment object, so asking for the name
        // of that id turns the number back into a name.
        if (alignment.getNameForID(static_cast<std::uint32_t>(n), name) != 0)
            throw RuntimeError(Code::kBadArgument, entry);
        entries->set(i, Variant(name));
    }
    value = Variant(std::move(*entries));
}

void ComponentProperties::convertWritingDirection(Variant& value, JqCore::Error*)
{
    if (value.isUndefined() || value.isNull()) {
        // Undefined and null share one stored form, so later code has a single mark for "inherit".
        value = Variant::null();
        return;
    }
    const RefPtr<LiveObject> constants = globalConstants(u"WritingDirection");
    LiveObject& directions = *constants;
    if (value.isString()) {
        Variant constant;
        // The constants are looked up in upper case, so "ltr", "Ltr" and "LTR" give the same
        // number. A member that exists but is not a number is refused like an unknown name.
        if (directions.get(value.getString().toUpper(), constant, nullptr) != 0 || !constant.isNumber())
            throw RuntimeError(Code::kBadArgument, value);
        value = Variant(constant.getInteger());
        return;
    }
    value = Variant(constantValue(directions, value));
}

void ComponentProperties::effectiveDirection(Variant& out, ElementBase& element, std::uint32_t id, const Variant& value)
{
    // An explicit direction is returned as given; ancestors are consulted only when there is none.
    out = value;
    if (value.isNull() || value.isUndefined())
        element.getInheritedValue(id, Variant::null(), out);
}

} // namespace Velt
