#pragma once

#include "plugin/workspaces/settings/PreviousProfile.h"

class ISettingsMigrationService;

/// A migration as the user sees it: it runs, and a failure that trying again may mend is told in an alert with
/// Retry and Cancel until it succeeds or the user gives up; any other failure is told once.
class SettingsMigrationRun {
public:
    explicit SettingsMigrationRun(ISettingsMigrationService& service)
        : service_(service)
    {
    }

    void Run(const PreviousProfile& previous);

private:
    /// True when the user chose Retry.
    [[nodiscard]] bool OfferRetry() const;
    void TellOutcome() const;

    ISettingsMigrationService& service_;
};
