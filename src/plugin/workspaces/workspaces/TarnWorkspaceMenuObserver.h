#pragma once

// The workspace menu of the frame's title area: the workspaces as Window > Workspace lists them, then Reset, New and
// Delete Workspace and Show Full Menus, with the active workspace selected. It is built once the first workspace
// has loaded and follows the workspaces as they are saved, deleted and loaded, and the menu set as it changes.

#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/CObserver.h"
#include "platform/tarn/app/ApplicationContainer.h"

#include <memory>

class ContainerWorkspaceMenuView;
class IPaletteWorkspace;

/// On the panel manager's boss, under this interface.
inline constexpr auto kTarnWorkspaceMenuObserverIID = IdFromName<ZqIID>("ITarnWorkspaceMenuObserver");
inline constexpr ImplementationOf<IObserver> kTarnWorkspaceMenuObserverImpl{91180};

class TarnWorkspaceMenuObserver final : public CObserver {
public:
    using CObserver::CObserver;
    ~TarnWorkspaceMenuObserver() override;

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

private:
    void BuildMenu();
    /// Selects the active workspace again in a refilled menu, when it is listed.
    void KeepActiveSelected(HWND container, IPaletteWorkspace& workspaces);
    void SelectActiveEntry();
    void UpdateItemStates();

    std::shared_ptr<TARNMenu> menu_;
    std::unique_ptr<ContainerWorkspaceMenuView> view_;
};
