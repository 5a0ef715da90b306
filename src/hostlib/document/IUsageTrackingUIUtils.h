#pragma once

#include "hostlib/object_model/IZqUnknown.h"

class IDocument;
class IUsageEventLogger;

/// A utility: the usage events that tell how the interface and the screen are set up, and the host's brackets around
/// a session (the interface-scaling launch and exit events, the hang monitor's end). The host calls it at launch and
/// at exit.
class IUsageTrackingUIUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IUsageTrackingUIUtils");

    /// The document the user works in, not referenced for the caller; null when there is none.
    [[nodiscard]] virtual IDocument* GetDocumentForTracking() const = 0;
    /// The interface brightness and the pasteboard colour, as "FrontisPrefs" events. Nothing without a log.
    virtual void LogUIBrightnessPreferences(IUsageEventLogger* usage) const = 0;
    /// The scale, the densities and the size of the screen, as one "WinDisplayProperties" group. Nothing without a
    /// log.
    virtual void LogDisplayProperties(IUsageEventLogger* usage) const = 0;
    /// Kept for a later use; does nothing.
    virtual void ReservedOperation() = 0;
    /// Ends the main-thread hang monitor, so that a long shutdown is not taken for a hang.
    virtual void StopHangMonitor() = 0;
    virtual void LogUIScalingLaunchInfo() = 0;
    virtual void LogUIScalingExitInfo() = 0;
};
