#pragma once

// The workspace manager: lists, checks, saves, deletes and loads the named workspaces, and keeps which one is
// active. Each name has two files, the saved workspace `NAME.xml` and its running state `NAME_CurrentWorkspace.xml`;
// loading prefers the running state, and resetting deletes it. Names that differ only in case are one workspace.

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

#include <cstdint>
#include <optional>
#include <vector>

inline constexpr ImplementationOf<IPaletteWorkspace> kPaletteWorkspaceImpl{91195};

class PaletteWorkspace final : public CZqUnknown<IPaletteWorkspace> {
public:
    using CZqUnknown::CZqUnknown;

    std::int32_t GetWorkspaceCount(std::int32_t kind) override;
    [[nodiscard]] ZqString GetNthWorkspaceName(std::int32_t index, std::int32_t kind) override;
    NameCheck CheckWorkspaceName(const ZqString& name, ZqString* errorKey) override;
    bool SaveWorkspace(const TyFile& file, bool layout, bool menuSet) override;
    bool SaveWorkspace(const ZqString& name, bool layout, bool menuSet, std::int32_t form) override;
    bool LoadWorkspace(const TyFile& file) override;
    bool LoadWorkspace(const ZqString& name, std::int32_t kind, bool savedOnly) override;
    bool DeleteWorkspace(const ZqString& name, std::int32_t form) override;
    void SaveActiveWorkspaceState() override;
    bool LoadActiveWorkspace() override;
    [[nodiscard]] ZqString GetActiveWorkspaceName() override;
    void SetActiveWorkspaceName(const ZqString& name) override;
    bool LoadStartupWorkspace(bool applyMenuSet) override;
    [[nodiscard]] bool IsLoadingWorkspace() const override { return loading_; }
    [[nodiscard]] ZqString AddRunningStateSuffix(const ZqString& name) override;
    [[nodiscard]] ZqString RemoveRunningStateSuffix(const ZqString& name) override;
    void LoadInitialWorkspace() override;
    bool MigrateEssentialsRunningState() override;
    [[nodiscard]] bool IsNewEssentialsWorkspaceShown() override;

    /// The folder of the kind's files, the user's created when missing.
    [[nodiscard]] static std::optional<TyFile> GetWorkspaceDirectory(std::int32_t kind);

private:
    std::vector<ZqString>& ListOf(std::int32_t kind) { return kind == kUser ? userNames_ : suppliedNames_; }
    /// The file in the folder that has this name, compared without regard to case; none when there is none.
    [[nodiscard]] static std::optional<TyFile> FindFile(const TyFile& folder, const ZqString& fileName);
    /// Whether the installation has a file for the supplied workspace `name`, readable or not.
    [[nodiscard]] static bool IsSuppliedFileThere(const ZqString& name);
    /// Whether the workspace has a saved file of either kind.
    [[nodiscard]] bool Exists(const ZqString& name);
    bool LoadWorkspaceFileByName(const ZqString& name, std::int32_t kind);
    /// Reports a supplied workspace just loaded that lacks the menu set it should bring.
    void CheckSuppliedMenuSet(const ZqString& name) const;
    /// Adds the arrangements of the supplied folder's "Workspace Extensions" to the supplied workspace just loaded.
    void MergeWorkspaceExtensions(const TyFile& suppliedFolder);
    /// Whether the classic essentials workspace shows in its variant for wide screens, `name` with the
    /// high-resolution suffix (added when `appendSuffix`). The first session that asks decides by the main screen's
    /// width, and every later one keeps that choice.
    bool UseHighResWorkspace(const ZqString& name, bool appendSuffix);
    /// The running state the essentials workspace of an earlier version was left in, if there is one to move.
    [[nodiscard]] std::optional<TyFile> EssentialsRunningStateToMigrate();
    /// Has the home screen know the workspace the application starts with: the supplied start-up one when it knows
    /// none, or when the essentials workspace it knew was just moved to the classic one.
    static void RecordStartupWorkspace(bool essentialsMigrated);
    [[nodiscard]] static bool IsTouchName(const ZqString& name);
    /// Makes the touch workspace the active one when the session starts in it; answers whether this is its first
    /// start on the machine.
    bool ChooseTouchWorkspaceAtStartup();
    bool DeleteOneFile(const ZqString& fileName);
    /// Moves a damaged running state of the user folder out of the way and answers where it went; other files stay.
    [[nodiscard]] static std::optional<TyFile> SetAsideIfRunningState(const TyFile& file);
    void Announce(ClassID change, const ZqString& name) const;
    /// Tells the running extensions that another workspace is active.
    void SendWorkspaceChangedEvents();
    static void RefreshGenerativePanel();

    std::vector<ZqString> userNames_;
    std::vector<ZqString> suppliedNames_;
    /// The run of action updates in which each list was last taken from its folder: the workspace menus ask for
    /// every item, and a menu being shown lists each folder once for all of them.
    std::uint64_t userListedInRun_ = 0;
    std::uint64_t suppliedListedInRun_ = 0;
    bool loading_ = false;
    bool applyMenuSet_ = true;
    /// Whether the last workspace written or read had the arrangement, and whether it had a menu set; the running
    /// state keeps the parts its workspace was loaded with.
    bool layoutPart_ = true;
    bool menuPart_ = false;
    /// False while the first workspace of the session is chosen, when there is no running state to keep.
    bool startupDone_ = true;
    /// True while extension files are added to a supplied workspace: they neither become the active workspace nor
    /// change the parts that its running state keeps.
    bool mergingExtensions_ = false;
    /// Why the last workspace file could not be written.
    ErrorCode lastSaveError_ = kSuccess;
};
