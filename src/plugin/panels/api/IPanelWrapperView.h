#pragma once

#include "hostlib/widgets/IControlView.h"
#include "platform/windows/core/Types.h"

/// The view that carries one panel inside a palette of the palette library: the panel is its only child, and its
/// platform window is what the library adopts. Its frame is in the display's pixels; what it persists is in layout
/// units, so that a workspace saved at one scale opens at another unchanged.
class IPanelWrapperView : public IControlView {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPanelWrapperView");

    /// Takes `frame` in layout units and keeps it scaled.
    virtual void Init(WidgetID widget, const ZqRect& frame) = 0;
    /// Takes dimensions in layout units. A resizable panel in a tab panel container follows, and its palette is fitted.
    void Resize(ZqPoint dimensions, bool invalidate) override = 0;

    /// Makes the window first when there is none.
    [[nodiscard]] virtual HWND GetPlatformWindow() = 0;
    /// The window of the palette that adopted this one; null before it is embedded.
    [[nodiscard]] virtual HWND GetParentSysWindow() = 0;
    /// Without `checkParents`, true; else whether the palette holding it is shown and may be seen.
    [[nodiscard]] virtual bool AncestorsAreVisible(bool checkParents) = 0;
    /// Pixels to the layout unit.
    [[nodiscard]] virtual double GetScaleFactor() const = 0;
};

/// The count of palette fits that were posted to a wrapper while the palette library was laying out.
class IDeferredFitCounter : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91197};

    [[nodiscard]] virtual std::int32_t GetCount() const = 0;
    virtual void SetCount(std::int32_t count) = 0;
};
