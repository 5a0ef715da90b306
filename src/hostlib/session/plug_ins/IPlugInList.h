#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <string>
#include <vector>

/// One module of the running program whose data a document may hold.
struct LoadedPlugIn {
    PluginID id{};
    /// Its file name, as "Frontis.qmod".
    std::string name;
    /// As "1.0"; empty when the module does not say.
    std::string version;
};

/// On the session: the plug-ins that the program has, the host's own among them, in the order they were loaded.
class IPlugInList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{270};

    [[nodiscard]] virtual const std::vector<LoadedPlugIn>& GetPlugIns() const = 0;
    /// A plug-in that is listed already is replaced.
    virtual void AddPlugIn(LoadedPlugIn plugIn) = 0;

    [[nodiscard]] bool IsLoaded(PluginID id) const
    {
        for (const LoadedPlugIn& plugIn : GetPlugIns())
            if (plugIn.id == id)
                return true;
        return false;
    }
};
