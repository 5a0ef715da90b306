/*
 * Answers from fresh system calls and keeps no state of its own; a lookup that finds no monitor
 * falls back to the main work area.
 */
#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/window/IMonitorInfo.h"

/// The monitors as the window system reports them, and the document area inside the main frame.
class WMonitorInfo : public CZqUnknown<IMonitorInfo> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] RECT GetMainWorkArea() const override;
    // The main work area is also the answer when the point lies outside the nearest monitor's work
    // area, as over a taskbar.
    [[nodiscard]] RECT GetWorkAreaAtPoint(POINT point) const override;
    [[nodiscard]] RECT GetPaletteAreaRectAtPoint(POINT point) const override;
    [[nodiscard]] RECT GetPaletteAreaRect() const override;
    [[nodiscard]] RECT GetDocumentArea() const override;
    // The document area, widened to the right and downwards to at least 150 by 102.
    [[nodiscard]] RECT GetMinimumDocumentArea() const override;
    // Empty when `rect` does not overlap the work area of its nearest monitor.
    [[nodiscard]] RECT GetWorkAreaForRect(const RECT& rect) const override;
    [[nodiscard]] int32_t GetMonitorCount() const override;
    [[nodiscard]] double GetScreenResolution(bool useCustom) const override;
    [[nodiscard]] double GetViewResolution(const IZqUnknown* view, bool useCustom) const override;
};
