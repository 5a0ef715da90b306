#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <vector>

/// On the session: which of the two workspace modes the application runs in, and the switch between them. The
/// classic mode is the desktop of palettes and document windows; the touch mode shows a few large bars around one
/// document. Its id is also the protocol under which the session workspace announces a switch (`kModeChange`, with a
/// pointer to the new mode as the changed-by data).
class ITouchWSSwitcher : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91229};

    static constexpr std::int32_t kWorkspaceModeClassic = 1;
    static constexpr std::int32_t kWorkspaceModeTouch = 2;
    /// Broadcast on the session workspace under this interface's id whenever the mode changes.
    static constexpr ClassID kModeChange{91275};
    /// The only kind of workspace name that has a touch workspace.
    static constexpr std::int32_t kTouchNameKind = 1;

    /// The translated name of the touch workspace for kind 1; empty for any other kind.
    [[nodiscard]] virtual ZqString GetTouchWorkspaceName(std::int32_t kind) const = 0;
    [[nodiscard]] virtual std::int32_t GetWorkspaceMode() const = 0;
    /// Switches to the mode; false, and nothing changes, when it is already the current one.
    virtual bool SetWorkspaceMode(std::int32_t mode) = 0;
    [[nodiscard]] virtual bool IsTouchWorkspaceName(const ZqString& name) const = 0;
    /// Empties the list and puts the touch workspace's name in it.
    virtual bool GetTouchWorkspaceNames(std::vector<ZqString>& names) const = 0;
    /// The classic workspace that leaving touch mode returns to.
    [[nodiscard]] virtual ZqString GetClassicWorkspaceName() const = 0;
    /// Loads the touch workspace by name; with `showHelp`, shows the touch help once it has loaded. Answers whether it
    /// loaded.
    virtual bool LoadTouchWorkspace(bool showHelp) = 0;
    /// Leaves touch mode for the named classic workspace, or for `GetClassicWorkspaceName` when the name is empty.
    /// Answers whether that workspace loaded.
    virtual bool LoadClassicWorkspace(const ZqString& name) = 0;
    /// Puts back the interface settings that entering touch mode changed, without leaving it.
    virtual void RestoreClassicViewSettings() = 0;
};
