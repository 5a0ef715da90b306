#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"

#include <optional>

/// A utility: the conductor of the floating context bar. It settles the kind that the selection side wrote, fills
/// the bar with that kind's widgets, sizes and places the window next to the selection and hides it when there is
/// nothing to offer. Reach it with `Utils<IContextBarHUDPanelMgr>()`.
///
/// The selection side calls, on each change: SetWidgetState(1), RefreshContextKind(items), UpdateContextBar().
class IContextBarHUDPanelMgr : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91293};

    /// The preference says shown and the touch workspace is not the current one.
    [[nodiscard]] virtual bool IsContextBarEnabled() const = 0;
    virtual void HideContextBar() = 0;
    /// The window is going: it is not referenced, and the next build makes another.
    virtual void ForgetWindow() = 0;
    /// Places the window against `anchor`, screen pixels; a zero anchor recalls the one stored on the window.
    virtual void PlaceContextBar(ZqRect& anchor) = 0;
    virtual void BuildContextBarWidgets(ContextKind kind) = 0;
    /// Where the bar goes for these items, in screen pixels.
    [[nodiscard]] virtual ZqRect GetAnchorRect(const UIDList& items) const = 0;
    /// Without `full`, the guidelines and rating items are left out.
    virtual void UpdateOptionsMenu(bool full) = 0;
    /// The front view's selected page items; false, leaving `items` alone, without a front view or selection.
    virtual bool GetLayoutSelection(UIDList& items) const = 0;
    [[nodiscard]] virtual bool HasWindow() const = 0;
    virtual void UpdateContextBar() = 0;
    virtual void SetWidgetState(WidgetState state) = 0;
    [[nodiscard]] virtual WidgetState GetWidgetState() const = 0;
    /// Settles the kind for the selection, writing it to the active context where it changes.
    virtual ContextKind RefreshContextKind(const UIDList& items) = 0;
    /// The generative features were off for the session when the manager was made.
    [[nodiscard]] virtual bool IsGenAIOff() const = 0;

    /// What the bar shows now, for those who report it.
    [[nodiscard]] virtual ContextKind GetCurrentKind() const = 0;
    /// The bar window's frame on the screen, in pixels; nullopt while there is no window.
    [[nodiscard]] virtual std::optional<ZqRect> GetBarFrame() const = 0;
    /// Moves the bar's top left there, in screen pixels, kept inside the front layout view, and stores the place.
    virtual void MoveContextBar(std::int32_t x, std::int32_t y) = 0;
};
