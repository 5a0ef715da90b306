#pragma once

#include "plugin/workspaces/settings/PreviousProfile.h"

class ISettingsMigrationService;

/// A migration as the user sees it: it runs, and a failure that trying again may mend is told in an alert with
/// Retry and Cancel until it succeeds or the user gives up; any other failure is told once. Analytics hears the
/// outcome of the first attempt and what the user answered.
class SettingsMigrationRun {
public:
    /// `byHand` when the user asked for it from the menu, rather than the first start of a profile.
    SettingsMigrationRun(ISettingsMigrationService& service, bool byHand)
        : service_(service)
        , byHand_(byHand)
    {
    }

    void Run(const PreviousProfile& previous);

private:
    /// True when the user chose Retry.
    [[nodiscard]] bool OfferRetry() const;
    void TellOutcome() const;
    void ReportOutcome() const;

    ISettingsMigrationService& service_;
    bool byHand_;
};
