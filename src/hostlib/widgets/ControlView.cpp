#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/Control.h"

#include <algorithm>

using namespace lumoui;

namespace {

/// A widget's view, read from and written to the node behind it.
class ControlView final : public CZqUnknown<IControlView> {
public:
    using CZqUnknown::CZqUnknown;

    void SetWidgetID(WidgetID widget) override { widget_ = widget; }
    [[nodiscard]] WidgetID GetWidgetID() const override { return widget_; }

    [[nodiscard]] ZqRect GetFrame() const override
    {
        const auto* node = Node();
        if (!node)
            return {};
        const RectF bounds = node->GetBoundsInRoot();
        return {bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height};
    }

    void Show(bool show) override
    {
        if (auto* node = Node())
            node->SetVisible(show);
    }
    [[nodiscard]] bool IsVisible() const override { return Node() && Node()->IsVisible(); }

    void Enable(bool enable, bool invalidate) override
    {
        auto* node = Node();
        if (!node)
            return;
        node->UI_SetDisabled(!enable);
        if (invalidate)
            node->Invalidate();
    }
    [[nodiscard]] bool IsEnabled() const override { return Node() && Node()->IsEnabled(); }

    void SetFrame(const ZqRect& frame, bool invalidate) override
    {
        auto* node = Node();
        if (!node)
            return;
        // The old place must be drawn again as well as the new one.
        if (invalidate)
            node->Invalidate();
        PointF topLeft{float(frame.left), float(frame.top)};
        if (const auto* parent = node->GetParent())
            topLeft = parent->ConvertFromRoot(topLeft);
        node->SetBounds({topLeft.x, topLeft.y, float(std::max<ZqReal>(frame.Width(), 0)),
                         float(std::max<ZqReal>(frame.Height(), 0))});
        if (invalidate)
            node->Invalidate();
    }

    void Resize(ZqPoint dimensions, bool invalidate) override
    {
        const ZqRect frame = GetFrame();
        SetFrame(ZqRect::FromSize({frame.left, frame.top}, dimensions.x, dimensions.y), invalidate);
    }

    [[nodiscard]] ZqPoint ConstrainDimensions(ZqPoint dimensions) const override
    {
        ZqPoint held{std::max<ZqReal>(dimensions.x, 0), std::max<ZqReal>(dimensions.y, 0)};
        const auto* control = dynamic_cast<const lumoui::controls::Control*>(Node());
        if (!control)
            return held;
        // A control that a row or a column may stretch shows its content at any size it is given.
        if (control->StretchesAlong() || control->StretchesAcross())
            return held;
        const SizeF needed = control->GetPreferredSize();
        return {std::max<ZqReal>(held.x, needed.width), std::max<ZqReal>(held.y, needed.height)};
    }

    // The node tree draws all that was invalidated at its next frame, which comes before any input is read.
    void Invalidate(bool) override
    {
        if (auto* node = Node())
            node->Invalidate();
    }

    [[nodiscard]] ZqPoint ConvertToWindow(ZqPoint local) const override
    {
        if (!Node())
            return local;
        const PointF point = Node()->ConvertToRoot({float(local.x), float(local.y)});
        return {point.x, point.y};
    }
    [[nodiscard]] ZqPoint ConvertFromWindow(ZqPoint inWindow) const override
    {
        if (!Node())
            return inWindow;
        const PointF point = Node()->ConvertFromRoot({float(inWindow.x), float(inWindow.y)});
        return {point.x, point.y};
    }

private:
    [[nodiscard]] ui::UI_Node* Node() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetNode() : nullptr;
    }

    WidgetID widget_{};
};

REGISTER_IMPLEMENTATION(ControlView, kControlViewImpl);

} // namespace
