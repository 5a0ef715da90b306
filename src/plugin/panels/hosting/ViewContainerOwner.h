#pragma once

// What a palette-hosted view container tells the host view that it draws for.

#include "hostlib/object_model/Ids.h"

class IControlView;

/// The host side of a view container: it hears when the container is shown, disabled or (de)activated, and takes the
/// palette fits that were put off while the palette library was laying out.
class ViewContainerOwner {
public:
    [[nodiscard]] virtual IControlView& GetOwnerView() = 0;

    virtual void ParentsVisibleStateChanged(bool visible) = 0;
    virtual void ParentsEnableStateChanged(bool enabled, bool checkParents) = 0;
    virtual void WindowActivated() = 0;
    virtual void WindowDeactivated() = 0;

    /// A fit of the palette to the panel with this widget id, posted during a layout, now arrives.
    virtual void HandleDeferredFit(WidgetID panel) = 0;

protected:
    ~ViewContainerOwner() = default;
};
