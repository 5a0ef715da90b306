/*
 * Adjusts the user interface preferences of a workspace at two moments: when it is new, and when
 * one stored by an older version is converted. Each responder gets its details by asking the
 * signal's sender for an interface, and leaves quietly when that or the preferences are absent.
 * Both share TurnOffAutoAdd, so a converted workspace from before 14.2 ends with the same library
 * switches as a new one.
 */
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/CResponder.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "plugin/workspaces/settings/api/WorkspaceSignals.h"

namespace {

/// The Open Recent count that older versions had as their default, and the one that replaces it.
constexpr int32_t kOldOpenRecentDefault = 10;
constexpr int32_t kOpenRecentDefault = 20;

void TurnOffAutoAdd(IUserInterfacePreferences& preferences)
{
    preferences.SetAutoAddSwatchToNBLibraries(false);
    preferences.SetAutoAddCharStyleToNBLibraries(false);
    preferences.SetAutoAddParaStyleToNBLibraries(false);
}

// Compares the major number first and the minor only when the majors are equal: 13.9 is older than
// 14.2, while 14.2 itself and 15.0 are not.
bool IsOlderThan(IConversionSignalInfo::Version version, int32_t major, int32_t minor)
{
    return version.major < major || (version.major == major && version.minor < minor);
}

/// A workspace's preferences starts with the library switches off.
class UserInterfacePrefsNewWSResponder final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalSender& signal) override
    {
        const InterfacePtr<INewWorkspaceSignalInfo> info(&signal);
        if (!info)
            return;
        const InterfacePtr<IPreferenceWorkspace> workspace(info->GetWorkspace());
        if (const InterfacePtr<IUserInterfacePreferences> preferences(workspace.get()); preferences)
            TurnOffAutoAdd(*preferences);
    }
};

/// Brings the preferences of a workspace saved by an older version to what this one expects.
class UserInterfacePrefsPhase2Converter final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalSender& signal) override
    {
        const InterfacePtr<IConversionSignalInfo> info(&signal);
        if (!info)
            return;
        // The steps below go by the version of this plug-in that was stored with the data being
        // converted.
        const auto version = info->GetStoredPluginVersion(kFrontisPluginID);
        // Documents carry workspaces of their own, whose preferences these are not.
        const InterfacePtr<IDocument> document(info->GetRoot());
        if (document)
            return;
        const InterfacePtr<IPreferenceWorkspace> workspace(info->GetRoot());
        const InterfacePtr<IUserInterfacePreferences> preferences(workspace.get());
        if (!preferences)
            return;
        // Each step has its own limit, so one conversion may take both. Data from 14.1 has its
        // switches turned off and its count looked at; data from 14.2 keeps its switches and gets
        // only the second step.
        if (IsOlderThan(version, 14, 2))
            TurnOffAutoAdd(*preferences);
        if (IsOlderThan(version, 14, 3))
            RaiseOpenRecent(workspace, *preferences);
    }

private:
    static void RaiseOpenRecent(const InterfacePtr<IPreferenceWorkspace>& workspace,
                                IUserInterfacePreferences& preferences)
    {
        const InterfacePtr<IWorkspaceRecentCount> recent(workspace.get());
        // Only a count that still equals the old default is raised: 10 becomes 20, while 15 stays.
        // A 10 the user chose cannot be told from the default and is raised as well.
        if (!recent || preferences.GetOpenRecent() != kOldOpenRecentDefault)
            return;
        // The count is held both in the preferences and in the workspace's own recent count;
        // setting one alone would leave the two apart.
        preferences.SetOpenRecent(kOpenRecentDefault);
        recent->SetRecentCount(kOpenRecentDefault);
    }
};

constexpr ImplementationOf<IResponder> kNewWSResponderImpl{91321};
constexpr ImplementationOf<IResponder> kPhase2ConverterImpl{91322};

} // namespace

REGISTER_IMPLEMENTATION(UserInterfacePrefsNewWSResponder, kNewWSResponderImpl);
REGISTER_IMPLEMENTATION(UserInterfacePrefsPhase2Converter, kPhase2ConverterImpl);
const BossClass kNewWSResponderBoss{IdFromName<ClassID>("UserInterfacePrefsNewWSResponderBoss"),
                                    {kNewWSResponderImpl, Provides<kNewWorkspaceSignal>()}};
// The signal each boss provides for decides when its responder is called; this one answers the
// second phase of conversion, the one above the making of a workspace.
const BossClass kPhase2ConverterBoss{IdFromName<ClassID>("UserInterfacePrefsPhase2ConverterBoss"),
                                     {kPhase2ConverterImpl, Provides<kConversionPhase2Signal>()}};
