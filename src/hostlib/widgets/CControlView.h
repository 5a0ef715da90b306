#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/IControlView.h"
#include "platform/lumo/ui/UI_Node.h"

/// A widget's view, read from and written to the framework node behind it. A widget that draws itself derives from it
/// and dresses its node in `DoPostCreate`.
class CControlView : public CZqUnknown<IControlView> {
public:
    using CZqUnknown::CZqUnknown;

    void SetWidgetID(WidgetID widget) override { widget_ = widget; }
    [[nodiscard]] WidgetID GetWidgetID() const override { return widget_; }
    [[nodiscard]] ZqRect GetFrame() const override;
    void Show(bool show) override;
    [[nodiscard]] bool IsVisible() const override;
    void Enable(bool enable, bool invalidate) override;
    [[nodiscard]] bool IsEnabled() const override;
    void SetFrame(const ZqRect& frame, bool invalidate) override;
    void Resize(ZqPoint dimensions, bool invalidate) override;
    void SetFrameBinding(std::uint16_t binding) override { binding_ = binding; }
    [[nodiscard]] std::uint16_t GetFrameBinding() const override { return binding_; }
    [[nodiscard]] ZqPoint ConstrainDimensions(ZqPoint dimensions) const override;
    void Invalidate(bool now) override;
    [[nodiscard]] ZqPoint ConvertToWindow(ZqPoint local) const override;
    [[nodiscard]] ZqPoint ConvertFromWindow(ZqPoint inWindow) const override;
    void DoPostCreate() override { }
    /// A push button takes the icon as its picture, drawn for the theme in use whenever it is drawn.
    void SetRsrcID(ResourceID resource) override;
    [[nodiscard]] ResourceID GetRsrcID() const override { return resource_; }

protected:
    /// The node behind the widget; null before it has one.
    [[nodiscard]] lumoui::ui::UI_Node* Get_UI_Node() const;

private:
    WidgetID widget_{};
    std::uint16_t binding_ = kBindNone;
    ResourceID resource_{};
};
