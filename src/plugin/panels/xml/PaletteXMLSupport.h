#pragma once

// What the palette readers and writers share: the panel manager, the palette factories, a widget's children, the
// attribute forms of the palette elements and where those put a floating palette, always somewhere the user can reach.

#include "hostlib/widgets/panels/PaletteRef.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/xml/SAXContentHandler.h"
#include "platform/tarn/api/TarnTypes.h"
#include "plugin/panels/api/IPaletteFactory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PanelMgr;

namespace PaletteXML {

/// The application's panel manager; null when there is none.
[[nodiscard]] PanelMgr* ThePanelMgr();

/// A new container of `type` in `container`, made by the palette kind that makes that type; empty on failure.
[[nodiscard]] PaletteRef CreatePalette(PaletteRefType type, const PaletteRef& container,
                                       const CreationParameters* parameters);
/// `ref` while the library still has its widget; empty once the widget is gone.
[[nodiscard]] PaletteRef LivePalette(const PaletteRef& ref);

[[nodiscard]] std::string GetAttributeString(const SAXAttributes& attributes, std::string_view name,
                                             std::string_view fallback = {});
/// A whole decimal number of 32 bits, or `fallback` when it is missing or anything else.
[[nodiscard]] std::int32_t GetAttributeInt(const SAXAttributes& attributes, std::string_view name,
                                           std::int32_t fallback);
/// "true" or "1", "false" or "0"; `fallback` otherwise.
[[nodiscard]] bool GetAttributeBool(const SAXAttributes& attributes, std::string_view name, bool fallback);
[[nodiscard]] bool HasAttribute(const SAXAttributes& attributes, std::string_view name);
[[nodiscard]] inline const char* BoolText(bool value)
{
    return value ? "true" : "false";
}

/// Where a floating palette's element puts it, and whether the palette opens.
struct PalettePlacement {
    bool closed = false;
    /// In the middle of the screen: the element gives no position, or the palette has never been shown.
    bool centre = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
};
/// The placement that a palette element's attributes give; closed is `closedWhenUnsaid` when they do not say.
[[nodiscard]] PalettePlacement ReadPalettePlacement(const SAXAttributes& attributes, bool closedWhenUnsaid);
/// Moves the floating palette that holds `ref` where `placement` says.
void PlacePalette(const PaletteRef& ref, const PalettePlacement& placement);

/// The widgets directly in `widget`, in order; a widget the library does not know is reported and has none.
[[nodiscard]] std::vector<TarnControlRef> ChildrenOf(TarnControlRef widget);

/// The size variant of a toolbar in the host's numbers: 1 vertical wide, 2 vertical narrow, 3 horizontal.
[[nodiscard]] std::int32_t GetToolbarSizeVariant(const PaletteRef& toolbar);

/// The floating dock that holds `ref`, or `ref` itself when it is one; empty when it is docked at an edge.
[[nodiscard]] PaletteRef FloatingDockOf(const PaletteRef& ref);
/// The screen position of the floating palette that holds `ref`.
[[nodiscard]] std::optional<std::pair<std::int32_t, std::int32_t>> GetPalettePosition(const PaletteRef& ref);
/// Moves the floating palette that holds `ref`; a position off every monitor is brought back onto the nearest.
void SetPalettePosition(const PaletteRef& ref, std::int32_t x, std::int32_t y);
void CenterPaletteOnScreen(const PaletteRef& ref);
/// Puts `ref` into a floating dock of its own.
void FloatPalette(const PaletteRef& ref);
/// Brings every floating palette that lies off every monitor back within reach.
void KeepFloatingPalettesReachable();

} // namespace PaletteXML
