#pragma once

#include "platform/lumo/app/TouchTopLevelWindow.h"

/// The workspace's main window, a touch top-level window. Outside the touch workspace, disabling it disables its
/// nodes; in it, the native window.
class TarnTestTopLevelWindow final
    : public nalu::workspace::TopLevelWindowT<lumoworkspace::workspace::TouchTopLevelWindow> {
public:
    TarnTestTopLevelWindow(nalu::workspace::Workspace& workspace, lumoworkspace::workspace::TopLevelWindowArgs args,
                           bool main, unsigned flags);

    void UI_SetDisabled(bool disabled) override;
    /// In the touch workspace with no document open, a double click in the document container makes a document.
    bool UI_DoMouseDoubleClick(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    void UI_HandleOSEvent(nalu::app::OSEvent& event) override;

private:
    /// Whether disabling acts on the nodes rather than on the native window.
    std::uint16_t disablesNodes_ = 1;
};
