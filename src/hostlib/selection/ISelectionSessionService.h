#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// A service of the session, or of its workspace, that follows the selection while it runs: the selection's start-up
/// starts each when the application starts and stops it when it quits. Each is found under an id of its own.
class ISelectionSessionService : public IZqUnknown {
public:
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// The ids of those services.
/// On the session workspace.
inline constexpr ZqIID kWorkspaceSelectionServiceIID{387};
inline constexpr ZqIID kSessionSelectionServiceIID{91199};
inline constexpr ZqIID kUsageSelectionObserverIID{91250};
inline constexpr ZqIID kContextBarSelectionObserverIID{91295};
inline constexpr ZqIID kGenAIPanelSelectionObserverIID{91298};
inline constexpr ZqIID kPresenceSelectionObserverIID{91309};
inline constexpr ZqIID kMediaPanelSelectionObserverIID{91313};
inline constexpr ZqIID kAuxiliarySelectionServiceIID{44817};
/// Started and stopped by the host itself, not by the selection's start-up.
inline constexpr ZqIID kSmartStylesPanelSelectionObserverIID{91290};
