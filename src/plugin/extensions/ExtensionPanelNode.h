#pragma once

#include "platform/lumo/controls/containers/Box.h"

#include <functional>

/// The node that an extension panel's view fills. The first time it is drawn, the panel is shown: it tells its
/// extension, whose script may start only then, after the drawing.
class ExtensionPanelNode final : public lumoui::controls::Column {
public:
    explicit ExtensionPanelNode(std::function<void()> onFirstShown)
        : onFirstShown_(std::move(onFirstShown))
    {
        SetStretch(true, true);
        SetCrossAlignment(CrossAlignment::kStretch);
        SetPadding(2);
        SetSpacing(2);
    }

    /// The panel is shown again after its script stopped: it tells the extension once more.
    void ResetShown() { shown_ = false; }

protected:
    void UI_Draw(lumoui::scrivet::Scrivet& context) override;

private:
    std::function<void()> onFirstShown_;
    bool shown_ = false;
};
