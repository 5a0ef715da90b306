/*
 * Reads, checks and replaces the stored interface preferences of the session workspace. Each call
 * looks the workspace up again, and a candidate record is measured against a fresh capture.
 */
#include "plugin/workspaces/settings/SessionPreferencesState.h"

#include "hostlib/database/StoredObject.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

namespace {

InterfacePtr<IControllingUnknown> WorkspaceBoss()
{
    return FromWorkspace<IControllingUnknown>();
}

} // namespace

namespace SessionPreferencesState {

std::optional<std::string> Capture()
{
    const auto boss = WorkspaceBoss();
    if (!boss)
        return std::nullopt;
    return CaptureState(*boss, IUserInterfacePreferences::kIID);
}

bool IsValid(const std::string& state)
{
    // The expected length comes from the live record, so without a session workspace no state
    // passes, not even one of the right size.
    const auto current = Capture();
    return current && current->size() == state.size();
}

bool Restore(std::string state)
{
    const auto boss = WorkspaceBoss();
    const InterfacePtr<IUserInterfacePreferences> preferences(boss.get());
    if (!preferences)
        return false;
    // Reading a record marks nothing changed by itself; this one must reach the session file.
    PreDirty(preferences.get());
    return RestoreState(*boss, IUserInterfacePreferences::kIID, std::move(state));
}

} // namespace SessionPreferencesState
