/*
 * Drives one migration through the service and turns the status it leaves into alerts and usage
 * events. Run makes the first attempt, reports it, then goes round between OfferRetry and the
 * service's Retry for as long as the status is one that trying again may mend. The status is read
 * from the service each time and its number indexes both tables, so their order has to follow that
 * of SettingsMigrationStatus.
 */
#include "plugin/workspaces/settings/SettingsMigrationRun.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/CAlert.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

// Buttons count from 1 in the order they are listed in the request: Retry is 1 and Cancel is 2.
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

/// What analytics is told of each failure, by its number.
constexpr const char* kReasons[] = {
    "",
    "Copy_Error_Presets",
    "No_Permissions_Presets",
    "Corrupt_Defaults_File",
    "Copy_Error_Defaults_File",
    "No_Permissions_Defaults_File",
    "Old_Ty_Open",
    "Missing_Defaults_File",
    "No_Permissions",
    "Incompatible",
};

constexpr std::string_view kCategory = "SeamlessUpdate";

// The event is dropped without notice when there is no logger or logging is switched off.
void LogEvent(std::string_view subcategory, std::string_view value)
{
    const auto logger = FromSession<IUsageEventLogger>();
    if (logger && logger->IsEnabled())
        logger->LogEvent(kCategory, subcategory, value);
}

} // namespace

void SettingsMigrationRun::Run(const PreviousProfile& previous)
{
    service_.SetRetry(true);
    service_.MigrateFrom(previous.folder, previous.versionName);
    // Reported before the loop, so that later attempts add only the user's clicks and not further
    // outcomes.
    ReportOutcome();
    while (IsRetryable(service_.GetStatus())) {
        if (!OfferRetry()) {
            // Cancel clears the retry flag and skips TellOutcome, as the alert just closed has
            // already told of this failure.
            service_.SetRetry(false);
            LogEvent("Action_On_Error_Dialog", "Retry_Cancelled");
            return;
        }
        LogEvent("Action_On_Error_Dialog", "Retry_Clicked");
        service_.Retry();
    }
    TellOutcome();
}

bool SettingsMigrationRun::OfferRetry() const
{
    // The index is not checked here, so each status that IsRetryable accepts needs an entry in
    // kMessages.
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

// A success sends one event and a failure two under the same subcategory, first the reason and
// then the version. Status 6 after a migration by hand gives "Failure_Manual" with "Old_Ty_Open",
// then "Failure_Manual" with the older version's name.
void SettingsMigrationRun::ReportOutcome() const
{
    const auto status = std::size_t(service_.GetStatus());
    if (status >= std::size(kReasons))
        return;
    const std::string version = service_.GetPreviousVersionName().GetUTF8String();
    const std::string suffix = byHand_ ? "_Manual" : "_Auto";
    if (status == 0) {
        LogEvent("Success" + suffix, version);
        return;
    }
    LogEvent("Failure" + suffix, kReasons[status]);
    LogEvent("Failure" + suffix, version);
}
