#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"

/// Raised by the host when it has made a new workspace; its data is `INewWorkspaceSignalInfo`.
inline constexpr auto kNewWorkspaceSignal = IdFromName<ServiceID>("NewWorkspaceSignal");
/// Raised by the host in the second phase of converting a database saved by an older version; its data is
/// `IConversionSignalInfo`.
inline constexpr auto kConversionPhase2Signal = IdFromName<ServiceID>("ConversionPhase2Signal");

/// The data of the new-workspace signal.
class INewWorkspaceSignalInfo : public IZqUnknown {
public:
    static constexpr ZqIID kIID{8716};

    [[nodiscard]] virtual UIDRef GetWorkspace() const = 0;
};

/// The data of a conversion signal: the database being converted and the versions its plug-ins' data was stored by.
class IConversionSignalInfo : public IZqUnknown {
public:
    static constexpr ZqIID kIID{394};

    struct Version {
        int32_t major = 0;
        int32_t minor = 0;
    };

    /// Both 0 when the database holds nothing of the plug-in.
    [[nodiscard]] virtual Version GetStoredPluginVersion(PluginID plugIn) const = 0;
    /// The root object of the converted database.
    [[nodiscard]] virtual UIDRef GetRoot() const = 0;
};

/// On a workspace: what the host does with the Open Recent count after a conversion.
class IWorkspaceRecentCount : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3601};

    virtual void SetRecentCount(int32_t count) = 0;
};
