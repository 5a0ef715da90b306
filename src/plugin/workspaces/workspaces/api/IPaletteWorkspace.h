#pragma once

// The named workspaces: saved arrangements of the panels, each with the running state it was left in. The manager
// lives on the panel manager's boss; its changes are announced on the session workspace's subject, on `kIID`, with
// the workspace's name (a `const ZqString*`, or null) as the changer.

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

class IPaletteWorkspace : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91146};

    enum Kind : std::int32_t {
        /// The user's own, in the profile.
        kUser = 0,
        /// Supplied with the application; never written.
        kSupplied = 1,
    };
    enum Form : std::int32_t {
        /// How the workspace was last left.
        kRunningState = 0,
        /// The workspace as the user saved it.
        kSaved = 1,
    };
    enum NameCheck : std::int32_t {
        kNameUsable = 0,
        kNameUnusable = 1,
        kNameExists = 2,
    };

    static constexpr ClassID kSavedChange{91177};
    static constexpr ClassID kDeletedChange{91178};
    static constexpr ClassID kLoadedChange{91179};
    /// Announced by the command that loads a workspace by name.
    static constexpr ClassID kLoadCommandChange{91172};
    /// Announced by the command that records the active name.
    static constexpr ClassID kActiveNameChange{91193};

    /// The most workspaces of each kind that are listed; further files are passed over.
    static constexpr std::int32_t kMostUserWorkspaces = 51;
    static constexpr std::int32_t kMostSuppliedWorkspaces = 21;

    /// Lists the kind's workspaces anew, sorted without regard to case, and answers how many there are.
    virtual std::int32_t GetWorkspaceCount(std::int32_t kind) = 0;
    /// A name of the list last made for the kind; empty past its end.
    [[nodiscard]] virtual ZqString GetNthWorkspaceName(std::int32_t index, std::int32_t kind) = 0;
    /// Whether a new user workspace may have the name; `errorKey` takes the untranslated reason it may not.
    virtual NameCheck CheckWorkspaceName(const ZqString& name, ZqString* errorKey) = 0;
    /// Writes the arrangement and, when asked, the menu set into the file; false when it could not be written.
    virtual bool SaveWorkspace(const TyFile& file, bool layout, bool menuSet) = 0;
    /// Writes the named workspace's saved file or running state; false when nothing was written.
    virtual bool SaveWorkspace(const ZqString& name, bool layout, bool menuSet, std::int32_t form) = 0;
    virtual bool LoadWorkspace(const TyFile& file) = 0;
    /// Loads the workspace's running state, or its saved file when there is none or `savedOnly`.
    virtual bool LoadWorkspace(const ZqString& name, std::int32_t kind, bool savedOnly) = 0;
    /// Deletes the running state, and for `kSaved` the saved file too; true when a file was deleted.
    virtual bool DeleteWorkspace(const ZqString& name, std::int32_t form) = 0;
    /// Keeps the running state of the active workspace.
    virtual void SaveActiveWorkspaceState() = 0;
    virtual bool LoadActiveWorkspace() = 0;
    [[nodiscard]] virtual ZqString GetActiveWorkspaceName() = 0;
    virtual void SetActiveWorkspaceName(const ZqString& name) = 0;
    virtual bool LoadStartupWorkspace(bool applyMenuSet) = 0;
    [[nodiscard]] virtual bool IsLoadingWorkspace() const = 0;
    [[nodiscard]] virtual ZqString AddRunningStateSuffix(const ZqString& name) = 0;
    [[nodiscard]] virtual ZqString RemoveRunningStateSuffix(const ZqString& name) = 0;
    /// Chooses and loads the first workspace of the session.
    virtual void LoadInitialWorkspace() = 0;
    /// Moves the running state that the essentials workspace of an earlier version was left in over to the classic
    /// essentials workspace, which keeps that arrangement, so that the new essentials workspace shows as supplied.
    /// True when the arrangement was moved; nothing is done once the new essentials workspace has been shown.
    virtual bool MigrateEssentialsRunningState() = 0;
    [[nodiscard]] virtual bool IsNewEssentialsWorkspaceShown() = 0;
};

/// On the session workspace, an `IStringValue`: the name of the active workspace, kept from one run to the next.
inline constexpr ZqIID kActiveWorkspaceNameIID{91159};

/// What loads a workspace by name, and its data.
class ILoadUserWorkspaceCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91176};

    virtual void Set(const ZqString& name, std::int32_t kind, bool savedOnly) = 0;
    [[nodiscard]] virtual std::int32_t GetKind() const = 0;
    [[nodiscard]] virtual ZqString GetWorkspaceName() const = 0;
    [[nodiscard]] virtual bool GetSavedOnly() const = 0;
};

/// On the session workspace, an `IStringValue`: the class of screen resolution the application was first started on,
/// "HighRes" or "LowRes" as translated.
inline constexpr ZqIID kLaunchedOnResolutionIID{91241};
/// On the session workspace, an `IBooleanValue`: the new Essentials workspace has been shown once.
inline constexpr ZqIID kNewEssentialsWorkspaceShownIID{91243};

inline constexpr ClassID kLoadUserWorkspaceCmdBoss{91172};
/// Records the active name given as its `IStringValue`.
inline constexpr ClassID kSetActiveWorkspaceCmdBoss{91193};
/// Records the resolution class given as its `IStringValue` under `kLaunchedOnResolutionIID`.
inline constexpr ClassID kSetLaunchedOnResCmdBoss{91363};
/// Records the flag given as its `IBooleanValue` as the new-essentials-shown flag.
inline constexpr ClassID kSetNewEssentialsWorkspaceShownPrefCmdBoss{91366};
