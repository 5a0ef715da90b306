#pragma once

#include "platform/lumo/controls/Control.h"

namespace lumoui::controls {

/// A thin rule between groups of controls. It spans whatever its row or column gives it across.
class Separator : public Control {
public:
    /// A horizontal rule divides a column; a vertical one divides a row.
    explicit Separator(bool vertical = false);

    SizeF GetPreferredSize() const override;
    bool StretchesAcross() const override { return true; }

protected:
    void UI_DrawContent(Scrivet& context) override;

private:
    bool vertical_;
};

} // namespace lumoui::controls
