#pragma once

#include "libs/scripting_ui/ClassRegistry.h"

#include "libs/scripting_ui/KeyState.h"

#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/LivePropertyManager.h"

#include <cstdint>

namespace Velt {

/// The id of the global object's read-only `environment`.
inline constexpr std::uint32_t kVeltEnvironment = 0x6000;

/// Gives the global object its `environment`: each read makes a new Environment.
class VeltEnvironmentProperties : public RegistryComponent {
public:
    static const JqCore::LivePropertyInfo kTable[];

    VeltEnvironmentProperties();
    ~VeltEnvironmentProperties() override;

    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
};

/// The user's environment as the platform reports it at each read: the keyboard state and the default text
/// direction.
class Environment : public JqCore::LiveObject {
public:
    static const JqCore::LivePropertyInfo kTable[];

    Environment();
    ~Environment() override;

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::get;
};

/// The keys held when it was made: scripts read a new environment.keyboardState to see later changes.
class KeyboardStateObject : public JqCore::LiveObject {
public:
    static const JqCore::LivePropertyInfo kTable[];

    KeyboardStateObject();
    ~KeyboardStateObject() override;

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::get;

    [[nodiscard]] const KeyState& getKeyState() const { return state_; }

private:
    KeyState state_;
};

} // namespace Velt
