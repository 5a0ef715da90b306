/*
 * Turns the outcome of a settings migration into usage events. `ReportOutcome` chooses between
 * success and failure, and all events go out through `Send`, which looks the logger up each time,
 * so that switching analytics on or off counts from the next event.
 */
#include "plugin/workspaces/settings/SettingsMigrationAnalytics.h"

#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

#include <iterator>
#include <string>

namespace SettingsMigrationAnalytics {

namespace {

constexpr std::string_view kCategory = "SeamlessUpdate";

/// What analytics is told of each failure, by its number.
constexpr std::string_view kReasons[] = {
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

} // namespace

bool IsEnabled()
{
    const auto logger = FromSession<IUsageEventLogger>();
    return logger && logger->IsEnabled();
}

void Send(std::string_view subcategory, std::string_view value)
{
    const auto logger = FromSession<IUsageEventLogger>();
    if (logger && logger->IsEnabled())
        logger->LogEvent(kCategory, subcategory, value);
}

std::string_view ReasonOf(SettingsMigrationStatus status)
{
    // A negative status becomes a huge index in this unsigned conversion and, like a number past
    // the table, gives the empty reason. Number 7, for example, gives "Missing_Defaults_File".
    const auto index = std::size_t(status);
    return index < std::size(kReasons) ? kReasons[index] : std::string_view{};
}

void SendFailure(std::string_view suffix, SettingsMigrationStatus status, const ISettingsMigrationService& service)
{
    const std::string subcategory = "Failure" + std::string(suffix);
    Send(subcategory, ReasonOf(status));
    Send(subcategory, service.GetPreviousVersionName().GetUTF8String());
}

void ReportOutcome(const ISettingsMigrationService& service)
{
    // `Send` makes the same check; asking first avoids querying the service for nothing.
    if (!IsEnabled())
        return;
    const SettingsMigrationStatus status = service.GetStatus();
    const std::string_view suffix = service.IsDialogWanted() ? "_Manual" : "_Auto";
    if (status == SettingsMigrationStatus::kSuccess) {
        Send("Success" + std::string(suffix), service.GetPreviousVersionName().GetUTF8String());
        return;
    }
    // An empty reason means that there is no failure to tell, so neither of the two failure events
    // is sent.
    if (!ReasonOf(status).empty())
        SendFailure(suffix, status, service);
}

} // namespace SettingsMigrationAnalytics
