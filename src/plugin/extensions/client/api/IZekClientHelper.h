#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Registration.h"

#include <string>

/// On the application: the object through which extension panels reach the host. `Init` hands the extensibility
/// runtime and the cloud-document library its callback records; from then on every call that a panel script makes
/// into the host arrives at one of its dispatchers. Destroying it takes every record back.
class IZekClientHelper : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IZekClientHelper");

    /// Sets the version facts and registers the theme, general, host-specific and script records. On the main thread.
    virtual void Init() = 0;
    /// Has no effect.
    virtual void Idle() = 0;
    /// Hands an event text to the scripts of the extension panels.
    virtual void SendEventToPanelScripts(const std::string& eventText) = 0;
    /// Whether the view is that of the plug-ins panel.
    [[nodiscard]] virtual bool IsPluginsPanelView(IZqUnknown* view) = 0;
};

inline constexpr ImplementationOf<IZekClientHelper> kZekClientHelperImpl{137348};

/// Registers the client host API of the application: asks it for its `IZekClientHelper` and calls `Init`; false when
/// the application has no helper.
bool RegisterClientHostAPI(IZqUnknown* application);

/// The extension runtime's host initialization as this host does it, in place of the runtime's own: it registers the
/// client host API of the session's application, so that the first script to run can call the host. The framework
/// runs it as it initialises (registered as "lumozekui::tylumozekui"); false when there is no helper to register.
bool ZekHostInitializationOverride();
