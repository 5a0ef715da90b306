#pragma once

#include "platform/lumo/controls/buttons/ButtonBase.h"

namespace lumoui::controls {

/// Text that does something when clicked, as opening a page or a further dialog. Underlined under the mouse.
class Link : public ButtonBase {
public:
    explicit Link(std::u16string text);

    [[nodiscard]] const std::u16string& GetText() const { return text_; }
    void SetText(std::u16string text);
    SizeF GetPreferredSize() const override;

protected:
    void UI_DrawContent(Scrivet& context) override;

private:
    std::u16string text_;
};

} // namespace lumoui::controls
