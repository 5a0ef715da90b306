#pragma once

#include "platform/lumo/controls/buttons/ButtonBase.h"
#include "platform/lumo/controls/pictures/ControlIcons.h"

namespace lumoui::controls {

/// A square button that shows an icon; its tool tip says what it does. It may stay on, as a toggle in a tool bar.
class IconButton : public ButtonBase {
public:
    explicit IconButton(ControlIcon icon);

    /// A toggle turns on and off with each activation.
    void SetToggle(bool toggle) { toggle_ = toggle; }
    [[nodiscard]] bool IsToggle() const { return toggle_; }
    void SetOn(bool on);
    [[nodiscard]] bool IsOn() const { return on_; }

    SizeF GetPreferredSize() const override;

protected:
    void UI_Activated() override;
    void UI_DrawContent(Scrivet& context) override;

private:
    ControlIcon icon_;
    bool toggle_ = false;
    bool on_ = false;
};

} // namespace lumoui::controls
