/*
 * Makes the main window and decides how it is removed. The same IsMain flag links the two: it is
 * passed as true on creation and tested on removal.
 */
#include "plugin/shell/application/TarnTestWorkspace.h"

#include "platform/lumo/core/Errors.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "plugin/shell/application/TarnTestTopLevelWindow.h"

using lumoworkspace::workspace::TopLevelWindow;

void TarnTestWorkspace::CreateMainWindow()
{
    const lumocore::IntrusivePtr<TarnTestTopLevelWindow> window = lumocore::MakeRef<TarnTestTopLevelWindow>(
        *this, lumoworkspace::workspace::TopLevelWindowArgs{}, true, TopLevelWindow::kDefaultWindowFlags);
    lumoui::ui::UI_NodeManager::Get(true)->AddKeyboardEventFilterNode(window.get(), false);
    // Set before the window joins the tree, so that it is not shown too early.
    lumocore::config::Require<lumoworkspace::workspace::TouchTopLevelWindow>(window.get())
        .SetDelayWindowVisibility(true);
    window->SetNodeId("MainWindow");
    ChildPushBack(window);
}

void TarnTestWorkspace::ChildRequestRemove(const lumocore::WeakPtr<lumoui::ui::UI_Node>& child)
{
    // The lock keeps the window alive through the test. An expired child gives null, fails the
    // cast and goes to the framework.
    const auto alive = child.lock();
    const auto* window = dynamic_cast<const TopLevelWindow*>(alive.get());
    if (window && window->IsMain())
        RemoveContainerChild(child);
    else
        Workspace::ChildRequestRemove(child);
}
