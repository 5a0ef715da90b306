#include "libs/scripting_ui/Environment.h"

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"

namespace Velt {

namespace {

using JqCore::RefPtr;
using JqCore::Variant;
namespace Code = JqCore::ErrorCode;

constexpr std::uint32_t kReadOnlyObject = 65; // a declared read-only member

enum : std::uint32_t { kKeyboardState = 0, kTextDirection = 1 };
enum : std::uint32_t { kKeyName = 0, kCtrlKey = 1, kShiftKey = 2, kAltKey = 3, kMetaKey = 4 };

PlatformServices* platformServices()
{
    const Factory* factory = Factory::getFactory();
    return factory ? factory->getPlatformServices() : nullptr;
}

[[maybe_unused]] const bool installed = [] {
    VeltBase::hooks().makeEnvironment = []() -> RefPtr<JqCore::LiveComponent> {
        return RefPtr<VeltEnvironmentProperties>::make();
    };
    return true;
}();

} // namespace

const JqCore::LivePropertyInfo VeltEnvironmentProperties::kTable[] = {
    {"environment", kVeltEnvironment, kReadOnlyObject, "Object"},
    {nullptr, 0, 0, nullptr},
};

const JqCore::LivePropertyInfo Environment::kTable[] = {
    {"keyboardState", kKeyboardState, 1, "Object"},
    {"textDirection", kTextDirection, 1, "Number"},
    {nullptr, 0, 0, nullptr},
};

const JqCore::LivePropertyInfo KeyboardStateObject::kTable[] = {
    {"keyName", kKeyName, kReadOnlyObject, "string"}, {"ctrlKey", kCtrlKey, kReadOnlyObject, "bool"},
    {"shiftKey", kShiftKey, kReadOnlyObject, "bool"}, {"altKey", kAltKey, kReadOnlyObject, "bool"},
    {"metaKey", kMetaKey, kReadOnlyObject, "bool"},   {nullptr, 0, 0, nullptr},
};

namespace {
ClassRegistry environmentPropertiesRegistry{VeltEnvironmentProperties::kTable};
ClassRegistry environmentRegistry{Environment::kTable};
ClassRegistry keyboardStateRegistry{KeyboardStateObject::kTable};
} // namespace

VeltEnvironmentProperties::VeltEnvironmentProperties()
    : RegistryComponent(environmentPropertiesRegistry)
{
}

VeltEnvironmentProperties::~VeltEnvironmentProperties() = default;

int VeltEnvironmentProperties::get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    if (id != kVeltEnvironment)
        return object.setError(Code::kNotHandled, id, error);
    const auto environment = RefPtr<Environment>::make();
    out = Variant(static_cast<JqCore::LiveObject*>(environment.get()));
    return 0;
}

Environment::Environment()
    : JqCore::LiveObject(JqCore::String(u"Environment"))
{
    setPropertyManager(environmentRegistry.acquire());
}

Environment::~Environment()
{
    environmentRegistry.release();
}

int Environment::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    int code = 0;
    if (id == kKeyboardState) {
        const auto state = RefPtr<KeyboardStateObject>::make();
        out = Variant(static_cast<JqCore::LiveObject*>(state.get()));
    } else if (id == kTextDirection) {
        const PlatformServices* services = platformServices();
        out = Variant(services ? services->getDefaultTextDirection() : 0);
    } else {
        code = Code::kNotHandled;
    }
    return setError(code, id, error);
}

KeyboardStateObject::KeyboardStateObject()
    : JqCore::LiveObject(JqCore::String(u"KeyboardState"))
{
    setPropertyManager(keyboardStateRegistry.acquire());
    KeyState current;
    if (const PlatformServices* services = platformServices())
        services->getKeyboardState(current);
    state_ = current;
}

KeyboardStateObject::~KeyboardStateObject()
{
    keyboardStateRegistry.release();
}

int KeyboardStateObject::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    switch (id) {
    case kKeyName:
        if (state_.getKeyCode() != kNoKey) {
            const JqCore::String name = keyNameOf(state_.getKeyCode());
            if (!name.isEmpty())
                out = Variant(name);
        }
        return 0;
    case kCtrlKey:
        out = Variant(state_.hasAny(kModifierCtrl));
        return 0;
    case kShiftKey:
        out = Variant(state_.hasAny(kModifierShift));
        return 0;
    case kAltKey:
        out = Variant(state_.hasAny(kModifierAlt));
        return 0;
    case kMetaKey:
        out = Variant(state_.hasAny(kModifierMeta));
        return 0;
    default:
        return setError(Code::kNotHandled, id, error);
    }
}

} // namespace Velt
