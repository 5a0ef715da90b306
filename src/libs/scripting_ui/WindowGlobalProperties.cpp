/*
 * Serves the script members that belong to the Window class as a whole rather than to one window.
 * Reads of the global properties and getResourceText are passed on to the VeltBase instance under
 * the same id, while the dialogs go to the current Factory. find searches the object's children
 * first and asks the factory only when none of them matches. Handlers report failure either by
 * returning a code or by throwing RuntimeError inside guardedCodeCall.
 */
#include "libs/scripting_ui/WindowGlobalProperties.h"

#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/VeltBase.h"
#include "libs/scripting_ui/WindowElement.h"

#include "platform/jq/LiveFlags.h"

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace Code = JqCore::ErrorCode;

constexpr std::uint32_t kMethod = JqCore::MemberFlags(0x05, 255);
constexpr std::uint32_t kGlobalProperty = JqCore::MemberFlags(0x81, 255);
constexpr std::uint32_t kGlobalMethod = JqCore::MemberFlags(0x85, 255);

// The lambda runs during static initialisation and registers the maker, and the constant exists
// just to give it a place to run. made keeps the new manager alive until the returned pointer has
// been built.
[[maybe_unused]] const bool installed = [] {
    getWindowComponentMakers().makeGlobalFunctions = []() -> RefPtr<JqCore::LiveComponent> {
        const auto made = RefPtr<WindowGlobalProperties>::make();
        return RefPtr<JqCore::LiveComponent>(static_cast<JqCore::LiveComponent*>(made.get()));
    };
    return true;
}();

// An undefined argument becomes an empty string, so the dialogs can pass on optional arguments
// without testing each one.
String textOf(const Array& args, std::size_t index)
{
    const Variant value = args.get(index);
    return value.isDefined() ? value.getString() : String();
}

// A failed read and an undefined member look the same to the caller: both give an empty string.
String memberText(LiveObject& window, const char16_t* name)
{
    Variant value;
    if (window.get(String(name), value) != 0 || !value.isDefined())
        return String();
    return value.getString();
}

} // namespace

// The kGlobalProperty rows are answered in get and the method rows in call. A new row needs a case
// there too, or it ends in the default branch with kNotHandled or kNoSuchMethod.
const JqCore::LivePropertyInfo WindowGlobalProperties::kTable[] = {
    {"alert", kVeProperty_WinAlert, kMethod, nullptr},
    {"compatibility", kVeProperty_WinCompatibility, kGlobalProperty, nullptr},
    {"confirm", kVeProperty_WinConfirm, kMethod, nullptr},
    {"prompt", kVeProperty_WinPrompt, kMethod, nullptr},
    {"find", kVeProperty_WinFind, kMethod, nullptr},
    {"frameworkName", kVeProperty_WinUIFrameworkName, kGlobalProperty, nullptr},
    {"getResourceText", kVeProperty_WinGetLocTxt, kGlobalMethod, nullptr},
    {"version", kVeProperty_WinVersion, kGlobalProperty, nullptr},
    {"coreVersion", kVeProperty_WinCoreVersion, kGlobalProperty, nullptr},
    {nullptr, 0, 0, nullptr},
};

int WindowGlobalProperties::get(LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    // Erased first, so that a failed read leaves no earlier value behind.
    out.erase();
    switch (id) {
    case kVeProperty_WinCompatibility:
    case kVeProperty_WinCoreVersion:
    case kVeProperty_WinUIFrameworkName:
    case kVeProperty_WinVersion: {
        VeltBase* global = VeltBase::getInstance();
        if (!global)
            return object.setError(Code::kMissingObject, id, error);
        return object.setError(global->get(id, out, error), id, error);
    }
    default:
        return object.setError(Code::kNotHandled, id, error);
    }
}

int WindowGlobalProperties::call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                                 JqCore::Error* error)
{
    return guardedCodeCall(object, id, result, error, [&] {
        Factory* factory = Factory::getFactory();
        switch (id) {
        case kVeProperty_WinAlert: {
            const Variant flag = args.get(2);
            if (!factory)
                throw RuntimeError(Code::kMissingObject);
            factory->alert(textOf(args, 0), textOf(args, 1), flag.isDefined() && flag.getBool());
            return 0;
        }
        case kVeProperty_WinConfirm: {
            const Variant second = args.get(1);
            if (!factory)
                throw RuntimeError(Code::kMissingObject);
            const bool noAsDefault = second.isUndefined() || !second.getBool();
            result = Variant(factory->confirm(textOf(args, 0), textOf(args, 2), noAsDefault));
            return 0;
        }
        case kVeProperty_WinPrompt:
            return prompt(args, result);
        case kVeProperty_WinFind:
            return find(object, args, result);
        case kVeProperty_WinGetLocTxt: {
            VeltBase* global = VeltBase::getInstance();
            return global ? global->call(id, args, result, error) : int(Code::kMissingObject);
        }
        default:
            return int(Code::kNoSuchMethod);
        }
    });
}

int WindowGlobalProperties::prompt(const Array& args, Variant& result)
{
    Factory* factory = Factory::getFactory();
    // Null is set before anything can fail, so a cancelled prompt needs no branch of its own.
    result = Variant::null();
    if (!factory)
        throw RuntimeError(Code::kMissingObject);
    // Works in both directions: it goes in as the script's second argument and holds the entered
    // text when the factory returns true.
    String text = textOf(args, 1);
    if (factory->prompt(textOf(args, 0), text, textOf(args, 2)))
        result = Variant(text);
    return 0;
}

int WindowGlobalProperties::find(LiveObject& object, const Array& args, Variant& result)
{
    result = Variant::null();
    if (args.isEmpty() || args[0].isUndefined())
        return Code::kMissingArgument;
    // One argument is a name, two are a type and a text. find("main") compares names with "main";
    // find("palette", "Tools") wants the text "Tools" and the type "palette".
    const bool byName = args.getLength() == 1;
    const String title = byName ? args[0].getString() : args[1].getString();
    const String type = byName ? String() : args[0].getString();
    // An empty type, or one that reads "null", turns the type filter off, and the text alone
    // decides.
    const bool withType = !type.isEmpty() && type != String(u"null");

    Variant children;
    // If this read fails, the loop is skipped and the factory is still asked, but the code of the
    // read is what find returns.
    const int code = object.get(kVeProperty_Children, children, nullptr);
    if (code == 0) {
        LiveObject* list = children.getLiveObject();
        // Testing list in the condition covers a children value that is no object.
        for (std::size_t i = 0; list && i < list->getLength(); ++i) {
            Variant entry;
            list->getByIndex(i, entry, nullptr);
            LiveObject* window = entry.getLiveObject();
            if (!window || !window->isValid())
                continue;
            const bool matches = byName ? memberText(*window, u"name").ucmp(title) == 0
                                        : memberText(*window, u"text").ucmp(title) == 0
                                              && (!withType || memberText(*window, u"type").ucmp(type) == 0);
            if (matches) {
                result = Variant(window);
                return 0;
            }
        }
    }
    // With a single argument the type is empty and title holds the name. Without a factory, or
    // without a match, the result stays null.
    if (Factory* factory = Factory::getFactory())
        if (LiveObject* window = factory->findWindow(type, title))
            result = Variant(window);
    return code;
}

} // namespace Velt
