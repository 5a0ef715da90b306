#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/plug_ins/WBaseResourceAccess.h"

/// What every module of ours gives the host: its id, its resource file, and its records, which it hands to the
/// session's class registry.
class PlugIn : public IPlugIn {
public:
    /// `records` are those of the module that makes the object; as a default argument that is the caller's own.
    explicit PlugIn(ResourceFileInfo& resources, const ModuleRecords& records = gThisModule)
        : resources_(resources)
        , records_(records)
    {
    }

    bool Load(ISession* session) override;
    bool Unload() override { return true; }
    [[nodiscard]] bool CanUnloadEarly() const override { return false; }
    [[nodiscard]] bool WantsToLoad() const override { return true; }
    void OnAllFactoriesLoaded() override { }

    [[nodiscard]] PluginID GetPluginId() const override { return id_; }
    void SetPluginId(PluginID id) override { id_ = id; }
    [[nodiscard]] TyFile GetPluginResourceFile() const override;
    /// Boss classes first, then implementations, then class tables: each list from the record registered last.
    void LoadFactories(PluginID id, ISession* session) override;

private:
    ResourceFileInfo& resources_;
    const ModuleRecords& records_;
    PluginID id_{};
};
