#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

/// The monitors as the interface needs them: work areas, where palettes may go, the document area inside the frame,
/// and the resolution of the screen. All rectangles are in screen coordinates.
class IMonitorInfo : public IZqUnknown {
public:
    static constexpr ZqIID kIID{324};

    /// The work area of the main monitor.
    [[nodiscard]] virtual RECT GetMainWorkArea() const = 0;
    /// The work area of the monitor at the point; the main one when no monitor's work area holds it.
    [[nodiscard]] virtual RECT GetWorkAreaAtPoint(POINT point) const = 0;
    [[nodiscard]] virtual RECT GetPaletteAreaRectAtPoint(POINT point) const = 0;
    /// The work area of the monitor where a new window would go, less a title bar and a menu bar.
    [[nodiscard]] virtual RECT GetPaletteAreaRect() const = 0;
    [[nodiscard]] virtual RECT GetDocumentArea() const = 0;
    /// The document area, at least 150 by 102.
    [[nodiscard]] virtual RECT GetMinimumDocumentArea() const = 0;
    /// The work area of the monitor nearest the rectangle if the two overlap, else the empty rectangle.
    [[nodiscard]] virtual RECT GetWorkAreaForRect(const RECT& rect) const = 0;
    [[nodiscard]] virtual int32_t GetMonitorCount() const = 0;
    /// Dots per inch; with `useCustom`, the user's own resolution when the preference asks for it.
    [[nodiscard]] virtual double GetScreenResolution(bool useCustom) const = 0;
    /// Pixels per inch at which `view` (a view's boss) shows its document at a scale of 1, so that the view's scale
    /// times 72 over this is its zoom on paper; with `useCustom`, as `GetScreenResolution`.
    [[nodiscard]] virtual double GetViewResolution(const IZqUnknown* view, bool useCustom) const = 0;
};
