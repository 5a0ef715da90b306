#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The providers of this service are the participants of a settings migration, each copying its own kind of file.
inline constexpr auto kSettingsMigrationService = IdFromName<ServiceID>("SettingsMigrationService");

/// One participant of a settings migration: copies what it looks after from an older version's profile into the
/// current one. Failures go to the migration service's status.
class ISettingsMigration : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ISettingsMigration");

    /// 0 for success, 1 when the old folder cannot be read or the new one cannot be made.
    virtual int32_t Copy(const TyFile& oldFolder, const TyFile& newFolder) = 0;
    /// Narrows both folders to what this participant copies.
    virtual void SelectFolders(TyFile& oldFolder, TyFile& newFolder) = 0;
    /// The step after a file has been copied; false when it failed.
    virtual bool ProcessCopiedFile(TyFile& file) = 0;
    [[nodiscard]] virtual bool ShouldCopyRecursively() const = 0;
    /// Notes the file for the settings that follow the user to other machines.
    virtual void MarkFileForUploadToCloud(const TyFile& file) = 0;
    [[nodiscard]] virtual bool IsFileValid(const TyFile& file) = 0;
};
