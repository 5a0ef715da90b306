#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

class IControlView;

/// Whether a deployment has hidden or disabled a part of the interface: a widget, an action, a menu, a drag source or
/// a custom control of a platform file dialog. The session's one answers yes as soon as one of the system's
/// suppression services does. Every widget's view asks it whether the widget is shown and enabled.
class ISuppressedUI : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91167};

    // A widget is known by its id and by the ids of the widgets that hold it, found through its parents.
    [[nodiscard]] virtual bool IsWidgetDisabled(const IControlView& widget) = 0;
    [[nodiscard]] virtual bool IsWidgetHidden(const IControlView& widget) = 0;
    /// The object is asked for its view; one without a view is no widget, and nothing of it is disabled.
    [[nodiscard]] virtual bool IsDragDropDisabled(const IZqUnknown* widget) = 0;
    [[nodiscard]] virtual bool IsActionDisabled(ActionID action) = 0;
    /// The action's menu items are left out.
    [[nodiscard]] virtual bool IsActionHidden(ActionID action) = 0;
    /// A path in the menu manager's notation, as "Main:&File".
    [[nodiscard]] virtual bool IsMenuDisabled(const ZqString& menuPath) = 0;
    [[nodiscard]] virtual bool IsMenuHidden(const ZqString& menuPath) = 0;
    [[nodiscard]] virtual bool IsPlatformDialogControlSuppressed(const ZqString& identifier) = 0;
    /// Reloads or recomputes what the service answers from.
    virtual void Reset() = 0;
};
