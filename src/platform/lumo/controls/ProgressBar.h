#pragma once

#include "platform/lumo/controls/Control.h"

namespace lumoui::controls {

/// How far a piece of work has come, from 0 to 1.
class ProgressBar : public Control {
public:
    /// Values outside 0 to 1 are held to it; a value that is no number counts as none done.
    void SetValue(float value);
    [[nodiscard]] float GetValue() const { return value_; }

    SizeF GetPreferredSize() const override;
    bool StretchesAlong() const override { return true; }

protected:
    void UI_DrawContent(Scrivet& context) override;

private:
    float value_ = 0;
};

} // namespace lumoui::controls
