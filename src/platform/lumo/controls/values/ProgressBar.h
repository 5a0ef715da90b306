#pragma once

#include "platform/lumo/controls/Control.h"

namespace lumoui::controls {

/// How far a piece of work has come, from 0 to 1.
class ProgressBar : public Control {
public:
    /// Values outside 0 to 1 are held to it; a value that is no number counts as none done.
    void SetValue(float value);
    [[nodiscard]] float GetValue() const { return value_; }

    /// A busy bar tells only that work goes on, not how far it has come: it shows its track in dashes whatever its
    /// value.
    void SetBusy(bool busy);
    [[nodiscard]] bool IsBusy() const { return busy_; }

    SizeF GetPreferredSize() const override;
    bool StretchesAlong() const override { return true; }

protected:
    void UI_DrawContent(Scrivet& context) override;

private:
    void DrawDashes(Scrivet& context, const RectF& track, float thickness);

    float value_ = 0;
    bool busy_ = false;
};

} // namespace lumoui::controls
