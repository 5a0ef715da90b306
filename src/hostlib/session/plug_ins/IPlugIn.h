#pragma once

#include "hostlib/object_model/Ids.h"

class ISession;
class TyFile;

inline constexpr PluginID kFrontisPluginID{91137};

/// What a module gives the host from its one exported function, `GetPlugIn`. It lives as long as the module is loaded.
class IPlugIn {
public:
    virtual ~IPlugIn() = default;

    virtual bool Load(ISession* session) = 0;
    virtual bool Unload() = 0;
    /// Whether the host may unload the module before the session ends.
    [[nodiscard]] virtual bool CanUnloadEarly() const = 0;
    /// Whether the host should go on to load it.
    [[nodiscard]] virtual bool WantsToLoad() const = 0;
    /// Every module's records have been registered.
    virtual void OnAllFactoriesLoaded() = 0;

    [[nodiscard]] virtual PluginID GetPluginId() const = 0;
    virtual void SetPluginId(PluginID id) = 0;
    [[nodiscard]] virtual TyFile GetPluginResourceFile() const = 0;
    /// Hands the module's records to the session's class registry.
    virtual void LoadFactories(PluginID id, ISession* session) = 0;
};

extern "C" IPlugIn* GetPlugIn();
