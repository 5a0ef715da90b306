#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <vector>

/// The plug-ins that a document or the workspace found missing; on the session workspace, those that the user asked
/// not to be warned about again.
class IMissingPlugInList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90430};

    [[nodiscard]] virtual int32_t GetCount() const = 0;
    virtual void Clear() = 0;

    [[nodiscard]] virtual const std::vector<PluginID>& GetPlugIns() const = 0;
    /// Adds a plug-in that is not listed yet.
    virtual void AddPlugIn(PluginID plugIn) = 0;
    [[nodiscard]] virtual bool Contains(PluginID plugIn) const = 0;
    /// Adds every plug-in of `other`.
    void CopyFrom(const IMissingPlugInList& other)
    {
        for (const PluginID plugIn : other.GetPlugIns())
            AddPlugIn(plugIn);
    }
};
