#pragma once

#include "platform/lumo/app/Workspace.h"

/// The application's workspace: the framework's, with a main window of its own kind that it lets go of as a plain
/// child when the frame closes.
class TarnTestWorkspace final : public nalu::workspace::Workspace {
public:
    /// Makes "MainWindow", filters keyboard events through it, and shows it only once its layout is done.
    void CreateMainWindow() override;
    void ChildRequestRemove(const lumocore::WeakPtr<lumoui::ui::UI_Node>& child) override;
};
