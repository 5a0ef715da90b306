#pragma once

#include "hostlib/widgets/AbstractOnCanvasOptionsHandler.h"
#include "platform/lumo/controls/Control.h"

#include <functional>
#include <vector>

class OnCanvasOptionButton;

/// What the options on the canvas show: collapsed, the nudge alone; expanded, the tray, a row of the handler's option
/// buttons, a rule and a close button. It tells its listener of each click by the button's widget.
class OnCanvasOptionsTrayView final : public lumoui::controls::Control {
public:
    using OnClick = std::function<void(WidgetID widget)>;

    OnCanvasOptionsTrayView(ResourceID nudgeIcon, const ZqString& nudgeTip,
                            const std::vector<AbstractOnCanvasOptionsHandler::TrayWidgetInfo>& options,
                            const OnClick& onClick);

    [[nodiscard]] bool IsCollapsed() const { return collapsed_; }
    /// Shows the tray with `selected` standing out.
    void Expand(WidgetID selected);

    /// The button of that widget; null when there is none.
    [[nodiscard]] OnCanvasOptionButton* FindButton(WidgetID widget) const;
    /// The buttons that take clicks now.
    [[nodiscard]] std::vector<OnCanvasOptionButton*> VisibleButtons() const;

    [[nodiscard]] lumoui::SizeF GetPreferredSize() const override;

protected:
    void UI_DoBoundsChanged() override { LayOut(); }
    void UI_DrawContent(lumoui::Scrivet& context) override;

private:
    void LayOut();
    [[nodiscard]] static float Padding();

    lumoui::IntrusivePtr<OnCanvasOptionButton> nudge_;
    std::vector<lumoui::IntrusivePtr<OnCanvasOptionButton>> tray_;
    bool collapsed_ = true;
};
