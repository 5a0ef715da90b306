#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "platform/windows/core/Types.h"

/// The bar window's boss: the floating, shaped window that carries the bar's panel, made from its view resource.
/// Frames are screen pixels.
class IContextBarWindowOpener : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91387};

    /// Makes the system window over `owner`, hidden; `show` shows it at once.
    virtual void Open(HWND owner, bool show) = 0;
    virtual void CloseWindow() = 0;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    /// In pixels; the rounded shape follows the new size.
    virtual void Resize(std::int32_t width, std::int32_t height) = 0;
    /// Moves the top left, kept inside the front layout view, and stores it as the bar's position.
    virtual void SetPosition(std::int32_t x, std::int32_t y) = 0;
    [[nodiscard]] virtual ZqRect GetFrameBBox() const = 0;
    [[nodiscard]] virtual HWND GetSysWindow() const = 0;
    /// The window's panel: its top widget, under which the bar's widgets are found.
    [[nodiscard]] virtual InterfacePtr<IPanelControlData> GetPanel() const = 0;
    /// The interface scale: layout units to the window's pixels.
    [[nodiscard]] virtual float GetScale() const = 0;
};
