/*
 * Answers the monitor queries from two static rectangles, so a test can change an area without
 * holding the object, and the change lasts until something writes the rectangle again. Points,
 * rectangles and views passed in are ignored.
 */
#pragma once

// One monitor whose palette and document areas the tests set, on the application.

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/window/IMonitorInfo.h"

class TestMonitorInfo final : public CZqUnknown<IMonitorInfo> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] RECT GetMainWorkArea() const override { return paletteArea; }
    [[nodiscard]] RECT GetWorkAreaAtPoint(POINT) const override { return paletteArea; }
    [[nodiscard]] RECT GetPaletteAreaRectAtPoint(POINT) const override { return paletteArea; }
    [[nodiscard]] RECT GetPaletteAreaRect() const override { return paletteArea; }
    [[nodiscard]] RECT GetDocumentArea() const override { return documentArea; }
    [[nodiscard]] RECT GetMinimumDocumentArea() const override { return documentArea; }
    [[nodiscard]] RECT GetWorkAreaForRect(const RECT&) const override { return paletteArea; }
    [[nodiscard]] int32_t GetMonitorCount() const override { return 1; }
    [[nodiscard]] double GetScreenResolution(bool) const override { return 72; }
    [[nodiscard]] double GetViewResolution(const IZqUnknown*, bool) const override { return 72; }

    // The arrangement test's expected numbers rest on this size: its column starts at 1600 - 243 =
    // 1357, and its step divides 1000 - 70 = 930 by the number of palettes.
    static inline RECT paletteArea{0, 0, 1600, 1000};
    static inline RECT documentArea{0, 0, 1600, 1000};
};
