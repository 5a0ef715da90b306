#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

/// On the application: writes the user's settings (interface preferences, workspaces, menu sets and suppressed
/// interface) into one file, and reads such a file back into the current profile.
class ISettingsImportExportService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91297};

    /// The file is replaced whole or not at all.
    [[nodiscard]] virtual ErrorCode ExportSettings(const TyFile& file) = 0;
    /// Nothing is written when the file is damaged or names a place outside the profile.
    [[nodiscard]] virtual ErrorCode ImportSettings(const TyFile& file) = 0;
};
