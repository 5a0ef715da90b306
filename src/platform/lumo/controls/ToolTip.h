#pragma once

#include "platform/lumo/controls/Control.h"

namespace lumoui::controls {

/// A small note above the window's other nodes that says what the control under the mouse does. It takes no input.
class ToolTip : public Control {
public:
    explicit ToolTip(std::u16string text);

    /// Shows the control's tool tip below it, or above where there is no room, inside its window. Null when the
    /// control has none or is in no window.
    static IntrusivePtr<ToolTip> ShowFor(Control& control);
    void Hide() { RemoveFromParent(); }

    [[nodiscard]] const std::u16string& GetText() const { return text_; }
    SizeF GetPreferredSize() const override;

protected:
    bool UI_HitTestSelf(PointF) const override { return false; }
    void UI_DrawContent(Scrivet& context) override;

private:
    [[nodiscard]] float WrapWidth() const { return Metrics().Spacing(64); }

    std::u16string text_;
};

} // namespace lumoui::controls
