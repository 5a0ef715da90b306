#pragma once

// The workspace menus' actions, the dialogs' views and their widgets.

#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <string>

class IPaletteWorkspace;

namespace WorkspaceAction {

inline constexpr ActionID kNewWorkspace{91138};
inline constexpr ActionID kDeleteWorkspace{91139};
/// The user workspaces, in list order.
inline constexpr std::uint32_t kFirstUser = 91140;
inline constexpr std::uint32_t kLastUser = 91190;
/// The supplied workspaces, in list order.
inline constexpr std::uint32_t kFirstSupplied = 91192;
inline constexpr std::uint32_t kLastSupplied = 91212;
inline constexpr ActionID kResetWorkspace{91219};
/// Load supplied workspace 1 to 9, and user workspace 1 to 9, for shortcuts; they have no menu items.
inline constexpr std::uint32_t kFirstSuppliedShortcut = 137217;
inline constexpr std::uint32_t kFirstUserShortcut = 137226;
inline constexpr std::uint32_t kShortcutsOfEachKind = 9;

} // namespace WorkspaceAction

inline constexpr ResourceID kNewWorkspaceView{150};
inline constexpr ResourceID kDeleteWorkspaceView{200};
/// The folder of resources/ that holds the views.
inline constexpr const char* kWorkspaceResources = "workspaces";

namespace WorkspaceWidget {

inline constexpr WidgetID kName{91138};
inline constexpr WidgetID kSaveLayout{91142};
inline constexpr WidgetID kSaveMenuSet{91144};
inline constexpr WidgetID kDeleteList{91139};

} // namespace WorkspaceWidget

namespace WorkspaceDialogs {

void OpenNewWorkspace();
void OpenDeleteWorkspace();

} // namespace WorkspaceDialogs

namespace WorkspaceMenus {

/// Registers the workspaces' actions again, as files come and go, and with `withMenu` lists them in
/// Window > Workspace.
void RebuildWorkspaceMenu(bool withMenu);
/// Titles the reset item after the active workspace, or after the start-up one while none is active.
void UpdateResetWorkspaceActionName();
/// Whether one of the home screen's own workspaces may be chosen now: only while no document window shows a layout.
[[nodiscard]] bool IsSpecialWorkspaceSelectable();

} // namespace WorkspaceMenus
