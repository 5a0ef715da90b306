#pragma once

#include "platform/lumo/controls/ButtonBase.h"

namespace lumoui::controls {

/// A push button with a title. The default button of a dialog is drawn in the accent colour.
class Button : public ButtonBase {
public:
    explicit Button(std::u16string title = {});

    void SetTitle(std::u16string title);
    [[nodiscard]] const std::u16string& GetTitle() const { return title_; }
    void SetDefault(bool isDefault);
    [[nodiscard]] bool IsDefault() const { return default_; }

    SizeF GetPreferredSize() const override;

protected:
    void UI_DrawContent(Scrivet& context) override;

private:
    std::u16string title_;
    bool default_ = false;
};

} // namespace lumoui::controls
