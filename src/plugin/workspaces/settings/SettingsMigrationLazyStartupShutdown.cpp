#include "plugin/workspaces/settings/SettingsMigrationLazyStartupShutdown.h"

#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/workspaces/settings/SettingsMigrationAnalytics.h"
#include "plugin/workspaces/settings/SettingsMigrationDialogIDs.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

/// Once the interface is up, tells analytics how the migration of this start went and shows the user, when the
/// migration service wants that, in the settings migration dialog.
class SettingsMigrationLazyStartupShutdown final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        const auto service = FromSession<ISettingsMigrationService>();
        if (!service || service->ShouldSkip() || !service->MigrationRan())
            return;
        ForgetWorkspaceHistory();
        SettingsMigrationAnalytics::ReportOutcome(*service);
        if (service->IsDialogWanted())
            SettingsMigrationDialog::Open();
    }

    void Shutdown() override { }

private:
    /// The preferences just brought along are where the user starts from, not a step to undo.
    static void ForgetWorkspaceHistory()
    {
        const auto session = FromSession<ISession>();
        const auto history = FromSession<IUndoHistory>();
        const auto workspace = session ? session->QueryWorkspace() : InterfacePtr<IPreferenceWorkspace>{};
        if (history && workspace)
            history->ClearHistory(GetUIDRef(workspace.get()));
    }
};

constexpr ImplementationOf<IStartupShutdownService> kSettingsMigrationLazyStartupShutdownImpl{137263};

} // namespace

REGISTER_IMPLEMENTATION(SettingsMigrationLazyStartupShutdown, kSettingsMigrationLazyStartupShutdownImpl);
const BossClass kSettingsMigrationLazyStartupShutdown{
    kSettingsMigrationLazyStartupShutdownBoss,
    {kSettingsMigrationLazyStartupShutdownImpl, Provides<kLazyStartupShutdownService>()}};
