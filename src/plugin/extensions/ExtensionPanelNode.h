#pragma once

#include "platform/lumo/controls/containers/Box.h"

#include <functional>

/// The node that an extension panel's view fills. The first time it is drawn, the panel is shown: it tells its
/// extension, whose script may start only then, after the drawing. Once its palette is hidden it tells that too, and
/// the next drawing is a showing again.
class ExtensionPanelNode final : public lumoui::controls::Column {
public:
    ExtensionPanelNode(std::function<void()> onFirstShown, std::function<void()> onHidden)
        : onFirstShown_(std::move(onFirstShown))
        , onHidden_(std::move(onHidden))
    {
        SetStretch(true, true);
        SetCrossAlignment(CrossAlignment::kStretch);
        SetPadding(2);
        SetSpacing(2);
    }

    /// The panel is shown again after its script stopped: it tells the extension once more.
    void ResetShown() { shown_ = false; }
    /// The panel's palette was shown or hidden.
    void NoteVisibility(bool visible);

protected:
    void UI_Draw(lumoui::scrivet::Scrivet& context) override;

private:
    std::function<void()> onFirstShown_;
    std::function<void()> onHidden_;
    bool shown_ = false;
};
