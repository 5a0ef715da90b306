#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"

/// Helpers for widgets, found on the utilities boss:
/// `Utils<IWidgetUtils>()->QueryRelatedWidget<IDropDownSelection>(this, kOptions)`.
class IWidgetUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1664};

    /// The widget with that id nearest to `from`: among the widget itself and what lies below it first, then below
    /// each of its ancestors in turn, so that a row's widget finds its sibling before one in another row. `from` may
    /// be a widget or anything on a widget's boss, as its observer; empty when no widget has that id.
    [[nodiscard]] virtual InterfacePtr<IControlView> FindRelatedWidget(const IZqUnknown* from,
                                                                       WidgetID widget) const = 0;

    /// The interface of the related widget; empty when there is no such widget or it lacks the interface.
    template <class Interface>
    [[nodiscard]] InterfacePtr<Interface> QueryRelatedWidget(const IZqUnknown* from, WidgetID widget) const
    {
        return InterfacePtr<Interface>(FindRelatedWidget(from, widget).get());
    }
};
