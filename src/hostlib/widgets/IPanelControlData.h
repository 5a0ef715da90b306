#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/WidgetIds.h"

/// The child widgets of a panel, in their order. A panel holds its children alive; a child added here joins the
/// panel's node too.
class IPanelControlData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1543};

    [[nodiscard]] virtual int32_t Length() const = 0;
    [[nodiscard]] virtual InterfacePtr<IControlView> GetWidget(int32_t index) const = 0;
    /// -1 when the widget is not a child of this panel.
    [[nodiscard]] virtual int32_t GetIndex(const IControlView* widget) const = 0;

    /// Searches children first, then their panels, `depth` levels down; the first match in that order.
    [[nodiscard]] virtual InterfacePtr<IControlView> FindWidget(WidgetID widget,
                                                                int depth = kSearchChildrenOnly) const = 0;
    /// The first widget, searched in the same order, that has the interface.
    [[nodiscard]] virtual InterfacePtr<IControlView> FindWidgetWith(ZqIID iid,
                                                                    int depth = kSearchChildrenOnly) const = 0;

    /// At `index`, or at the end for -1.
    virtual void AddWidget(const InterfacePtr<IControlView>& widget, int32_t index = -1) = 0;
    virtual void RemoveWidget(int32_t index) = 0;

    /// Gives the keyboard focus to a widget anywhere below the panel; false when there is none with that id or it
    /// takes no focus. `kInvalidWidgetID` leaves no widget of the panel's window with the focus.
    virtual bool SetKeyboardFocus(WidgetID widget) = 0;
    /// The widget below the panel that has the keyboard focus; empty when none has.
    [[nodiscard]] virtual InterfacePtr<IControlView> GetKeyboardFocus() const = 0;
};
