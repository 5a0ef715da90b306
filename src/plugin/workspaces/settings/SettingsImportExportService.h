#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/workspaces/settings/api/ISettingsImportExportService.h"

class SettingsArchive;

/// Exports the profile's settings into one settings file and imports them back. A failure is told to the user and
/// answered. An import whose file is damaged, or names anything but settings inside the profile, writes nothing;
/// every file that an import writes is whole.
class SettingsImportExportService final : public CZqUnknown<ISettingsImportExportService> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ErrorCode ExportSettings(const TyFile& file) override;
    [[nodiscard]] ErrorCode ImportSettings(const TyFile& file) override;

private:
    [[nodiscard]] static ErrorCode Gather(const TyFile& profile, SettingsArchive& archive);
    [[nodiscard]] static ErrorCode Apply(const TyFile& profile, const SettingsArchive& archive);
};
