#include "plugin/workspaces/settings/WorkspaceArrival.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

namespace {

/// Marks a workspace's running state; the manager adds it to the name before the extension.
constexpr std::string_view kRunningStateMarker = "_CurrentWorkspace";

} // namespace

void AnnounceArrivedWorkspace(const TyFile& file)
{
    ZqString name = FileUtils::GetBaseFileName(file);
    if (name.GetUTF8String().ends_with(kRunningStateMarker))
        return;
    if (const auto workspace = FromWorkspace<IPreferenceWorkspace>())
        BroadcastChange(workspace.get(), IPaletteWorkspace::kSavedChange, IPaletteWorkspace::kIID, &name);
}
