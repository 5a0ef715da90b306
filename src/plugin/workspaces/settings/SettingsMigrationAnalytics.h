#pragma once

#include <string_view>

class ISettingsMigrationService;
enum class SettingsMigrationStatus : int32_t;

/// What analytics hears of settings migrations, under the category "SeamlessUpdate". Nothing is sent while the
/// session's analytics is missing or off.
namespace SettingsMigrationAnalytics {

[[nodiscard]] bool IsEnabled();
void Send(std::string_view subcategory, std::string_view value);
/// The reason sent for a failure; empty for a success and for nothing to migrate.
[[nodiscard]] std::string_view ReasonOf(SettingsMigrationStatus status);
/// Two events under "Failure" and the suffix: the reason, then the previous version's name.
void SendFailure(std::string_view suffix, SettingsMigrationStatus status, const ISettingsMigrationService& service);
/// How the last migration went: a success, a failure, or nothing when there was nothing to migrate. The events are
/// "_Manual" when the user is told of it, "_Auto" otherwise.
void ReportOutcome(const ISettingsMigrationService& service);

} // namespace SettingsMigrationAnalytics
