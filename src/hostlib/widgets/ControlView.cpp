#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"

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

    void Enable(bool enable) override
    {
        if (auto* node = Node())
            node->UI_SetDisabled(!enable);
    }
    [[nodiscard]] bool IsEnabled() const override { return Node() && Node()->IsEnabled(); }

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
