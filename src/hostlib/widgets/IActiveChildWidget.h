#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"

class IControlView;

/// On the widget that carries a shown panel: the widget inside it that the keyboard goes to when the panel is
/// activated, as when the user chose the panel from the Window menu.
class IActiveChildWidget : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1575};

    /// The widget that had the keyboard last, or the panel itself when none had; empty without a panel.
    [[nodiscard]] virtual InterfacePtr<IControlView> GetActiveChild() const = 0;
    /// With `activate`, gives the keyboard to the widget, for its control that has the focus; a widget without one
    /// leaves the keyboard where it is.
    virtual void SetActiveChild(IControlView* widget, bool activate) = 0;
};
