#pragma once

// The workspace menu in the frame's title area: a button that names the selected workspace and opens the menu that
// the frame holds, listed as the menus list their items, so that choosing one performs its action.

#include "platform/lumo/ui/UI_Node.h"
#include "platform/windows/core/Types.h"

#include <memory>
#include <string>
#include <vector>

#include "hostlib/object_model/Ids.h"

class MenuManager;
class PopupMenuNode;

namespace lumoui::ui {
class UI_RootNode;
class UI_WindowHost;
} // namespace lumoui::ui

class ContainerWorkspaceMenuView {
public:
    /// The id of the button's node, by which it is found on the screen.
    static constexpr std::string_view kButtonId = "WorkspaceMenuButton";
    /// Where the menu manager lists the frame's menu while it is open.
    static constexpr char kMenuPath[] = "AppContainerWorkspaceMenu";

    /// In the workspace menu's host view of `container`, which it shows.
    ContainerWorkspaceMenuView(HWND container, MenuManager& menus);
    ~ContainerWorkspaceMenuView();

    ContainerWorkspaceMenuView(const ContainerWorkspaceMenuView&) = delete;
    ContainerWorkspaceMenuView& operator=(const ContainerWorkspaceMenuView&) = delete;

    /// Shows the frame's selection again, and gives the row the room it now takes.
    void Refresh();
    void OpenMenu();
    [[nodiscard]] bool IsMenuOpen() const;

private:
    class Button;

    /// Lists the frame's menu in the menu manager, just before it opens.
    void FillMenu(const std::string& path);

    HWND container_;
    HWND window_ = nullptr;
    MenuManager& menus_;
    lumoui::IntrusivePtr<lumoui::ui::UI_RootNode> root_;
    lumoui::IntrusivePtr<Button> button_;
    lumoui::IntrusivePtr<PopupMenuNode> open_;
    /// The actions listed in the menu manager's menu.
    std::vector<ActionID> listed_;
    std::unique_ptr<lumoui::ui::UI_WindowHost> host_;
};
