#pragma once

#include "plugin/workspaces/settings/api/CSettingsMigration.h"

/// Brings the interface preferences of an older profile's session file into the running session. That file is the
/// defaults file of a migration: it missing, damaged or unreadable is a status of its own.
class PreferencesSettingsMigration final : public CSettingsMigration {
public:
    using CSettingsMigration::CSettingsMigration;

    int32_t Copy(const TyFile& oldFolder, const TyFile& newFolder) override;
};
