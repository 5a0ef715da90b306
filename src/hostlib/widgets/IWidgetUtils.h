#pragma once

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/base/ZqReal.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"

#include <optional>

namespace lumoui::scrivet {
class Scrivet;
}

/// How `IWidgetUtils::PaintBackground` paints a widget's ground: a rounded shape inset in the widget's bounds, filled
/// and outlined, lit under the mouse and while pressed when the widget asks for it. Lengths are in layout units.
struct WidgetBackground {
    const IControlView* view = nullptr;
    /// From the bounds to the middle of the outline, which is drawn centred there as a pen draws it.
    ZqReal inset = 0;
    ZqReal cornerRadius = 0;
    ZqReal lineWidth = 1;
    ZqRGBColor outline;
    ZqRGBColor fill;
    bool showsHover = false;
    bool showsPress = false;
    ZqRGBColor hoverFill;
    ZqRGBColor pressedFill;
    /// Edges drawn smooth rather than snapped to whole pixels.
    bool smooth = true;
    /// The outline alone, over whatever lies below.
    bool outlineOnly = false;
};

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

    /// Paints the ground of `background.view` into `context`, which draws in the view's own coordinates; nothing
    /// without a view.
    virtual void PaintBackground(lumoui::scrivet::Scrivet& context, const WidgetBackground& background) const = 0;

    /// The scale at which the interface is drawn, pixels to a layout unit, in `scale`; `reserved` is 0. Answers
    /// whether there is one.
    virtual bool GetInterfaceScale(double& scale, std::int32_t reserved) const = 0;

    /// Where a rectangle given in the coordinates of the view's window, as its frame is, lies on the screen, in
    /// pixels: the window's client origin plus the rectangle at the scale that the window draws at. None while the
    /// view shows in no window.
    [[nodiscard]] virtual std::optional<ZqRect> ConvertWindowToScreen(const IControlView& view,
                                                                      const ZqRect& inWindow) const = 0;
};
