#include "plugin/workspaces/settings/SettingsMigrationRun.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/widgets/CAlert.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

constexpr int32_t kRetryButton = 1;

/// The message for each outcome, by its number.
constexpr const char* kMessages[] = {
    "kSettingsMigrationSuccessMsg",
    "kSettingsMigrationCopyErrorPresetsMsg",
    "kSettingsMigrationAccessDeniedPresetsMsg",
    "kSettingsMigrationCorruptDefaultsMsg",
    "kSettingsMigrationCopyErrorDefaultsMsg",
    "kSettingsMigrationAccessDeniedDefaultsMsg",
    "kSettingsMigrationOldAppOpenMsg",
    "kSettingsMigrationMissingDefaultsMsg",
    "kSettingsMigrationAllFailed",
    "kSettingsMigrationIncomaptibleMsg",
};

} // namespace

void SettingsMigrationRun::Run(const PreviousProfile& previous)
{
    service_.SetRetry(true);
    service_.MigrateFrom(previous.folder, previous.versionName);
    while (IsRetryable(service_.GetStatus())) {
        if (!OfferRetry()) {
            service_.SetRetry(false);
            return;
        }
        service_.Retry();
    }
    TellOutcome();
}

bool SettingsMigrationRun::OfferRetry() const
{
    const auto status = std::size_t(service_.GetStatus());
    CAlert::Request request;
    request.message = StringUtils::WithParameters(ZqString(kMessages[status]), {service_.GetPreviousVersionName()});
    request.buttons = {ZqString("kSettingsMigrationRetryButtonStr"), ZqString("kSettingsMigrationCancelStr")};
    // Retrying without mending the cause gives the same failure: Enter should not do it.
    request.defaultButton = 2;
    request.cancelButton = 2;
    return CAlert::ModalAlert(request).button == kRetryButton;
}

void SettingsMigrationRun::TellOutcome() const
{
    const auto status = std::size_t(service_.GetStatus());
    if (status >= std::size(kMessages))
        return; // Nothing was there to migrate.
    CAlert::WarningAlert(StringUtils::WithParameters(ZqString(kMessages[status]), {service_.GetPreviousVersionName()}));
}
