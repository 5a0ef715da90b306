/*
 * Adds a participant to the settings migration that narrows the copying it inherits from
 * CSettingsMigration to a single file. The migration service finds it among the providers of
 * kSettingsMigrationService and calls its Copy.
 */
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "plugin/workspaces/settings/ProfileSettings.h"
#include "plugin/workspaces/settings/api/CSettingsMigration.h"

namespace {

/// Brings the older profile's list of suppressed interface elements along; it lies in the profile itself.
class SuppressedUISettingsMigration final : public CSettingsMigration {
public:
    using CSettingsMigration::CSettingsMigration;

    [[nodiscard]] bool ShouldCopyRecursively() const override { return false; }
    [[nodiscard]] bool IsFileValid(const TyFile& file) override
    {
        // The name is compared first, so the inherited check runs only for a file of that name,
        // and both must pass.
        return file.GetFileName() == ZqString::Literal(ProfileSettings::kSuppressedUIFileName)
               && CSettingsMigration::IsFileValid(file);
    }
};

constexpr ImplementationOf<ISettingsMigration> kSuppressedUISettingsMigrationImpl{"SuppressedUISettingsMigration"};

} // namespace

REGISTER_IMPLEMENTATION(SuppressedUISettingsMigration, kSuppressedUISettingsMigrationImpl);
// Without this service entry the migration would not reach the participant.
const BossClass kSuppressedUISettingsMigrationBoss{
    IdFromName<ClassID>("SuppressedUISettingsMigrationBoss"),
    {kSuppressedUISettingsMigrationImpl, Provides<kSettingsMigrationService>()}};
