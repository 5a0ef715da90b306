#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

// The number spaces of the object model. Each folder names its own numbers, `constexpr ActionID kUndoAction{257};`,
// and can switch on them. Zero, `ActionID{}`, stands for none.

enum class ZqIID : std::uint32_t {};
enum class ClassID : std::uint32_t {};
enum class ImplementationID : std::uint32_t {};
enum class ActionID : std::uint32_t {};
enum class WidgetID : std::uint32_t {};
enum class ResourceID : std::uint32_t {};
enum class ServiceID : std::uint32_t {};
enum class PluginID : std::uint32_t {};
/// Names a boss within its database.
enum class UID : std::uint32_t {};

inline constexpr ZqIID kInvalidIID{};
inline constexpr ClassID kInvalidClass{};
inline constexpr ImplementationID kInvalidImpl{};
inline constexpr ActionID kInvalidActionID{};
inline constexpr WidgetID kInvalidWidgetID{};
inline constexpr ResourceID kInvalidResourceID{};
inline constexpr ServiceID kInvalidService{};
inline constexpr UID kInvalidUID{};

template <class T>
concept NumberedId = std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, std::uint32_t>;

template <NumberedId Id>
[[nodiscard]] constexpr std::uint32_t ToNumber(Id id)
{
    return static_cast<std::uint32_t>(id);
}

/// The id `offset` places after `first`, in a run of consecutive ids.
template <NumberedId Id>
[[nodiscard]] constexpr Id NthId(Id first, std::int64_t offset)
{
    return static_cast<Id>(ToNumber(first) + offset);
}

/// A stable id for something that has no published number, so that no list of free numbers has to be kept.
/// These lie above every published number, and are positive as 32-bit integers.
template <NumberedId Id>
[[nodiscard]] constexpr Id IdFromName(std::string_view name)
{
    constexpr std::uint32_t kFnvBasis = 2166136261u;
    constexpr std::uint32_t kFnvPrime = 16777619u;
    constexpr std::uint32_t kFirstNamedId = 1u << 30;

    std::uint32_t hash = kFnvBasis;
    for (const char character : name)
        hash = (hash ^ static_cast<unsigned char>(character)) * kFnvPrime;
    return static_cast<Id>(kFirstNamedId + hash % kFirstNamedId);
}
