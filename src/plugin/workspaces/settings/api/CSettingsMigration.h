#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/workspaces/settings/api/ISettingsMigration.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

#include <optional>
#include <vector>

/// The base of a migration participant: copies every valid file of the selected old folder into the new one, under
/// the same name, and hands each copy to `ProcessCopiedFile`. A file that cannot be copied sets status 1; an old
/// folder that cannot be read, or a new one that cannot be made, sets status 2.
class CSettingsMigration : public CZqUnknown<ISettingsMigration> {
public:
    using CZqUnknown::CZqUnknown;

    int32_t Copy(const TyFile& oldFolder, const TyFile& newFolder) override;
    void SelectFolders(TyFile&, TyFile&) override { }
    bool ProcessCopiedFile(TyFile&) override { return true; }
    [[nodiscard]] bool ShouldCopyRecursively() const override { return true; }
    void MarkFileForUploadToCloud(const TyFile& file) override;
    /// A regular file, not hidden, that lies inside the folder being copied (a link may not lead out of it).
    [[nodiscard]] bool IsFileValid(const TyFile& file) override;

    /// The files marked for upload so far, in order.
    [[nodiscard]] const std::vector<TyFile>& GetFilesMarkedForUpload() const { return marked_; }

protected:
    /// The migration service's verdict on a path; without the service, whether it exists.
    [[nodiscard]] static SettingsPathCheck CheckPath(const TyFile& file);
    /// Tells the migration service of a problem, which does not end the migration.
    static void ReportStatus(SettingsMigrationStatus status);
    /// Selects the folders and checks the old one: the status that the copy ends with when there is nothing to copy
    /// (0) or the old folder cannot be read (1), none when it may go on.
    [[nodiscard]] std::optional<int32_t> SelectAndCheckFolders(TyFile& from, TyFile& to);

    /// While it lives, `IsFileValid` accepts only files inside `folder`; for a `Copy` of a participant's own.
    class FolderBeingCopied {
    public:
        FolderBeingCopied(CSettingsMigration& migration, const TyFile& folder)
            : migration_(migration)
        {
            migration_.currentOldFolder_ = folder;
        }
        ~FolderBeingCopied() { migration_.currentOldFolder_ = {}; }
        FolderBeingCopied(const FolderBeingCopied&) = delete;
        FolderBeingCopied& operator=(const FolderBeingCopied&) = delete;

    private:
        CSettingsMigration& migration_;
    };

private:
    TyFile currentOldFolder_;
    std::vector<TyFile> marked_;
};
