#pragma once

// Reading and answering the arguments of the palette library's events, and finding the panel that a container holds.

#include "hostlib/widgets/panels/IPanelMgr.h"
#include "hostlib/widgets/panels/PaletteRef.h"
#include "platform/tarn/api/TarnEvents.h"

#include <cstdint>
#include <optional>

namespace tarn_events {

/// The bytes a value of the event takes. Events carry controls and drag data as pointers, whose own size is meant.
template <typename T>
constexpr std::uint32_t kValueSize = sizeof(T); // NOLINT(bugprone-sizeof-expression)

/// A value of the event, or nothing when it is missing or of another type.
template <typename T>
std::optional<T> Get(TarnDictionary arguments, TarnFourCharCode name, TarnFourCharCode type)
{
    T value{};
    std::uint32_t size = 0;
    if (TarnDictionaryGetValue(arguments, name, type, kValueSize<T>, &size, &value) != kTarnNoError
        || size != kValueSize<T>)
        return std::nullopt;
    return value;
}

template <typename T>
void Put(TarnDictionary arguments, TarnFourCharCode name, TarnFourCharCode type, const T& value)
{
    TarnDictionaryPutValue(arguments, name, type, kValueSize<T>, &value);
}

/// The widget the event is about, whether the library typed it as a leaf control or as a control.
[[nodiscard]] void* DirectObject(TarnDictionary arguments);

[[nodiscard]] InterfacePtr<IPanelMgr> Manager();
/// The panel that `container` holds directly, or null; never asks the manager about a reference it would refuse.
[[nodiscard]] IControlView* PanelIn(IPanelMgr& manager, const PaletteRef& container);
/// Pixels to the layout unit of the palettes.
[[nodiscard]] double ViewScale();

} // namespace tarn_events
