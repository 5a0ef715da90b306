/*
 * Keeps the names for the touch bar's workspace switcher, user workspaces before supplied ones,
 * and the index of the active one. The constructor registers the object in gShown, and the two
 * switcher calls act on that object, doing nothing while there is none.
 */
#include "plugin/workspaces/workspaces/TouchWorkspaceSwitcher.h"

#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

#include <algorithm>

namespace {

/// The switcher of the bar on screen; there is one bar at most.
TouchWorkspaceSwitcher* gShown = nullptr;

InterfacePtr<IPaletteWorkspace> Workspaces()
{
    return FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
}

} // namespace

TouchWorkspaceSwitcher::TouchWorkspaceSwitcher()
{
    gShown = this;
    if (const auto workspaces = Workspaces())
        Rebuild(*workspaces);
}

TouchWorkspaceSwitcher::~TouchWorkspaceSwitcher()
{
    // A newer switcher may already have registered itself, and destroying an older one must not
    // clear that entry.
    if (gShown == this)
        gShown = nullptr;
}

void TouchWorkspaceSwitcher::RebuildWorkspaceSwitcher()
{
    if (const auto workspaces = Workspaces(); workspaces && gShown)
        gShown->Rebuild(*workspaces);
}

void TouchWorkspaceSwitcher::SelectActiveWorkspaceInSwitcher()
{
    if (const auto workspaces = Workspaces(); workspaces && gShown)
        gShown->SelectActive(*workspaces);
}

void TouchWorkspaceSwitcher::Rebuild(IPaletteWorkspace& workspaces)
{
    names_.clear();
    // The supplied list leaves out the workspaces that the home screen keeps for itself.
    for (const std::int32_t kind : {IPaletteWorkspace::kUser, IPaletteWorkspace::kSupplied}) {
        const std::int32_t count = workspaces.GetWorkspaceCount(kind);
        for (std::int32_t index = 0; index < count; ++index)
            names_.push_back(workspaces.GetNthWorkspaceName(index, kind));
    }
    // Refilling names_ can shift positions, so the old index is replaced at once.
    SelectActive(workspaces);
}

void TouchWorkspaceSwitcher::SelectActive(IPaletteWorkspace& workspaces)
{
    const ZqString active = workspaces.GetActiveWorkspaceName();
    const auto found = std::ranges::find(names_, active);
    // With names A, B, C and C active, selected_ becomes 2; an active name that is not listed
    // leaves it empty.
    selected_ = found == names_.end() ? std::nullopt : std::optional(std::size_t(found - names_.begin()));
}
