#pragma once

#include "host/scripting/VeltControlWidget.h"

#include "platform/jq/String.h"

#include <array>
#include <cstdint>
#include <span>

/// The property managers an element class carries, as bits.
namespace VeltManager {
inline constexpr std::uint32_t kContainer = 1u << 11;
inline constexpr std::uint32_t kGeometry = 1u << 12;
inline constexpr std::uint32_t kText = 1u << 0;
inline constexpr std::uint32_t kTextSelection = 1u << 1;
inline constexpr std::uint32_t kValue = 1u << 2;
inline constexpr std::uint32_t kBoolValue = 1u << 3;
inline constexpr std::uint32_t kScrolling = 1u << 4;
inline constexpr std::uint32_t kImage = 1u << 5;
inline constexpr std::uint32_t kListBase = 1u << 6;
inline constexpr std::uint32_t kTreeView = 1u << 7;
inline constexpr std::uint32_t kListBox = 1u << 8;
inline constexpr std::uint32_t kListNode = 1u << 9;
inline constexpr std::uint32_t kListItem = 1u << 10;
/// A title beside, above or over the control, placed by the element's titleLayout.
inline constexpr std::uint32_t kTitle = 1u << 13;
} // namespace VeltManager

/// One class of controls that scripts add to their windows: the class, the types that make one, what it is (the
/// library's kind flags), which property managers serve it, the control that shows it, and what the arguments of
/// add give it after the type and the bounds.
struct VeltControlType {
    const char16_t* className;
    /// Comma-separated: "item,node,separator".
    const char16_t* types;
    std::uint32_t kindFlags;
    std::uint32_t managers;
    VeltControlWidget::Kind widget;
    /// The properties that add's arguments set, in their order (0 ends the list); creation properties follow them.
    /// kVeProperty_Items takes an array of item texts.
    std::array<std::uint32_t, 4> arguments;
};

/// Every control class of the reference host, defined once here.
[[nodiscard]] std::span<const VeltControlType> veltControlTypes();
[[nodiscard]] const VeltControlType* findVeltControlType(const JqCore::String& className);

/// Registers each class with its prototype, its types under any parent and its widget's creator; the library keeps
/// them until its root window goes.
void registerVeltControlTypes();
/// Takes the classes and their types out of the library again, before it shuts down.
void unregisterVeltControlTypes();
