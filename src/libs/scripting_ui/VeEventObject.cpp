/*
 * Implements the DOM-style events that scripts receive and create. An event is built either from a
 * key or mouse state, or with defaults that initialize then fills from script arguments. The
 * constructors add the shared components of their class on top of those of the base, so a derived
 * event answers the base's members too. Argument helpers signal failure by throwing RuntimeError,
 * which the initialize methods turn into a return code. initClass goes the other way and strips an
 * object down to a factory with constants.
 */
#include "libs/scripting_ui/VeEventObject.h"

#include "libs/scripting_ui/EventProperties.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/TextHelpers.h"
#include "libs/scripting_ui/ValueHelpers.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"

#include <algorithm>
#include <vector>

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace ErrorCode = JqCore::ErrorCode;

/// The interface every element answers.
constexpr std::uint32_t kElementInterface = JqCore::FourCC("M   ");

// Identifies a view in the trace text: the live object's address when there is one, otherwise the
// script object's.
std::uintptr_t AddressOf(const Variant& value)
{
    if (LiveObject* live = value.getLiveObject())
        return reinterpret_cast<std::uintptr_t>(live);
    return reinterpret_cast<std::uintptr_t>(value.getScriptObject());
}

/// The keys whose DOM identifier is their name rather than their character.
bool HasNamedIdentifier(std::uint32_t code)
{
    return code == 12 || code == 13 || code == 16 || code == 17 || code == 18 || code == 20
           || (code >= 33 && code <= 40) || code == 45 || code == 47 || code == 91 || (code >= 112 && code <= 135)
           || code == 144 || code == 145;
}

// Lets the keyboard constructor name its type while the base class is still being built. The
// event's own keyState_ does not exist at that point, so the state comes in as a parameter.
String KeyEventType(const KeyState& keyState)
{
    String type;
    return keyState.keyEventTypeName(type);
}

} // namespace

void ModifierStateOf(const String& name, std::uint32_t modifiers, std::uint32_t modes, Variant& result)
{
    if (name.isEmpty())
        return;
    const String lower = name.toLower();
    const struct {
        const char16_t* name;
        bool isMode;
        std::uint32_t bit;
    } names[] = {{u"control", false, kModifierCtrl}, {u"shift", false, kModifierShift},
                 {u"alt", false, kModifierAlt},      {u"meta", false, kModifierMeta},
                 {u"win", false, kModifierMeta},     {u"capslock", true, kModeCapsLock},
                 {u"numlock", true, kModeNumLock}};
    for (const auto& n : names)
        if (lower == String(n.name)) {
            // isMode picks the bit set to test, since held modifiers and lock modes arrive
            // separately. "CapsLock" is lowered to "capslock" and tested in `modes`; "Meta" and
            // "Win" test the same bit in `modifiers`.
            result = Variant(((n.isMode ? modes : modifiers) & n.bit) != 0);
            return;
        }
}

VeEventObject::VeEventObject()
    : VeEventObject(String(u"Event"))
{
}

VeEventObject::VeEventObject(String className)
    : JqObjects::EventObject(std::move(className))
{
    attachComponents();
}

VeEventObject::VeEventObject(String type, bool captures, bool bubbles, bool cancelable)
    : VeEventObject(String(u"Event"), std::move(type), captures, bubbles, cancelable)
{
}

VeEventObject::VeEventObject(String className, String type, bool captures, bool bubbles, bool cancelable)
    : JqObjects::EventObject(std::move(className), std::move(type), captures, bubbles, cancelable)
{
    attachComponents();
}

// Called by the two constructors to which the others lead, so it runs once for each event, before
// a derived class adds its own components.
void VeEventObject::attachComponents()
{
    setPropertyManager(nullptr);
    addComponent(VeEventStaticProperties::shared().get());
    addComponent(VeEventProperties::shared().get());
}

int VeEventObject::clone(RefPtr<LiveObject>& out, JqCore::Error*) const
{
    // Only the class name is carried over; the type and the flags start at their defaults.
    out = RefPtr<VeEventObject>::make(getClassName());
    return 0;
}

String VeEventObject::describe() const
{
    return String::print("W3Cevent:%ls", getType());
}

void VeEventObject::initClass()
{
    // A class object answers only its constants.
    std::vector<JqCore::RefPtr<JqCore::LiveComponent>> others;
    // Collected first and removed in a second loop, so the component list does not change while it
    // is being walked. The RefPtr copies keep each component alive through its removal.
    for (const auto& component : getComponents())
        if (!dynamic_cast<VeEventStaticProperties*>(component.get())
            && !dynamic_cast<W3CKeyboardEventStaticProperties*>(component.get()))
            others.push_back(component);
    for (const auto& component : others)
        removeComponent(component.get());
    // Registered last, when only the constants are left on the object.
    JqCore::LiveObject::addFactory(this, JqCore::kScopeInterface);
}

VeUIEventObject::VeUIEventObject()
    : VeUIEventObject(String(u"UIEvent"), String(), true, false, false, Variant(), 1)
{
}

VeUIEventObject::VeUIEventObject(String type, bool captures, bool bubbles, bool cancelable, Variant view,
                                 std::int32_t detail)
    : VeUIEventObject(String(u"UIEvent"), std::move(type), captures, bubbles, cancelable, std::move(view), detail)
{
}

VeUIEventObject::VeUIEventObject(String className, String type, bool captures, bool bubbles, bool cancelable,
                                 Variant view, std::int32_t detail)
    : VeEventObject(std::move(className), std::move(type), captures, bubbles, cancelable)
    , view_(std::move(view))
    , detail_(detail)
{
    addComponent(VeUIEventProperties::shared().get());
}

int VeUIEventObject::clone(RefPtr<LiveObject>& out, JqCore::Error*) const
{
    out = RefPtr<VeUIEventObject>::make();
    return 0;
}

void VeUIEventObject::initUIEvent(const Array& args)
{
    // The base takes the type and the flags; its failure code becomes an exception so that callers
    // have one way to handle errors.
    if (const int code = JqObjects::EventObject::initialize(args, nullptr))
        throw RuntimeError(code);
    // View and detail are replaced only when given, so an omitted one keeps its earlier value. A
    // detail that is not a whole number throws after the type and view have been set.
    if (args[3].isDefined())
        view_ = args[3];
    if (args[4].isDefined())
        detail_ = toInteger(args[4]);
}

int VeUIEventObject::initialize(const Array& args, JqCore::Error* error)
{
    try {
        initUIEvent(args);
        return 0;
    } catch (const RuntimeError& e) {
        return e.report(error);
    }
}

String VeUIEventObject::describe() const
{
    return String::print("%ls view:%lX detail:%d", VeEventObject::describe(), AddressOf(view_), detail_);
}

W3CKeyboardEventObject::W3CKeyboardEventObject()
    : VeUIEventObject(String(u"KeyboardEvent"), String(u"keyboard"), true, false, false, Variant(), 1)
{
    attachKeyboardComponents();
}

W3CKeyboardEventObject::W3CKeyboardEventObject(const KeyState& keyState, Variant view, bool captures, bool bubbles,
                                               bool cancelable)
    : VeUIEventObject(String(u"KeyboardEvent"), KeyEventType(keyState), captures, bubbles, cancelable, std::move(view),
                      1)
    , keyState_(keyState)
{
    attachKeyboardComponents();
}

void W3CKeyboardEventObject::attachKeyboardComponents()
{
    addComponent(W3CKeyboardEventStaticProperties::shared().get());
    addComponent(W3CKeyboardEventProperties::shared().get());
}

int W3CKeyboardEventObject::clone(RefPtr<LiveObject>& out, JqCore::Error*) const
{
    out = RefPtr<W3CKeyboardEventObject>::make();
    return 0;
}

int W3CKeyboardEventObject::initialize(const Array& args, JqCore::Error* error)
{
    const Array base{args[0], args[1], args[2], args[3], Variant(0)};
    // Must come first: it sets the type from which the key direction is derived below.
    if (const int code = JqObjects::EventObject::initialize(base, error))
        return code;
    // Exactly seven arguments are accepted; a longer list is refused like a shorter one.
    if (args.getLength() != 7)
        return setError(ErrorCode::kMissingArgument, kEventInitKeyboardEvent, error);
    try {
        // The argument is tried as a key name first. Only when no key has that name is it read as
        // a whole number and taken as a character code; a value that is neither throws.
        std::uint32_t code = keyCodeOfName(args[4].getString());
        if (code == kNoKey)
            code = keyCodeOfChar(std::uint32_t(toInteger(args[4])));
        std::uint32_t modes = 0;
        std::uint32_t modifiers = 0;
        parseModifierNames(args[5].getString(), modes, modifiers);
        const std::int32_t location = toInteger(args[6]);
        const String& type = getType();
        // "keydown" gives 0 and "keyup" gives 1; any other type, such as "keypress", gives -1.
        const std::int32_t direction = type == String(u"keydown") ? 0 : type == String(u"keyup") ? 1 : -1;
        // Assigned after all conversions, so a throw above leaves the previous key state in place.
        // The character is derived from the key code, also when the argument was a character.
        keyState_ = KeyState(code, charOfKeyCode(code), modifiers, modes, direction, location);
        return 0;
    } catch (const RuntimeError& e) {
        return e.report(error);
    }
}

String W3CKeyboardEventObject::describe() const
{
    String key;
    return String::print("%ls %ls", VeUIEventObject::describe(), keyState_.toString(key));
}

void W3CKeyboardEventObject::initClass()
{
    // The base version is enough, because its filter spares the keyboard constants as well.
    VeEventObject::initClass();
}

void W3CKeyboardEventObject::getModifierState(const String& name, Variant& result) const
{
    ModifierStateOf(name, keyState_.getModifiers().getModifiers(), keyState_.getModes().getModes(), result);
}

void W3CKeyboardEventObject::getKeyIdentifier(Variant& result) const
{
    const std::uint32_t code = keyState_.getKeyCode();
    if (HasNamedIdentifier(code)) {
        String name = keyNameOf(code);
        // The key table spells this name with a space, the identifier does not.
        if (name == String(u"Num Lock"))
            name = String(u"NumLock");
        if (!name.isEmpty())
            result = Variant(name);
        // A named key ends here even if its name is empty, so it never falls through to the
        // character form.
        return;
    }
    // Character 65, for example, is hexadecimal 41. A zero character gives no identifier.
    if (const char16_t c = keyState_.getCharCode())
        result = Variant(String(u"U+") + formatHex4(c));
}

W3CMouseEventObject::W3CMouseEventObject()
    : VeUIEventObject(String(u"MouseEvent"), String(), true, false, false, Variant(), 1)
{
    addComponent(W3CMouseEventProperties::shared().get());
}

W3CMouseEventObject::W3CMouseEventObject(const MouseState& mouseState, const KeyModifierState& modifiers,
                                         const KeyModeState& modes, bool captures, bool bubbles, bool cancelable,
                                         Variant view, std::int32_t detail)
    : VeUIEventObject(String(u"MouseEvent"), String(), captures, bubbles, cancelable, std::move(view), detail)
    , mouseState_(mouseState)
    , modifiers_(modifiers)
    , modes_(modes)
{
    // The base was built with an empty type; the real one is read from the stored mouse state and
    // set afterwards.
    String type;
    mouseState_.mouseEventTypeName(type);
    setType(type);
    addComponent(W3CMouseEventProperties::shared().get());
}

int W3CMouseEventObject::initialize(const Array& args, JqCore::Error* error)
{
    try {
        // The first five of the arguments that were given: a missing type still fails, and flags that were not
        // given stay as they are.
        Array first;
        for (std::size_t i = 0; i < std::min<std::size_t>(args.getLength(), 5); ++i)
            first.add(args[i]);
        initUIEvent(first);
        // Starts from the present coordinates, so an omitted argument keeps its old number.
        // Arguments 5 to 8 match the array in order: i = 2 reads argument 7, clientX.
        std::int32_t coordinates[4] = {mouseState_.getScreenX(), mouseState_.getScreenY(), mouseState_.getClientX(),
                                       mouseState_.getClientY()};
        for (std::size_t i = 0; i < 4; ++i)
            if (args[5 + i].isDefined())
                coordinates[i] = toInteger(args[5 + i]);
        // Stored only after all four have converted, so one bad coordinate leaves the old position
        // whole.
        mouseState_.setScreen(coordinates[0], coordinates[1]);
        mouseState_.setClient(coordinates[2], coordinates[3]);
        // The modifiers are rebuilt from nothing, unlike the coordinates: a key whose flag does
        // not read as true is cleared. The lock modes are not touched.
        std::uint32_t bits = 0;
        if (args[9].getBool())
            bits |= kModifierCtrl;
        if (args[10].getBool())
            bits |= kModifierAlt;
        if (args[11].getBool())
            bits |= kModifierShift;
        if (args[12].getBool())
            bits |= kModifierMeta;
        modifiers_.setModifiers(bits);
        // A negative or fractional button throws, and by then the coordinates and modifiers have
        // already been replaced.
        if (args[13].isDefined())
            mouseState_.setButton(std::int32_t(toUnsignedInteger(args[13])));
        // Only a live object that answers the element interface is taken; with anything else the
        // earlier target stays.
        if (LiveObject* related = args[14].getLiveObject(); related && related->getAs(kElementInterface))
            mouseState_.setRelatedTarget(related);
        return 0;
    } catch (const RuntimeError& e) {
        return e.report(error);
    }
}

String W3CMouseEventObject::describe() const
{
    String mouse;
    return String::print("%ls %ls", VeUIEventObject::describe(), mouseState_.toString(mouse));
}

void W3CMouseEventObject::getModifierState(const String& name, Variant& result) const
{
    ModifierStateOf(name, modifiers_.getModifiers(), modes_.getModes(), result);
}

} // namespace Velt
