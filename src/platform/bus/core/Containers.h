#pragma once

#include "platform/bus/core/Ref.h"

#include <functional>

namespace bus {

/// A container whose signature is its class name. The caller owns the one reference.
[[nodiscard]] WOQContainer* NewContainer(const char* className, void* instance, WOQReleaseProc release);
[[nodiscard]] void* FindInstance(WOQContainer* container, const char* className);

/// Puts a C++ object on the bus. Its methods are those published under `Class::kClassName`.
template <typename Class, typename... Arguments>
[[nodiscard]] WOQContainer* NewObject(Arguments&&... arguments)
{
    return NewContainer(Class::kClassName, new Class{std::forward<Arguments>(arguments)...},
                        [](void* instance) { delete static_cast<Class*>(instance); });
}

/// Null unless the container holds an instance of that class.
template <typename Class>
[[nodiscard]] Class* InstanceOf(WOQContainer* container)
{
    return static_cast<Class*>(FindInstance(container, Class::kClassName));
}

template <typename Class, typename Member>
Class* OwnerOf(Member Class::*);

/// A procedure that calls a member function of the object behind a handle, or reads a field of it.
template <auto kMember>
inline constexpr auto kMemberProc = [](WOQContainer* object, auto... arguments) {
    using Class = std::remove_pointer_t<decltype(OwnerOf(kMember))>;
    return std::invoke(kMember, *InstanceOf<Class>(object), arguments...);
};

/// A procedure whose answer is the same for every object of a class.
template <auto kAnswer>
inline constexpr auto kConstantProc = [](WOQContainer*) { return kAnswer; };

void PublishContainerSuite();

} // namespace bus
