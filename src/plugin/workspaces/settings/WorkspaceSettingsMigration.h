#pragma once

#include "plugin/workspaces/settings/api/CSettingsMigration.h"

#include <map>
#include <string>

/// Brings an older version's workspaces along: each saved workspace, and each running state together with the
/// workspace it belongs to. Workspaces of versions before 11.2 that bear a supplied workspace's name get " 1" after
/// it, so that the supplied one is not shadowed.
class WorkspaceSettingsMigration final : public CSettingsMigration {
public:
    using CSettingsMigration::CSettingsMigration;

    int32_t Copy(const TyFile& oldFolder, const TyFile& newFolder) override;
    void SelectFolders(TyFile& oldFolder, TyFile& newFolder) override;
    /// Renames the copy when renaming applies; false only when that rename failed.
    bool ProcessCopiedFile(TyFile& file) override;
    [[nodiscard]] bool IsFileValid(const TyFile& file) override;

    /// Whether a supplied workspace of the current version has the name, compared without regard to case.
    [[nodiscard]] static bool IsSuppliedWorkspaceName(const ZqString& name);

private:
    /// Copies the file of that name from one folder to the other and processes the copy, unless that was done
    /// already in this `Copy`; answers whether the copy and its processing succeeded.
    bool CopyOnce(const TyFile& from, const TyFile& to, const ZqString& name);
    /// Whether the running state whose workspace file is `base` may come along.
    bool BringSavedWorkspaceAlong(const TyFile& from, const TyFile& to, const TyFile& defaults, const ZqString& base);

    /// The outcome of each file copied in the current `Copy`, by name.
    std::map<std::string, bool> copied_;
};
