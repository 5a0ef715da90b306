#pragma once

// A stored reference to an object that a plug-in's resources define, made again from them when it is read back.

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>

class IObjectRefData : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IObjectRefData");

    /// The resource kind of a view, the one kind of object made from resources here.
    static constexpr std::uint32_t kViewResourceType = 0x56494557; // 'VIEW'

    [[nodiscard]] virtual PluginID GetPluginID() const = 0;
    [[nodiscard]] virtual std::uint32_t GetResourceType() const = 0;
    [[nodiscard]] virtual ResourceID GetResourceID() const = 0;
    /// The object made from the resource when the reference was last read; empty before, or when it could not be
    /// made. The data keeps it.
    [[nodiscard]] virtual IZqUnknown* GetObject() const = 0;
    /// Refers to another resource; the object is made when the reference is read back.
    virtual void SetReference(PluginID plugin, std::uint32_t type, ResourceID resource) = 0;
};

/// A boss that carries nothing but a reference.
inline constexpr auto kObjectRefBoss = IdFromName<ClassID>("ObjectRefBoss");
