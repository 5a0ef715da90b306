#pragma once

// The workspace switcher of the touch application bar: the user's workspaces, then the supplied ones that the home
// screen does not keep for itself, with the active workspace selected. The bar makes one for as long as it shows it,
// and the workspace menus refill it as the workspaces are saved, deleted and switched. This program has no touch
// workspace, so no bar makes one and the refills find nothing to fill.

#include "hostlib/base/ZqString.h"

#include <optional>
#include <vector>

class IPaletteWorkspace;

class TouchWorkspaceSwitcher {
public:
    TouchWorkspaceSwitcher();
    ~TouchWorkspaceSwitcher();
    TouchWorkspaceSwitcher(const TouchWorkspaceSwitcher&) = delete;
    TouchWorkspaceSwitcher& operator=(const TouchWorkspaceSwitcher&) = delete;

    [[nodiscard]] const std::vector<ZqString>& GetNames() const { return names_; }
    /// The item of the active workspace; none while it is not listed.
    [[nodiscard]] std::optional<std::size_t> GetSelected() const { return selected_; }

    /// Fills the bar's switcher with the workspace list again, when there is a bar.
    static void RebuildWorkspaceSwitcher();
    /// Selects the active workspace in the bar's switcher, when there is a bar.
    static void SelectActiveWorkspaceInSwitcher();

private:
    void Rebuild(IPaletteWorkspace& workspaces);
    void SelectActive(IPaletteWorkspace& workspaces);

    std::vector<ZqString> names_;
    std::optional<std::size_t> selected_;
};
