/*
 * Connects the script-visible properties of a control (a ranged number, a boolean, scroll
 * increments, an image) to the widget behind an element. An assignment enters through put, which
 * refuses ids the manager does not own and clamps, converts or checks the value before the common
 * storage code takes it. writeToWidget and readFromWidget carry values between element and widget,
 * and do nothing when the element has no widget. Where the widget takes values only as a group,
 * writing one first reads its companions.
 */
#include "libs/scripting_ui/ValueProperties.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/ManagerSupport.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIImage.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"

namespace Velt {

namespace {

using namespace manager;
namespace Code = JqCore::ErrorCode;

} // namespace

// --- value in a range ---

const JqCore::LivePropertyInfo ValueProperties::kTable[] = {
    {"value", kVeProperty_Value, kReadWrite, "number;;;0"},
    {"minvalue", kVeProperty_MinValue, kReadWrite, "number;;;0"},
    {"maxvalue", kVeProperty_MaxValue, kReadWrite, "number;;;100"},
    {nullptr, 0, 0, nullptr},
};

// A RuntimeError from putInRange ends here: it is reported and its code set on the object, so the
// caller gets a return code.
int ValueProperties::put(JqCore::LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    try {
        return putInRange(object, id, value, error);
    } catch (const RuntimeError& failure) {
        return object.setError(failure.report(error, id), id, error);
    }
}

int ValueProperties::putInRange(JqCore::LiveObject& object, std::uint32_t id, const Variant& value,
                                JqCore::Error* error)
{
    // Tested before anything is read or stored, so a foreign id changes nothing. The default
    // branch of the switch relies on this too: past this line it can only mean maxvalue.
    if (id != kVeProperty_Value && id != kVeProperty_MinValue && id != kVeProperty_MaxValue)
        throw RuntimeError(Code::kNotHandled);
    double n = value.getNumber();
    const auto current = [&](std::uint32_t which) {
        Variant out;
        UIElementProperties::get(object, which, out, nullptr);
        return out.getNumber();
    };
    // Both bounds are read ahead of the switch, so its comparisons use the range as it was before
    // this assignment moved anything.
    const double minimum = current(kVeProperty_MinValue);
    const double maximum = current(kVeProperty_MaxValue);
    // What a bound moves along with it is stored first; its errors are not the caller's.
    const auto store = [&](std::uint32_t which, double number) {
        // The qualified call bypasses this class's own put, which would clamp the number against
        // the old range: with bounds 0 and 1, raising minvalue to 5 would then store value as 1.
        UIElementProperties::put(object, which, Variant(number), nullptr);
    };
    switch (id) {
    case kVeProperty_Value:
        // A number outside the range is pulled to the nearer bound, not refused: with bounds 0 and
        // 1, 5 becomes 1 and -2 becomes 0.
        if (minimum > n)
            n = minimum;
        else if (n > maximum)
            n = maximum;
        break;
    case kVeProperty_MinValue:
        // A new bound wins over what is stored. With value 0 and bounds 0 and 1, assigning 5 to
        // minvalue stores value 5, then maxvalue 5, and minvalue itself last, so the three are in
        // order again.
        if (n > current(kVeProperty_Value))
            store(kVeProperty_Value, n);
        if (n > maximum)
            store(kVeProperty_MaxValue, n);
        break;
    default:
        // The mirror case: with value 2 and bounds 0 and 10, assigning -3 to maxvalue first takes
        // value and then minvalue down to -3, while assigning 5 moves neither.
        if (current(kVeProperty_Value) > n)
            store(kVeProperty_Value, n);
        if (minimum > n)
            store(kVeProperty_MinValue, n);
        break;
    }
    // Only this store reports into the caller's error. For the value property, n may by now differ
    // from what was passed in.
    return object.setError(UIElementProperties::put(object, id, Variant(n), error), id, error);
}

void ValueProperties::initDefaults(ElementBase&)
{
    setDefault(kVeProperty_Value, Variant(0.0));
    setDefault(kVeProperty_MinValue, Variant(0.0));
    setDefault(kVeProperty_MaxValue, Variant(1.0));
}

void ValueProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return;
    double value = 0;
    double minimum = 0;
    double maximum = 0;
    // The widget gives all three numbers at once and the id picks one; any other id leaves `out`
    // as it was.
    widget->getValues(value, minimum, maximum);
    if (id == kVeProperty_Value)
        out = Variant(value);
    else if (id == kVeProperty_MinValue)
        out = Variant(minimum);
    else if (id == kVeProperty_MaxValue)
        out = Variant(maximum);
}

bool ValueProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return false;
    double values[3] = {};
    // setValues replaces all three numbers, so the widget's present ones are the starting point.
    // The property being written takes the new number, and the others take the element's own where
    // they were set. Writing maxvalue 10 to a widget at 0, 0, 1 whose element has only value set,
    // to 1, sends 1, 0, 10.
    widget->getValues(values[0], values[1], values[2]);
    const std::uint32_t ids[3] = {kVeProperty_Value, kVeProperty_MinValue, kVeProperty_MaxValue};
    for (int i = 0; i < 3; ++i) {
        if (ids[i] == id) {
            values[i] = value.getNumber();
        } else if (element.isPropertySet(ids[i])) {
            Variant own;
            UIElementProperties::get(element, ids[i], own, nullptr);
            values[i] = own.getNumber();
        }
    }
    widget->setValues(values[0], values[1], values[2]);
    return true;
}

// --- true or false ---

const JqCore::LivePropertyInfo BoolValueProperties::kTable[] = {
    {"value", kVeProperty_Value, kReadWrite, "boolean;;;false"},
    {nullptr, 0, 0, nullptr},
};

int BoolValueProperties::put(JqCore::LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    return convertAndPut(object, id, value, error, [id](Variant& converted) {
        if (id != kVeProperty_Value)
            throw RuntimeError(Code::kNotHandled);
        // The result goes back through the reference parameter, so a number or a text is passed on
        // as a plain boolean.
        converted = Variant(converted.getBool());
    });
}

void BoolValueProperties::initDefaults(ElementBase&)
{
    setDefault(kVeProperty_Value, Variant(false));
}

void BoolValueProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    if (UIWidget* widget = widgetOf(element); widget && id == kVeProperty_Value)
        out = Variant(widget->getBoolValue());
}

bool BoolValueProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return false;
    // Another id is no failure: the widget is left alone and the answer is still true. False means
    // only that there is no widget.
    if (id == kVeProperty_Value)
        widget->setBoolValue(value.getBool());
    return true;
}

// --- scrolling ---

const JqCore::LivePropertyInfo ScrollingProperties::kTable[] = {
    {"stepdelta", kVeProperty_StepDelta, kReadWrite, "number;0;;1"},
    {"jumpdelta", kVeProperty_JumpDelta, kReadWrite, "number;0"},
    {nullptr, 0, 0, nullptr},
};

int ScrollingProperties::put(JqCore::LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    return convertAndPut(object, id, value, error, [id](Variant& converted) {
        if (id != kVeProperty_StepDelta && id != kVeProperty_JumpDelta)
            throw RuntimeError(Code::kNotHandled);
        // Zero means that the value passed; any other code is thrown together with the value.
        if (const int code = converted.validate(String(u"number")))
            throw RuntimeError(code, converted);
    });
}

void ScrollingProperties::initDefaults(ElementBase&)
{
    setDefault(kVeProperty_StepDelta, Variant(1.0));
    setDefault(kVeProperty_JumpDelta, Variant(1.0));
}

void ScrollingProperties::readFromWidget(ElementBase& element, std::uint32_t id, Variant& out)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return;
    double step = 0;
    double jump = 0;
    widget->getScrollDeltas(step, jump);
    if (id == kVeProperty_StepDelta)
        out = Variant(step);
    else if (id == kVeProperty_JumpDelta)
        out = Variant(jump);
}

bool ScrollingProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return false;
    double step = 0;
    double jump = 0;
    // The deltas are set as a pair, so the current ones are read first and one is replaced:
    // writing stepdelta 2 over 1 and 10 sends 2 and 10.
    widget->getScrollDeltas(step, jump);
    (id == kVeProperty_StepDelta ? step : jump) = value.getNumber();
    widget->setScrollDeltas(step, jump);
    return true;
}

// --- image ---

const JqCore::LivePropertyInfo ImageProperties::kTable[] = {
    {"icon", kVeProperty_Icon, kAlias, nullptr},
    {"image", kVeProperty_Image, kReadWrite, "string"},
    {nullptr, 0, 0, nullptr},
};

int ImageProperties::put(JqCore::LiveObject& object, std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    // Anything but an image object is what the global object makes an image of; its failure stores nothing.
    Variant image = value;
    JqCore::LiveObject* given = value.getLiveObject();
    // Other ids skip this block and are refused by the lambda below, so no image is made for them.
    if (id == kVeProperty_Image && !(given && given->getAs(kImageTag))) {
        VeltBase* global = VeltBase::getInstance();
        if (!global)
            return object.setError(RuntimeError(ErrorCode::kNotInitialized).report(error, id), id, error);
        Variant made;
        if (const int code = global->callMethod(String(u"newImage"), JqCore::Array{value}, made, error))
            return object.setError(code, id, error);
        image = Variant(made.getLiveObject());
    }
    return convertAndPut(object, id, image, error, [id](Variant&) {
        if (id != kVeProperty_Image)
            throw RuntimeError(Code::kNotHandled);
    });
}

bool ImageProperties::writeToWidget(ElementBase& element, std::uint32_t id, const Variant& value)
{
    UIWidget* widget = widgetOf(element);
    if (!widget)
        return false;
    // The widget is given the image that the stored object stands for, which need not be that object itself.
    if (id == kVeProperty_Image) {
        JqCore::LiveObject* stored = value.getLiveObject();
        // A value without a live object hands the widget a null image.
        widget->setImage(stored ? static_cast<UIImage*>(stored->getAs(kImageTag)) : nullptr);
    }
    return true;
}

} // namespace Velt
