#pragma once

#include "hostlib/object_model/IZqUnknown.h"

namespace lumoui::ui {
class UI_Node;
}

/// On a document window's presentation: what the touch workspace's document container needs to show the window's
/// document in place of the palette library's document tab, and to hand it back.
class ITouchModePresentation : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ITouchModePresentation");

    /// Whether the window's view is out of the palette library's tab and shown by the touch workspace.
    [[nodiscard]] virtual bool IsUsedInTouchMode() const = 0;
    /// Takes the view out of the window in the library's tab, which hides; the view is then the caller's to place.
    virtual void RemoveFromPaletteContainer() = 0;
    /// Puts the view back into its window in the library's tab, where it shows again.
    virtual void AddToPaletteContainer() = 0;
    /// The framework view that shows the document.
    [[nodiscard]] virtual lumoui::ui::UI_Node* GetDocumentView() const = 0;
    /// The view is about to be shown: it becomes the one that Edit's commands work on.
    virtual void PrepareToShow() = 0;
    /// The view is shown in the touch workspace, or no longer.
    virtual void SetShownInTouchMode(bool shown) = 0;
    [[nodiscard]] virtual bool IsShownInTouchMode() const = 0;
    /// The window's own controls around the view, such as its size box while it floats alone.
    virtual void ShowClassicWorkspaceWidgets(bool show) = 0;
};
