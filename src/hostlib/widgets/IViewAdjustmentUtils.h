#pragma once

#include "hostlib/object_model/IZqUnknown.h"

class IControlView;

/// A utility: fits a widget's view to what it shows after some of its widgets were shown, hidden or resized.
class IViewAdjustmentUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{97794};

    /// Gives the widget the size that its shown content asks for, lays its rows and columns out again, and has the
    /// window that holds it fit itself to its widgets.
    virtual void AdjustLayout(IControlView* widget) = 0;
    /// Whether `AdjustLayout` can fit the widget: one that shows in a window of its own or of its dialog.
    [[nodiscard]] virtual bool CanAdjustLayout(IControlView* /*widget*/) const { return false; }
};
