#pragma once

// A host that shows a tab area of its own in the palettes' tab strips: it sizes each palette's tab, draws a strip's
// tabs and says what a tab's tip reads. The library keeps the strip itself, its buttons and the mouse, so that a press
// on a tab selects or drags it as on any other. One at a time, for the process.

#include "platform/lumo/scrivet/Types.h"

#include <memory>
#include <optional>
#include <string>

namespace tarn {

struct Widget;

class PaletteTabArea {
public:
    virtual ~PaletteTabArea() = default;

    /// The width of the palette's tab, in the library's units; nothing leaves the tab to the library.
    [[nodiscard]] virtual std::optional<float> TabWidth(const Widget& palette) const = 0;
    /// Draws the tabs of `group`, the target's origin being the strip's top left and its unit the library's; `strip`
    /// is the room the strip has for tabs, short of its buttons, and `hilited` the palette whose tab is under the
    /// mouse, if any.
    virtual void PaintTabs(lumoui::scrivet::Scrivet& target, const Widget& group, lumoui::SizeF strip,
                           const Widget* hilited) const = 0;
    /// The tip at `inStrip`, a point from the strip's top left in units; empty for none.
    [[nodiscard]] virtual std::u16string TipText(const Widget& group, lumoui::PointF inStrip) const = 0;

    /// Null takes the host's away; the library then draws its tabs itself.
    static void Install(std::unique_ptr<PaletteTabArea> area);
    [[nodiscard]] static const PaletteTabArea* Installed();
};

} // namespace tarn
