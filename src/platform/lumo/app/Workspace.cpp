/*
 * Looks up and removes the workspace's windows through its child list, and makes tab panels
 * through creators kept by type. No pointer to the main window is stored: it is searched for each
 * time, so the child list alone decides which one it is.
 */
#include "platform/lumo/app/Workspace.h"

#include "platform/lumo/core/Assertions.h"

namespace nalu::workspace {

using lumoui::ui::UI_Node;
using lumoworkspace::workspace::TopLevelWindow;

void Workspace::ChildRequestRemove(const WeakPtr<UI_Node>& child)
{
    // Held strongly to the end of the method, so the child outlives its own removal.
    const IntrusivePtr<UI_Node> alive = child.lock();
    if (!alive || alive->GetParent() != this)
        return;
    const auto* window = dynamic_cast<const TopLevelWindow*>(alive.get());
    if (window && window->IsMain()) {
        ASSERT_FAIL("The workspace keeps its main window");
        return;
    }
    RemoveChild(*alive);
}

// Unlike ChildRequestRemove, this has no check for the main window and takes it out too.
void Workspace::RemoveContainerChild(const WeakPtr<UI_Node>& child)
{
    const IntrusivePtr<UI_Node> alive = child.lock();
    if (alive && alive->GetParent() == this)
        RemoveChild(*alive);
}

TopLevelWindow* Workspace::GetMainWindow() const
{
    for (const auto& child : GetChildren()) {
        auto* window = dynamic_cast<TopLevelWindow*>(child.get());
        if (window && window->IsMain())
            return window;
    }
    return nullptr;
}

void Workspace::RegisterTabCreator(IntrusivePtr<lumoworkspace::workspace::TabCreator> creator)
{
    if (!creator)
        return;
    // Read before the next line moves from `creator`.
    const std::string type = creator->GetTabType();
    tabCreators_[type] = std::move(creator);
}

IntrusivePtr<UI_Node> Workspace::CreateTab(std::string_view tabType, std::string_view first, std::string_view second)
{
    const auto creator = tabCreators_.find(tabType);
    if (creator == tabCreators_.end())
        return nullptr;
    // Stays null, and is returned so, when the creator sets nothing.
    IntrusivePtr<UI_Node> panel;
    creator->second->CreateTab(panel, first, second);
    return panel;
}

} // namespace nalu::workspace
