#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/session/services/IStartupShutdownService.h"

#include <cstdint>

class ApplicationMenus;

/// Starts the session's selection services when the application's interface is up and stops them when it goes,
/// and shows the menu items that belong to the product that runs: all of them are taken out, and the product's
/// feature set and the generative features' availability decide which come back.
class SelectionStartupShutdown final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override;
    void Shutdown() override;

private:
    void StartWorkspaceSelection();
    void ArrangeMenus(ApplicationMenus& application, uint16_t featureSet, bool restricted) const;

    /// The workspace's selection service, from start-up to shutdown.
    InterfacePtr<ISelectionSessionService> workspaceService_;
};
